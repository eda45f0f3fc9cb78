/*
 * Tests the review dialog, which lists every payee in eight columns, shows the total and checked
 * counts, and offers a Check button that opens one ticked payee in the details dialog. Tests seed
 * the shell's report with PutPayee, build the dialog without showing it, and read the list model's
 * cell text by column, using the Column enum for the indexes. The outcome of Check is driven
 * through the opener hook for the details dialog and read back from the counts, the Checked
 * column, the tick state and the report.
 */
#include "gui/payees/datareviewdialog.h"

#include "core/model/report.h"
#include "core/settings/settingskeys.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeerowspane.h"
#include "gui/payees/payeetestdata.h"
#include "gui/shell/sessionsettings.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Column indexes in display order. They must match the header list checked at 410.
enum Column { Id, EmpNo, Surname, Given, Tfn, WarningsIgnored, DateSigned, Checked };

class DataReviewDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<DataReviewDialog> open()
    {
        return std::make_unique<DataReviewDialog>(bed.context);
    }
    static SortListView* list(const DataReviewDialog& dialog)
    {
        return User::find<SortListView>(dialog, u"reviewList"_s);
    }
    // Collects one column's display text from top to bottom.
    static QStringList column(const DataReviewDialog& dialog, int column)
    {
        const SortListModel* rows = list(dialog)->listModel();
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts.append(rows->text(row, column));
        return texts;
    }
    void put(const CCards& payee) { bed.report().PutPayee(payee); }

    TestShell bed;
};

TEST_F(DataReviewDialogTest, EightColumnsInPayeeIdOrder)
{
    // Payees are put in the order 7, 3, 5 but listed as 3, 5, 7, so the list follows ID order, not
    // insertion order.
    CCards warned = PayeeTestData::validPayee(7, u"Able"_s, u"Yes"_s);
    warned.SetWarningCount(u"1"_s);
    warned.SetWarningsIgnored(u"Yes"_s);
    CCards undated = PayeeTestData::validPayee(3, u"Zed"_s, u"No"_s);
    undated.SetSignedDay(u"00"_s);
    undated.SetSignedMonth(u"00"_s);
    undated.SetSignedYear(u"0000"_s);
    undated.SetWarningCount(u"0"_s);
    CCards declared = PayeeTestData::validPayee(5, u"Moss"_s, u"Error"_s);
    declared.SetTfn(u"I have made a separate application/enquiry to the ATO for a new or "
                    u"existing TFN"_s);
    for (const CCards& payee : {warned, undated, declared})
        put(payee);

    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payee Data Review"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payee Data Review - All Payees must show Checked = Yes"_s);
    EXPECT_EQ(list(*dialog)->listModel()->headers(),
              (QStringList{u"Payee ID"_s, u"Emp No"_s, u"Surname"_s, u"Given"_s, u"TFN"_s,
                           u"Warnings Ignored"_s, u"Date Signed"_s, u"Checked"_s}));
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"3"_s, u"5"_s, u"7"_s}));
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Zed"_s, u"Moss"_s, u"Able"_s}));
    EXPECT_EQ(column(*dialog, Given), (QStringList{u"Jane"_s, u"Jane"_s, u"Jane"_s}));
    // A numeric TFN is shown in groups of three, while the declaration text is shown unchanged.
    EXPECT_EQ(column(*dialog, Tfn),
              (QStringList{u"123 456 782"_s, declared.GetTfn(), u"123 456 782"_s}));
    // The column shows the warning count, not the Yes/No flag: payee 7 has count 1 and shows "1".
    EXPECT_EQ(column(*dialog, WarningsIgnored), (QStringList{u"0"_s, u"0"_s, u"1"_s}));
    // An all-zero signed date shows as an empty cell.
    EXPECT_EQ(column(*dialog, DateSigned), (QStringList{{}, u"01/07/2020"_s, u"01/07/2020"_s}));
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"No"_s, u"Error"_s, u"Yes"_s}));

    EXPECT_EQ(User::text(*dialog, u"countEdit"_s), u"3"_s);
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"1"_s);
    // Opening the dialog records the reviewed and checked counts in the report: 3 payees, of which
    // only payee 7 is Yes.
    EXPECT_EQ(bed.report().GetReviewedCount(), 3);
    EXPECT_EQ(bed.report().GetCheckedCount(), 1);

    const double factor = PayeeDialogLook::columnScale(list(*dialog));
    // These are the designed widths of the first seven columns, scaled before comparison. For
    // example, with a factor of 1.25, column 2 must be at least 125 wide.
    const int designed[] = {80, 80, 100, 100, 80, 100, 80};
    for (int c = 0; c < 7; ++c)
        EXPECT_GE(list(*dialog)->columnWidth(c), qRound(designed[c] * factor));
    // In Fatal mode, the tester stops the test at the first breach of the model contract it finds.
    QAbstractItemModelTester tester(list(*dialog)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(DataReviewDialogTest, WarningsIgnoredIsAlignedRight)
{
    put(PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s));
    const auto dialog = open();
    const QAbstractItemModel* shown = list(*dialog)->model();
    const auto alignment = [&](int c) {
        return shown->data(shown->index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    // Both the cell and the header are right-aligned, while a text column such as Surname is not.
    EXPECT_TRUE(alignment(WarningsIgnored) & Qt::AlignRight);
    EXPECT_FALSE(alignment(Surname) & Qt::AlignRight);
    EXPECT_TRUE(shown->headerData(WarningsIgnored, Qt::Horizontal, Qt::TextAlignmentRole)
                    .value<Qt::Alignment>() &
                Qt::AlignRight);
}

TEST_F(DataReviewDialogTest, CheckRefusalsAreOkOnlyWithoutIcon)
{
    {
        // An empty dialog, in its own block, gives the first message. The other two messages come
        // from a dialog holding two payees, first with no tick and then with every row ticked.
        const auto empty = open();
        User::click(*empty, u"checkButton"_s);
    }
    put(PayeeTestData::validPayee(1, u"Able"_s, u"No"_s));
    put(PayeeTestData::validPayee(2, u"Baker"_s, u"No"_s));
    const auto dialog = open();
    User::click(*dialog, u"checkButton"_s);
    list(*dialog)->listModel()->setAllTicked(true);
    User::click(*dialog, u"checkButton"_s);
    EXPECT_EQ(bed.prompter.messages(),
              (QStringList{u"There are no Payees to Check."_s,
                           u"Please place a tick next to the Payee you want to Check."_s,
                           u"You can only Check one Payee at a time. Please remove multiple "
                           u"ticks."_s}));
    // Each refusal is a plain OK box with no icon.
    for (const auto& box : bed.prompter.shown()) {
        EXPECT_EQ(box.icon, Prompter::Icon::None);
        EXPECT_EQ(box.buttons, Prompter::Buttons::Ok);
    }
    EXPECT_TRUE(bed.opener.opened().empty());
}

TEST_F(DataReviewDialogTest, CheckOpensTheTickedPayeeAndCountsItOnceSaved)
{
    put(PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s));
    put(PayeeTestData::validPayee(2, u"Baker"_s, u"Error"_s));
    const auto dialog = open();
    ASSERT_EQ(User::text(*dialog, u"checkedEdit"_s), u"1"_s);
    // Row 1 is payee 2, so the details dialog must edit payee 2.
    list(*dialog)->listModel()->setTicked(1, true);
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext&) {
        EXPECT_TRUE(PayeeForm::editsPayee(*opened, 2));
        EXPECT_TRUE(PayeeForm::save(*opened));
        return opened->result();
    });
    User::click(*dialog, u"checkButton"_s);
    // The checked count rises from 1 to 2 and the ticks are cleared once the details dialog saves.
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"2"_s);
    EXPECT_EQ(bed.report().GetCheckedCount(), 2);
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Yes"_s}));
    EXPECT_EQ(list(*dialog)->listModel()->tickedCount(), 0);
    EXPECT_TRUE(bed.report().IsModified());
}

TEST_F(DataReviewDialogTest, ACheckClosedWithoutSavingChangesNothing)
{
    put(PayeeTestData::validPayee(1, u"Able"_s, u"Error"_s));
    const auto dialog = open();
    list(*dialog)->listModel()->setTicked(0, true);
    // Closing without saving still clears the tick, but it leaves the count at 0 and the report
    // unmodified.
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext&) {
        User::click(*opened, u"closeButton"_s);
        return opened->result();
    });
    User::click(*dialog, u"checkButton"_s);
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"0"_s);
    EXPECT_EQ(list(*dialog)->listModel()->tickedCount(), 0);
    EXPECT_FALSE(bed.report().IsModified());
}

TEST_F(DataReviewDialogTest, AnErrorRowSaysWhy)
{
    CCards payee = PayeeTestData::validPayee(4, u"Able"_s, u"Error"_s);
    payee.SetTfn(u"12345678"_s);
    put(payee);
    const auto dialog = open();
    const QAbstractItemModel* shown = list(*dialog)->model();
    // The tooltip on the Checked cell gives the reason, which includes the faulty TFN.
    const QString reason = shown->data(shown->index(0, Checked), Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains(u"12345678"_s)) << reason.toStdString();
    list(*dialog)->setCurrentIndex(shown->index(0, Id));
    // Making the row current shows the same reason in the label, prefixed with the payee ID.
    EXPECT_EQ(User::text<QLabel>(*dialog, u"reasonLabel"_s), u"Payee 4 - Error: "_s + reason);
}

TEST_F(DataReviewDialogTest, ButtonsAndTooltips)
{
    const auto dialog = open();
    const std::pair<QString, QString> expected[] = {
        {u"checkButton"_s, u"Click to open selected Payee to Save and set Checked to Yes"_s},
        {u"helpButton"_s, u"Click to open this screen's page of the user guide"_s},
        {u"closeButton"_s, u"Click to close this dialog"_s},
        {u"countEdit"_s, u"Displays total number of Payees"_s},
        {u"checkedEdit"_s, u"Displays number of Payees where Checked = Yes"_s},
    };
    for (const auto& [name, tooltip] : expected) {
        auto* widget = dialog->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        EXPECT_EQ(widget->toolTip(), tooltip);
    }
    EXPECT_EQ(dialog->findChild<QPushButton*>(u"checkButton"_s)->text(), u"Check"_s);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"closeButton"_s), Qt::LeftButton);
    // Close accepts the dialog instead of rejecting it.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace

TEST_F(DataReviewDialogTest, TfnsShowOnlyTheirLastThreeDigitsWhenThePreferenceSaysSo)
{
    CCards payee = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    payee.SetTfn(u"123456782"_s);
    put(payee);
    // The first dialog is a temporary and is destroyed at the end of this statement. The setting
    // is changed only after its column has been read, so only the second dialog sees it. That
    // shows the preference is read when a dialog is built: the first six digits become asterisks
    // and the grouping stays.
    const auto shown = column(*open(), Tfn);
    bed.session.setValue(SettingsKey::ShowTfnsInLists, u"0"_s);
    EXPECT_EQ(shown, QStringList{u"123 456 782"_s});
    EXPECT_EQ(column(*open(), Tfn), QStringList{u"*** *** 782"_s});
}
