#pragma once

#include <QList>

class QAbstractButton;
class QDialog;
class QGroupBox;
class QLabel;
struct DialogContext;

// What the payer, declaration and generate dialogs have in common: the application icon, the
// heading in the program's heading font, and a Help button (and F1) that opens the online help.
namespace DialogChrome {

// Tahoma, 14 point, as every dialog heading of the program.
void setHeading(QLabel* heading);
// The application icon, no "?" button in the caption, and Help and F1 opening the help page.
void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton);

// Gives the labels of a form laid out in several grids one width, so that their fields start
// in one column; labels inside the group box are narrower by the box's inset.
void alignLabels(const QList<QLabel*>& labels, const QGroupBox* group);

} // namespace DialogChrome
