#pragma once

#include <QList>

class QGroupBox;
class QLabel;

namespace FormLabels {

// Gives the labels of a form laid out in several grids one width, so that their fields start
// in one column; labels inside the group box are narrower by the box's inset.
void align(const QList<QLabel*>& labels, const QGroupBox* group);

} // namespace FormLabels
