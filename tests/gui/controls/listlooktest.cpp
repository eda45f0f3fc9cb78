// What the three lists look like: saved column widths, the sort arrow, columns fitted to their
// first rows, and a payer list that stays on the screen.
#include "core/model/report.h"
#include "core/validation/payeesave.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/controls/sortmemory.h"
#include "gui/payees/datareviewdialog.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payees/payeetestdata.h"
#include "gui/payers/payerlistcolumns.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/filecommands.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/user.h"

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

// The fixture gives every test a dialog context and a shared payer list. It also resets the
// remembered sort before and after each test, so a sort chosen in one test cannot change another.
class ListLook : public ::testing::Test {
protected:
    void SetUp() override { SortMemory::remember(-1, true); }
    void TearDown() override { SortMemory::remember(-1, true); }
    DialogTestContext bed;
    SharedPayerList shared;
};

// Each list reads back the widths saved under its own id, and they win over its own fitting.
TEST_F(ListLook, EachListReadsItsSavedColumnWidths)
{
    // The column count, then each column's width.
    const std::pair<const char16_t*, const char16_t*> saved[] = {
        {SortListView::PayeeListId, u"7,41,42,43,44,45,46,47"},
        {SortListView::DataReviewId, u"8,51,52,53,54,55,56,57,58"},
        {SortListView::PayerListId, u"5,61,62,63,64,65"},
    };
    {
        // The block closes the QSettings, which writes its values to the file, before
        // bed.store.sync() is called.
        QSettings ini(bed.path(u"settings.ini"_s), QSettings::IniFormat);
        for (const auto& [id, widths] : saved)
            ini.setValue(u"ListCtrls/"_s + QString::fromUtf16(id), QString::fromUtf16(widths));
    }
    bed.store.sync();
    // A payee and a payer give each of the three lists a row to show.
    bed.report().PutPayee(PayeeTestData::validPayee(1, u"Papadopoulos-Smythe"_s, u"Yes"_s));
    writeLiveList(bed.payerFolder(), {payer(u"Alpha Bakery"_s)});
    PayeeListDialog payees(bed.context);
    DataReviewDialog review(bed.context);
    PayerListDialog payers(bed.context, shared);
    const SortListView* lists[] = {User::find<SortListView>(payees, u"payeeList"_s),
                                   User::find<SortListView>(review, u"reviewList"_s),
                                   User::find<SortListView>(payers, u"payerListView"_s)};
    // widths[0] is the column count. For the payee list's eight entries the loop compares columns
    // 0 to 5 with 41 to 46 and skips column 6, the last column.
    for (int i = 0; i < 3; ++i) {
        const QStringList widths = QString::fromUtf16(saved[i].second).split(u',');
        EXPECT_TRUE(lists[i]->hasSavedWidths()) << i;
        for (int column = 0; column + 2 < widths.size(); ++column) // the last column stretches
            EXPECT_EQ(lists[i]->columnWidth(column), widths[column + 1].toInt()) << i;
    }
}

// Drawn alone, the arrow of an ascending sort is narrow at the top and wide at the foot.
TEST_F(ListLook, TheSortArrowPointsUpForAscending)
{
    // A bare view is used, so nothing but setUp has styled its header.
    SortListView view;
    view.setUp({u"ID"_s, u"Surname"_s});
    QHeaderView* header = view.horizontalHeader();
    header->setSortIndicatorShown(true);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        header->setSortIndicator(0, order);
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = picture.rect();
        // The option always asks for SortDown; only the header's own sort order differs between
        // the two passes.
        option.sortIndicator = QStyleOptionHeader::SortDown;
        header->style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, header);
        painter.end();
        // Each row's count of non-white pixels records the arrow's width at that height, top row
        // first.
        std::vector<int> painted; // painted pixels of each row that has any
        for (int y = 0; y < picture.height(); ++y) {
            int count = 0;
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) != QColor(Qt::white).rgb() ? 1 : 0;
            if (count > 0)
                painted.push_back(count);
        }
        // At least two painted rows are needed to compare the top of the arrow with its foot.
        ASSERT_GE(painted.size(), 2u);
        EXPECT_EQ(painted.front() < painted.back(), order == Qt::AscendingOrder);
    }
}

// A new report's list opens empty; its TFN column is fitted when the first payee arrives.
TEST_F(ListLook, ThePayeeListFitsItsColumnsToItsFirstRows)
{
    PayeeListDialog dialog(bed.context);
    SortListView* list = User::find<SortListView>(dialog, u"payeeList"_s);
    QFont wide = list->font();
    // Tripling the font makes the text need more than a default column width, so the fit has
    // something to prove.
    wide.setPointSize(wide.pointSize() * 3);
    list->setFont(wide);
    // The callback stands in for the add-payee chooser: it stores a payee with a TFN straight into
    // the report and reports the dialog as accepted.
    bed.opener.onOpen(DialogKind::AddPayeeChooser, [](QDialog*, const DialogContext& context) {
        CCards payee = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
        payee.SetTfn(u"123456782"_s);
        StoreNewPayee(context.document.report(), payee);
        return int(QDialog::Accepted);
    });
    User::click(dialog, u"addButton"_s);
    const int tfn = 4;
    // The cast reaches sizeHintForColumn through QAbstractItemView, where it is public; the call
    // still dispatches to the view's own override.
    EXPECT_GE(list->columnWidth(tfn),
              static_cast<QAbstractItemView*>(list)->sizeHintForColumn(tfn));
}

TEST_F(ListLook, AVeryLongPayerRefKeepsThePayerListOnTheScreen)
{
    CPayers longRef = payer(u"Alpha Bakery"_s);
    // A 2000-character reference would make a column fitted to its text far wider than any screen.
    longRef.SetRef(QString(2000, u'R'));
    writeLiveList(bed.payerFolder(), {longRef});
    PayerListDialog dialog(bed.context, shared);
    const int designedRef = PayerListColumns::widths(dialog.logicalDpiX())[PayerListColumns::Ref];
    const SortListView* list = User::find<SortListView>(dialog, u"payerListView"_s);
    // Fitting is capped at three times the designed Ref width for the dialog's DPI.
    EXPECT_LE(list->columnWidth(PayerListColumns::Ref), 3 * designedRef);
    // The screen is dereferenced next, so a null screen stops the test here.
    ASSERT_NE(dialog.screen(), nullptr);
    EXPECT_LE(list->minimumWidth(), dialog.screen()->availableGeometry().width());
}

TEST_F(ListLook, ANewReportEndsTheAddingByHand)
{
    FileCommands files(bed.context, bed.document, {});
    // The mark is set by hand so that newReport is seen to clear it.
    bed.context.addManuallyMark->set();
    files.newReport();
    EXPECT_FALSE(bed.context.addManuallyMark->isSet());
}

} // namespace
