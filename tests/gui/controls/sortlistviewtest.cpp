/*
 * Tests SortListView and its SortListModel: numbers, dates and text sort by value under the
 * default locale, heading clicks flip the order, and ticks and keys stay with their rows. It also
 * covers the last sort remembered in SortMemory, suspended sorting, a single conversion message
 * per sort, clearing, column widths read from settings, and a sort of a hundred thousand rows.
 * SortMemory is global state shared by every view, so the fixture forgets it before and after each
 * test. The fixture also fixes the locale and starts each test with three columns and three keyed
 * rows.
 */
#include "gui/controls/sortlistview.h"

#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortmemory.h"
#include "gui/support/testshell.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SortList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Text order is the user's; these tests fix it to Australian English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
        // Without this, a sort remembered by an earlier test could change how this test's view
        // sorts.
        SortMemory::forget();
        view.setUp({u"ID"_s, u"Surname"_s, u"Signed"_s});
        // The shell's prompter records messages instead of showing them, and the conversion test
        // reads them back.
        view.setPrompter(&shell.prompter);
        // Rows go in as 10, 9, 100, each keyed by its ID; the suspension test expects exactly this
        // unsorted order.
        model()->addRow({u"10"_s, u"smith"_s, u"01/01/2020"_s}, 10);
        model()->addRow({u"9"_s, u"Brown"_s, u"31/12/2019"_s}, 9);
        model()->addRow({u"100"_s, u"Smith"_s, u"15/06/2020"_s}, 100);
    }
    void TearDown() override
    {
        SortMemory::forget();
        QLocale::setDefault(QLocale::system());
    }

    SortListModel* model() { return view.listModel(); }
    // Reads the displayed text of column c, top row first, in the model's current order.
    QStringList column(int c)
    {
        QStringList texts;
        for (int row = 0; row < model()->rowCount(); ++row)
            texts.append(model()->text(row, c));
        return texts;
    }

    TestShell shell;
    SortListView view;
};

TEST_F(SortList, ModelPassesTheItemModelTester)
{
    // Fatal mode stops the test at the first breach of the item-model contract while the steps
    // below sort, tick, add rows in bulk (one empty cell, one row with a single cell), clear and
    // add again.
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    view.sortBy(1, true);
    model()->setTicked(1, true);
    model()->addRows({{u"5"_s, u"Zed"_s, u""_s}, {u"6"_s}}, {5, 6});
    view.sortBy(0, false);
    model()->clear();
    model()->addRow({u"1"_s, u"A"_s, u"01/01/2000"_s});
    EXPECT_EQ(model()->rowCount(), 1);
}

TEST_F(SortList, NumbersSortByValue)
{
    // By value the order is 9 < 10 < 100; by text it would be "10", "100", "9".
    view.sortBy(0, true);
    EXPECT_EQ(column(0), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
    view.sortBy(0, false);
    EXPECT_EQ(column(0), (QStringList{u"100"_s, u"10"_s, u"9"_s}));
}

TEST_F(SortList, DatesSortByYearMonthDay)
{
    // Dates are day/month/year, so 31/12/2019 comes before 01/01/2020 even though "01" is less
    // than "31" as text.
    view.sortBy(2, true);
    EXPECT_EQ(column(2), (QStringList{u"31/12/2019"_s, u"01/01/2020"_s, u"15/06/2020"_s}));
}

TEST_F(SortList, NamesSortAlphabeticallyWithCaseDistinguished)
{
    view.sortBy(1, true);
    EXPECT_EQ(column(1).first(), u"Brown"_s);
    // Both spellings of Smith follow Brown, lower case first in the user's collation.
    EXPECT_EQ(column(1).mid(1), (QStringList{u"smith"_s, u"Smith"_s}));
}

TEST_F(SortList, ClickingTheSameHeadingTwiceReversesAndAnotherHeadingSortsAscending)
{
    // A heading clicked for the first time sorts ascending.
    view.headingClicked(0);
    EXPECT_EQ(column(0), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
    EXPECT_TRUE(model()->sortAscending());
    view.headingClicked(0);
    EXPECT_EQ(column(0), (QStringList{u"100"_s, u"10"_s, u"9"_s}));
    EXPECT_FALSE(model()->sortAscending());
    // A descending column clicked again goes back to ascending.
    view.headingClicked(0);
    EXPECT_TRUE(model()->sortAscending());
    view.headingClicked(0);
    // The click at 95 left column 0 descending, but a different heading still starts ascending,
    // and the header's sort indicator moves with it.
    view.headingClicked(2);
    EXPECT_EQ(model()->sortColumn(), 2);
    EXPECT_TRUE(model()->sortAscending());
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(SortList, TicksAndKeysTravelWithTheirRows)
{
    // Sorting ascending gives 9, 10, 100, so the ticked "10" moves from row 0 to row 1.
    model()->setTicked(0, true); // "10"
    view.sortBy(0, true);
    EXPECT_EQ(model()->tickedRows(), std::vector<int>{1});
    // The key handed to addRow moves with its row.
    EXPECT_EQ(model()->key(1).toInt(), 10);
    EXPECT_EQ(model()->data(model()->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A click on the tick box ticks through the model.
    EXPECT_TRUE(model()->setData(model()->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    // Row 2 holds "100" and is now ticked as well, giving two ticks.
    EXPECT_EQ(model()->tickedCount(), 2);
    // Only column 0 carries a tick box.
    EXPECT_TRUE(model()->flags(model()->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model()->flags(model()->index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(SortList, TheLastSortIsRememberedForAListFilledAgain)
{
    view.sortBy(2, false);
    EXPECT_EQ(SortMemory::column(), 2);
    EXPECT_FALSE(SortMemory::ascending());

    SortListView other;
    other.setUp({u"ID"_s, u"Surname"_s, u"Signed"_s});
    other.listModel()->addRow({u"1"_s, u"A"_s, u"01/01/2001"_s});
    other.listModel()->addRow({u"2"_s, u"B"_s, u"01/01/2002"_s});
    // The other view has no sort of its own; applying the remembered column 2 descending puts
    // 01/01/2002 first.
    other.sortAsRemembered();
    EXPECT_EQ(other.listModel()->text(0, 2), u"01/01/2002"_s);
}

TEST_F(SortList, NothingSortsWhileSortingIsSuspended)
{
    // While sorting is suspended, sortBy changes neither the row order nor the memory, which stays
    // at -1 after forget.
    SortMemory::setSuspended(true);
    view.sortBy(0, true);
    EXPECT_EQ(column(0), (QStringList{u"10"_s, u"9"_s, u"100"_s}));
    EXPECT_EQ(SortMemory::column(), -1);
}

TEST_F(SortList, AnUnconvertibleAmountIsReportedOncePerSort)
{
    model()->clear();
    // Each amount holds a thousands separator, yet the test expects a single message for the whole
    // sort.
    model()->addRows({{u"1"_s, u"1,200.00"_s}, {u"2"_s, u"3,400.00"_s}, {u"3"_s, u"1,000.50"_s}});
    view.sortBy(1, true);
    EXPECT_EQ(shell.prompter.messages(), QStringList{SortListView::conversionMessage()});
}

TEST_F(SortList, DeletingAllRowsThenAddingAgainWorks)
{
    model()->setTicked(0, true);
    model()->clear();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(model()->tickedCount(), 0);
    // addRow returns the index of the new row, which is 0 after a clear; cells not given read as a
    // null QString.
    EXPECT_EQ(model()->addRow({u"7"_s}), 0);
    EXPECT_EQ(model()->text(0, 1), QString());
}

TEST_F(SortList, ColumnWidthsAreReadFromTheSettingsWhenTheCountMatches)
{
    {
        // The inner scope destroys the QSettings so its values reach the file before SettingsStore
        // reads it.
        QSettings ini(shell.path(u"settings.ini"_s), QSettings::IniFormat);
        // The first number is the column count. "3,40,150,90" matches the three columns and is
        // applied; "2,40,150" does not match and is ignored.
        ini.setValue(u"ListCtrls/1001"_s, u"3,40,150,90"_s);
        ini.setValue(u"ListCtrls/1002"_s, u"2,40,150"_s);
    }
    SettingsStore store(shell.path(u"settings.ini"_s), shell.path(u"Documents"_s));
    SortListView matching;
    matching.setUp({u"A"_s, u"B"_s, u"C"_s}, u"1001"_s, &store);
    EXPECT_EQ(matching.columnWidth(1), 150);
    SortListView other;
    // The header's default width is captured so the test can show the ignored entry left the
    // widths alone.
    const int before = other.horizontalHeader()->defaultSectionSize();
    other.setUp({u"A"_s, u"B"_s, u"C"_s}, u"1002"_s, &store);
    EXPECT_EQ(other.columnWidth(1), before);
}

TEST(SortListLarge, AHundredThousandRowsSortAndKeepTheirTicks)
{
    // No fixture is used here, so the memory is forgotten by hand at the start and at the end.
    SortMemory::forget();
    SortListView view;
    view.setUp({u"ID"_s, u"Surname"_s});
    std::vector<QStringList> rows;
    std::vector<QVariant> keys;
    for (int i = 0; i < 100000; ++i) {
        // 7919 shares no factor with 100000, so every ID from 0 to 99999 appears exactly once; i =
        // 0 gives ID 0 in row 0.
        const int id = (i * 7919) % 100000;
        rows.push_back({QString::number(id), u"Name%1"_s.arg(id % 977)});
        keys.push_back(id);
    }
    view.listModel()->addRows(std::move(rows), std::move(keys));
    view.listModel()->setTicked(0, true); // ID 0
    view.sortBy(0, false);
    EXPECT_EQ(view.listModel()->text(0, 0), u"99999"_s);
    // In descending order ID 0 is last, so its tick ends on row 99999.
    EXPECT_EQ(view.listModel()->tickedRows(), std::vector<int>{99999});
    SortMemory::forget();
}

} // namespace
