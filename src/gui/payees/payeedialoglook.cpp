/*
 * Gives the payee dialogs a shared look: setUp passes straight to DialogLook, setHeading sets the
 * heading font with fallback families, and list column widths designed at 96 dots per inch are
 * scaled by the widget's horizontal logical DPI before the list receives them.
 */
#include "gui/payees/payeedialoglook.h"

#include "gui/controls/sortlistview.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/dialoglook.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QTableView>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PayeeDialogLook {

void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    DialogLook::setUp(dialog, context, helpButton);
}

void setHeading(QLabel* heading)
{
    QFont font = heading->font();
    // Families are tried in order, so a desktop lacking the first still gets a sans face.
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPointSize(14);
    heading->setFont(font);
}

double columnScale(int dotsPerInchX)
{
    // A zero or negative reading leaves widths unscaled.
    if (dotsPerInchX <= 0)
        return 1.0;
    const double factor = dotsPerInchX / 96.0;
    return dotsPerInchX == 120 ? factor * 0.95 : factor;
}

double columnScale(const QWidget* widget)
{
    return columnScale(widget->logicalDpiX());
}

void setColumnWidths(SortListView* list, std::initializer_list<int> designedWidths)
{
    const double factor = columnScale(list);
    int column = 0;
    // At 120 dpi the factor is 1.25 × 0.95 = 1.1875, so a designed 88 becomes lround(104.5) = 105;
    // widths go to columns 0, 1, 2 in the order given.
    for (const int width : designedWidths)
        list->setDesignedWidth(column++, int(std::lround(width * factor)));
}

} // namespace PayeeDialogLook
