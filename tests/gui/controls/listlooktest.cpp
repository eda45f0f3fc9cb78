// What the three lists look like: saved column widths, the sort arrow, columns fitted to their
// first rows, and a payer list that stays on the screen.
#include "controls/sortlistmodel.h"
#include "controls/sortlistview.h"
#include "controls/sortmemory.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "model/report.h"
#include "payees/datareviewdialog.h"
#include "payees/payeelistdialog.h"
#include "payers/payerlistcolumns.h"
#include "payers/payerlistdialog.h"
#include "payers/sharedpayerlist.h"
#include "shell/filecommands.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionHeader>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

class ListLook : public ::testing::Test {
protected:
    void SetUp() override { SortMemory::forget(); }
    void TearDown() override { SortMemory::forget(); }

    void saveWidths(const char16_t* listId, const QString& widths)
    {
        {
            QSettings ini(bed.path(u"settings.ini"_s), QSettings::IniFormat);
            ini.setValue(u"ListCtrls/"_s + QString::fromUtf16(listId), widths);
        }
        bed.store.sync();
    }

    DialogTestContext bed;
};

// Each list reads back the widths saved under its own id, and they win over its own fitting.
TEST_F(ListLook, EachListReadsItsSavedColumnWidths)
{
    saveWidths(SortListView::PayeeListId, u"7,41,42,43,44,45,46,47"_s);
    saveWidths(SortListView::DataReviewId, u"8,51,52,53,54,55,56,57,58"_s);
    saveWidths(SortListView::PayerListId, u"5,61,62,63,64,65"_s);
    bed.report().PutPayee(PayeeTestData::validPayee(1, u"Papadopoulos-Smythe"_s, u"Yes"_s));
    writeLiveList(bed.payerFolder(), {payer(u"Alpha Bakery"_s)});

    PayeeListDialog payees(bed.context);
    DataReviewDialog review(bed.context);
    SharedPayerList shared;
    PayerListDialog payers(bed.context, shared);
    const std::pair<SortListView*, std::vector<int>> lists[] = {
        {payees.list(), {41, 42, 43, 44, 45, 46}},
        {review.list(), {51, 52, 53, 54, 55, 56, 57}},
        {payers.listView(), {61, 62, 63, 64}},
    };
    for (const auto& [list, widths] : lists) {
        EXPECT_TRUE(list->hasSavedWidths()) << list->objectName().toStdString();
        for (std::size_t column = 0; column < widths.size(); ++column)
            EXPECT_EQ(list->columnWidth(int(column)), widths[column])
                << list->objectName().toStdString() << " column " << column;
    }
}

// Drawn alone, the arrow of an ascending sort is narrow at the top and wide at the foot.
TEST_F(ListLook, TheSortArrowPointsUpForAscending)
{
    SortListView view;
    view.setUp({u"ID"_s, u"Surname"_s});
    const auto arrowRows = [&view](Qt::SortOrder order) {
        view.horizontalHeader()->setSortIndicatorShown(true);
        view.horizontalHeader()->setSortIndicator(0, order);
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QStyleOptionHeader option;
        option.initFrom(view.horizontalHeader());
        option.rect = picture.rect();
        option.sortIndicator = QStyleOptionHeader::SortDown;
        view.horizontalHeader()->style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option,
                                                        &painter, view.horizontalHeader());
        painter.end();
        std::vector<int> painted; // painted pixels of each row that has any
        for (int y = 0; y < picture.height(); ++y) {
            int count = 0;
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) != QColor(Qt::white).rgb() ? 1 : 0;
            if (count > 0)
                painted.push_back(count);
        }
        return painted;
    };
    const std::vector<int> up = arrowRows(Qt::AscendingOrder);
    ASSERT_GE(up.size(), 2u);
    EXPECT_LT(up.front(), up.back());
    const std::vector<int> down = arrowRows(Qt::DescendingOrder);
    ASSERT_GE(down.size(), 2u);
    EXPECT_GT(down.front(), down.back());
}

// A new report's list opens empty; its TFN column is fitted when the first payee arrives.
TEST_F(ListLook, ThePayeeListFitsItsColumnsToItsFirstRows)
{
    PayeeListDialog dialog(bed.context);
    SortListView* list = dialog.list();
    QFont wide = list->font();
    wide.setPointSize(wide.pointSize() * 3);
    list->setFont(wide);
    CCards payee = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    payee.SetTfn(u"123456782"_s);
    bed.report().PutPayee(payee);
    dialog.refresh();
    const int tfn = 4;
    EXPECT_GE(list->columnWidth(tfn),
              static_cast<QAbstractItemView*>(list)->sizeHintForColumn(tfn));
}

TEST_F(ListLook, AVeryLongPayerRefKeepsThePayerListOnTheScreen)
{
    CPayers longRef = payer(u"Alpha Bakery"_s);
    longRef.SetRef(QString(2000, u'R'));
    writeLiveList(bed.payerFolder(), {longRef, payer(u"Bravo Bricks"_s, OtherAbn)});
    SharedPayerList shared;
    PayerListDialog dialog(bed.context, shared);
    const int designedRef = PayerListColumns::widths(dialog.logicalDpiX())[PayerListColumns::Ref];
    EXPECT_LE(dialog.listView()->columnWidth(PayerListColumns::Ref), 3 * designedRef);
    const QScreen* screen = dialog.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_LE(dialog.listView()->minimumWidth(), screen->availableGeometry().width());
}

TEST_F(ListLook, ANewReportEndsTheAddingByHand)
{
    FileCommands files(bed.context, bed.document, {});
    bed.context.addManuallyMark->set();
    files.newReport();
    EXPECT_FALSE(bed.context.addManuallyMark->isSet());
}

} // namespace
