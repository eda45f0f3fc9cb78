#pragma once

#include <initializer_list>

class QAbstractButton;
class QDialog;
class QLabel;
class SortListView;
class QWidget;
struct DialogContext;

// What the payee dialogs have in common: the window icon, the heading font, Help and F1, and
// list columns that keep their designed proportions on screens of any resolution.
namespace PayeeDialogLook {

// The application icon, no "?" button in the caption, and Help (and F1) opening the dialog's
// page of the user guide.
void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton);

// The heading in the program's heading font, Tahoma 14 point.
void setHeading(QLabel* heading);

// The factor list column widths, designed at 96 dots per inch, are multiplied by: the screen's
// horizontal dots per inch over 96, and at exactly 120 a further 0.95.
double columnScale(int dotsPerInchX);
double columnScale(const QWidget* widget);

// Gives the columns of the list their designed widths, scaled for the screen.
void setColumnWidths(SortListView* list, std::initializer_list<int> designedWidths);

} // namespace PayeeDialogLook
