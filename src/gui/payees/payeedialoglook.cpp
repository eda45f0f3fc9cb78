#include "payees/payeedialoglook.h"

#include "controls/sortlistview.h"
#include "shell/dialogcontext.h"
#include "shell/weblinks.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QShortcut>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PayeeDialogLook {

void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    dialog->setWindowIcon(QIcon(u":/icons/parvane.svg"_s));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const ProductInfo* product = &context.product;
    Prompter* prompter = &context.prompter;
    const auto openHelp = [product, prompter] { WebLinks::openHelp(*product, *prompter); };
    QObject::connect(helpButton, &QAbstractButton::clicked, dialog, openHelp);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    f1->setObjectName(u"helpShortcut"_s);
    QObject::connect(f1, &QShortcut::activated, dialog, openHelp);
}

void setHeading(QLabel* heading)
{
    QFont font = heading->font();
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPointSize(14);
    heading->setFont(font);
}

double columnScale(int dotsPerInchX)
{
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
    for (const int width : designedWidths)
        list->setDesignedWidth(column++, int(std::lround(width * factor)));
}

} // namespace PayeeDialogLook
