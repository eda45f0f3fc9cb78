/*
 * Gives a set of form labels one minimum width, so that the fields of separate grids start in one
 * column.
 */
#include "gui/payers/formlabels.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <algorithm>

namespace FormLabels {

void align(const QList<QLabel*>& labels, const QGroupBox* group)
{
    int widest = 0;
    for (const QLabel* label : labels)
        widest = std::max(widest, label->sizeHint().width());
    // The box's own margin and its frame.
    const int inset = group != nullptr && group->layout() != nullptr
                          ? group->layout()->contentsMargins().left() + 2
                          : 0;
    for (QLabel* label : labels) {
        const bool inGroup = group != nullptr && group->isAncestorOf(label);
        // With a widest label of 100 and a box margin of 9, labels inside the box get 100 and
        // those outside get 111.
        label->setMinimumWidth(inGroup ? widest : widest + inset);
    }
}

} // namespace FormLabels
