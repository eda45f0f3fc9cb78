#pragma once

class QAbstractButton;
class QDialog;
class QLabel;
struct DialogContext;

// What the program's dialogs have in common: the application icon, the heading font, and a
// Help button (and F1) that opens the online help.
namespace DialogLook {

// The heading in the program's heading font (Tahoma, 14 point).
void setHeading(QLabel* heading);
// The application icon and, when given, Help and F1 opening the online help page.
void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton = nullptr);

} // namespace DialogLook
