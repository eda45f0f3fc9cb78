#pragma once

class QAbstractButton;
class QIcon;
class QDialog;
class QLabel;
struct DialogContext;

// What the program's dialogs have in common: the application icon, the heading font, and a
// Help button (and F1) that opens the dialog's page of the user guide.
namespace DialogLook {

// The program's icon, from PNGs at every size (no image plug-in needed).
QIcon applicationIcon();
// The heading in the program's heading font (Tahoma, 14 point).
void setHeading(QLabel* heading);
// The application icon, and Help (when given) and F1 opening the dialog's page of the guide.
void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton = nullptr);
// Help and F1 alone. The dialog's page comes from the topic table by the dialog's object name,
// unless the .ui names a "helpTopic" itself; F1 asks for the topic nearest the focus.
void connectHelp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton);

} // namespace DialogLook
