/*
 * Drives the payee list dialog through a test shell and checks what it shows and does. Each test
 * puts payees into the shell's report, opens the dialog on the shell's context, and clicks its
 * buttons or list by object name. It then checks the rows the list model holds, the messages,
 * questions and file requests the shell's prompter recorded, the dialogs its opener was asked for,
 * and the report's counts and modified flag. Answers are set up before the click that needs them:
 * prompter replies and file names, and opener callbacks that run in place of the details, chooser
 * and progress dialogs.
 */
#include "gui/payees/payeelistdialog.h"

#include "core/model/report.h"
#include "core/payees/tabexport.h"
#include "core/settings/settingskeys.h"
#include "core/validation/payeesave.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeerowspane.h"
#include "gui/payees/payeerowsproxy.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Column indices of the list, in the order of its seven headers. For example, Checked is 6, which
// is the value sortColumn() reports after Check All.
enum Column { Id, EmpNo, Surname, GivenName, Tfn, DateSigned, Checked };

// Each test gets a fresh TestShell, so reports, settings, recorded prompts and opener callbacks
// never carry over between tests.
class PayeeListDialogTest : public ::testing::Test {
protected:
    // The dialog reads the report when it is built, so tests add payees before calling this.
    // Payees added later only show after an action that lists the rows again.
    std::unique_ptr<PayeeListDialog> open()
    {
        return std::make_unique<PayeeListDialog>(bed.context);
    }
    // Each payee comes from PayeeTestData::validPayee with the given ID, surname and Checked
    // status, which defaults to "No".
    void addPayees(std::initializer_list<std::pair<int, QString>> payees,
                   const QString& checked = u"No"_s)
    {
        for (const auto& [id, surname] : payees) {
            bed.report().PutPayee(PayeeTestData::validPayee(id, surname, checked));
            // Raises the report's highest ID to cover every added payee. With IDs 1 to 4 it ends
            // at 4, which the delete test expects to stay after deleting payee 4.
            bed.report().SetHighestPayeeId(std::max(bed.report().GetHighestPayeeId(), id));
        }
    }
    static SortListView* list(const PayeeListDialog& dialog)
    {
        return User::find<SortListView>(dialog, u"payeeList"_s);
    }
    // Reads one column's text for every model row, top to bottom. Because sorting happens in the
    // list model, the result follows the order the list shows at that moment.
    static QStringList column(const PayeeListDialog& dialog, int column)
    {
        const SortListModel* rows = list(dialog)->listModel();
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts.append(rows->text(row, column));
        return texts;
    }
    // Finds a payee's row by the row key, which holds the payee ID. Returns -1 when no row has
    // that ID.
    static int rowOf(const PayeeListDialog& dialog, int payeeId)
    {
        const SortListModel* rows = list(dialog)->listModel();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->key(row) == QVariant(payeeId))
                return row;
        }
        return -1;
    }
    // Looks up each ID's row at the time of ticking, so it works under whatever sort is active.
    static void tick(const PayeeListDialog& dialog, std::initializer_list<int> payeeIds)
    {
        for (const int id : payeeIds)
            list(dialog)->listModel()->setTicked(rowOf(dialog, id), true);
    }

    TestShell bed;
};

// With no payees, Edit, Delete, Check All and Export each only show a message. Copy still works.
TEST_F(PayeeListDialogTest, AnEmptyReportRefusesEditAndDeleteAndCountsNothing)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payee List"_s);
    EXPECT_EQ(User::text(*dialog, u"countEdit"_s), u"0"_s);
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"0"_s);
    EXPECT_TRUE(User::find<QLineEdit>(*dialog, u"countEdit"_s)->isReadOnly());

    User::click(*dialog, u"editButton"_s);
    User::click(*dialog, u"deleteButton"_s);
    User::click(*dialog, u"checkAllButton"_s);
    User::click(*dialog, u"exportButton"_s);
    // The four messages arrive in click order, each in its own information box.
    EXPECT_EQ(
        bed.prompter.messages(),
        (QStringList{u"There are no Payees to Edit."_s, u"There are no Payees to Delete."_s,
                     u"There are no Payees to Check."_s, u"There are no Payees to Export."_s}));
    for (const auto& box : bed.prompter.shown())
        EXPECT_EQ(box.icon, Prompter::Icon::Information);
    // The refused Export asks for no file, and the refused Edit opens no dialog.
    EXPECT_TRUE(bed.prompter.fileRequests().empty());
    EXPECT_TRUE(bed.opener.opened().empty());

    // An empty list still copies the tab-separated heading line, followed by one blank CRLF line.
    User::click(*dialog, u"copyButton"_s);
    EXPECT_EQ(bed.prompter.clipboardText(),
              u"Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"_s);
    EXPECT_EQ(bed.report().GetListedCount(), 0);
    // Showing the list records its count in the report but leaves the report unmodified.
    EXPECT_FALSE(bed.report().IsModified());
}

TEST_F(PayeeListDialogTest, SevenColumnsWithTheirWidthsScaledForTheScreen)
{
    const auto dialog = open();
    const SortListModel* rows = list(*dialog)->listModel();
    EXPECT_EQ(rows->headers(),
              (QStringList{u"Payee ID"_s, u"Emp No"_s, u"Surname"_s, u"Given Name"_s, u"TFN"_s,
                           u"Date Signed"_s, u"Checked"_s}));
    // The scale is taken from the view itself, so the expected widths follow the screen the test
    // runs on.
    const double factor = PayeeDialogLook::columnScale(list(*dialog));
    // Designed widths apply only to the first six columns. Checked has none, so it is not checked
    // here.
    const int designed[] = {88, 88, 145, 130, 80, 80};
    for (int column = 0; column < 6; ++column)
        EXPECT_GE(list(*dialog)->columnWidth(column), qRound(designed[column] * factor));
    EXPECT_TRUE(list(*dialog)->showGrid());
    EXPECT_EQ(list(*dialog)->selectionBehavior(), QAbstractItemView::SelectRows);
    // The tester checks the model's consistency while it is built and stops the test on the first
    // failure.
    QAbstractItemModelTester tester(list(*dialog)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(PayeeListDialogTest, TheWidthFactorFollowsTheScreensResolution)
{
    // 96 dpi gives 1.0 and 144 gives 1.5, that is dpi/96. 120 dpi gives 1.25 reduced by 0.95,
    // which is 1.1875. A resolution of 0 falls back to 1.0.
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(96), 1.0);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(120), 1.25 * 0.95);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(144), 1.5);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(0), 1.0);
}

TEST_F(PayeeListDialogTest, RowsShowTheStoredValuesAsTheListFormatsThem)
{
    CCards grouped = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    // A nine-digit TFN is shown in groups of three ("123 456 782"). The eight-digit one is shown
    // as stored.
    grouped.SetTfn(u"123456782"_s);
    CCards eightDigits = PayeeTestData::validPayee(2, u"Baker"_s, u"Error"_s);
    eightDigits.SetTfn(u"12345678"_s);
    // 31/02/2020 is not a calendar date, so this row's Date Signed cell is empty.
    eightDigits.SetSignedDay(u"31"_s);
    eightDigits.SetSignedMonth(u"02"_s);
    eightDigits.SetSignedYear(u"2020"_s);
    CCards choice = PayeeTestData::validPayee(3, u"Cole"_s, u"No"_s);
    choice.SetTfn(u"I am not providing a TFN"_s);
    // Day 5 and month 7 with validPayee's year give "05/07/2020": day and month are padded to two
    // digits.
    choice.SetSignedDay(u"5"_s);
    choice.SetSignedMonth(u"7"_s);
    for (const CCards& payee : {grouped, eightDigits, choice})
        bed.report().PutPayee(payee);

    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(*dialog, EmpNo), (QStringList{u"E001"_s, u"E001"_s, u"E001"_s}));
    EXPECT_EQ(column(*dialog, GivenName), (QStringList{u"Jane"_s, u"Jane"_s, u"Jane"_s}));
    EXPECT_EQ(column(*dialog, Tfn),
              (QStringList{u"123 456 782"_s, u"12345678"_s, u"I am not providing a TFN"_s}));
    EXPECT_EQ(column(*dialog, DateSigned), (QStringList{u"01/07/2020"_s, {}, u"05/07/2020"_s}));
    // Only "Yes" counts as checked, so the checked box shows 1 of 3, while "Error" and "No" count
    // as unchecked.
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Error"_s, u"No"_s}));
    EXPECT_EQ(User::text(*dialog, u"countEdit"_s), u"3"_s);
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"1"_s);
    // Opening the dialog writes the listed count, checked count and count text into the report.
    EXPECT_EQ(bed.report().GetListedCount(), 3);
    EXPECT_EQ(bed.report().GetCheckedCount(), 1);
    EXPECT_EQ(bed.report().GetPayeeCountText(), u"3"_s);
    // Grouped TFNs and declaration choices are shown whole.
    const QAbstractItemView* view = list(*dialog);
    // The TFN column is at least as wide as its widest cell, so the 24-character declaration text
    // is not cut off.
    EXPECT_GE(list(*dialog)->columnWidth(Tfn), view->sizeHintForColumn(Tfn));
}

TEST_F(PayeeListDialogTest, TfnsShowOnlyTheirLastThreeDigitsWhenThePreferenceSaysSo)
{
    CCards payee = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    payee.SetTfn(u"123456782"_s);
    bed.report().PutPayee(payee);
    // A setting of "0" masks all but the last three digits. This applies both in the list and in
    // copied text.
    bed.session.setValue(SettingsKey::ShowTfnsInLists, u"0"_s);
    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Tfn), QStringList{u"*** *** 782"_s});
    User::click(*dialog, u"copyButton"_s);
    EXPECT_TRUE(bed.prompter.clipboardText().contains(u"\t*** *** 782\t"_s));
    EXPECT_FALSE(bed.prompter.clipboardText().contains(u"456"_s));
    // Masking only changes what is shown; the stored TFN keeps all nine digits.
    EXPECT_EQ(bed.report().FindPayee(1)->GetTfn(), u"123456782"_s);
}

TEST_F(PayeeListDialogTest, OpensSortedBySurnameAndKeepsAHeadingTheClerkClicked)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}, {3, u"Moss"_s}});
    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Adams"_s, u"Moss"_s, u"Young"_s}));
    // Opening the list sets the report's changed-payees count back to 0.
    EXPECT_EQ(bed.report().GetPayeesChanged(), 0);

    // The first click on a heading sorts ascending and the second click on the same heading sorts
    // descending.
    list(*dialog)->horizontalHeader()->sectionClicked(Id);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    list(*dialog)->horizontalHeader()->sectionClicked(Id);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    // Un-Check All keeps the clerk's sort.
    User::click(*dialog, u"uncheckAllButton"_s);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
}

// Edit needs exactly one tick: no tick and two ticks each give their own message and open nothing.
TEST_F(PayeeListDialogTest, EditRefusesNoTickAndTwoTicks)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}});
    const auto dialog = open();
    User::click(*dialog, u"editButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Please place a tick next to the Payee you want to edit."_s);
    tick(*dialog, {1, 2});
    User::click(*dialog, u"editButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"You can only edit one Payee at a time. Please remove multiple ticks."_s);
    EXPECT_TRUE(bed.opener.opened().empty());
}

TEST_F(PayeeListDialogTest, EditOpensTheTickedPayeeAndShowsItsCorrection)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}}, u"Error"_s);
    // The mark set before opening makes the first showing keep ID order. Opening also clears the
    // mark.
    bed.context.addManuallyMark->set();
    const auto dialog = open(); // the mark keeps the rows in ID order once
    ASSERT_FALSE(bed.context.addManuallyMark->isSet());
    // The mark is set again here to show that Edit clears it before the details dialog opens.
    bed.context.addManuallyMark->set();
    tick(*dialog, {2});
    // The callback runs instead of showing the details dialog. It renames payee 2, saves, and
    // returns the dialog result to the list.
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext& context) {
        EXPECT_TRUE(PayeeForm::editsPayee(*opened, 2));
        // Edit clears the mark before the payee is opened.
        EXPECT_FALSE(context.addManuallyMark->isSet());
        User::type(*opened, u"surnameEdit"_s, u"Aaron"_s);
        EXPECT_TRUE(PayeeForm::save(*opened));
        return opened->result();
    });
    User::click(*dialog, u"editButton"_s);
    ASSERT_EQ(bed.opener.opened().size(), 1u);
    // The opener receives the ticked payee's ID as the dialog argument.
    EXPECT_EQ(bed.opener.opened().front().argument, QVariant(2));
    EXPECT_EQ(bed.report().FindPayee(2)->GetSurname(), u"Aaron"_s);
    // After the edit, the list is sorted by surname again, so "Aaron" (ID 2) moves above "Able".
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Aaron"_s, u"Able"_s}));
    // Saving rechecked payee 2 to "Yes", while payee 1 keeps "Error". That is why the checked box
    // reads 1.
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Error"_s}));
    // After an edit, every tick and the All box are cleared.
    EXPECT_EQ(list(*dialog)->listModel()->tickedCount(), 0);
    EXPECT_FALSE(User::find<QCheckBox>(*dialog, u"allCheck"_s)->isChecked());
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"1"_s);
    EXPECT_TRUE(bed.report().IsModified());
    EXPECT_EQ(bed.report().GetPayeesChanged(), 0);
}

TEST_F(PayeeListDialogTest, DeleteAsksOnceAndRemovesEveryTickedPayee)
{
    addPayees({{1, u"A"_s}, {2, u"B"_s}, {3, u"C"_s}, {4, u"D"_s}});
    const auto dialog = open();
    User::click(*dialog, u"deleteButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Please place a tick next to the \nPayee you want to Delete."_s);

    tick(*dialog, {1, 2, 4});
    // Answering No to the question leaves all four payees in place.
    bed.prompter.answerNext(Prompter::Answer::No);
    User::click(*dialog, u"deleteButton"_s);
    EXPECT_EQ(bed.report().PayeeCount(), 4);

    // The prompter's record is cleared here, so the one box checked below is the Yes question
    // alone.
    bed.prompter.forget();
    bed.prompter.answerNext(Prompter::Answer::Yes);
    User::click(*dialog, u"deleteButton"_s);
    ASSERT_EQ(bed.prompter.shown().size(), 1u);
    const auto& question = bed.prompter.shown().front();
    EXPECT_EQ(question.text, u"Are you sure you want to permanently delete the selected Payee(s) "
                             u"from this Report?"_s);
    EXPECT_EQ(question.buttons, Prompter::Buttons::YesNoCancel);
    // Payees 1, 2 and 4 were ticked and are all removed by one question. Only the unticked payee 3
    // is left.
    EXPECT_EQ(bed.report().PayeeCount(), 1);
    EXPECT_NE(bed.report().FindPayee(3), nullptr);
    EXPECT_EQ(column(*dialog, Id), QStringList{u"3"_s});
    EXPECT_EQ(User::text(*dialog, u"countEdit"_s), u"1"_s);
    EXPECT_TRUE(bed.report().IsModified());
    // The highest ID stays: the next payee is still numbered above every one issued.
    EXPECT_EQ(bed.report().GetHighestPayeeId(), 4);
}

TEST_F(PayeeListDialogTest, TheAllBoxTicksAndClearsEveryRow)
{
    addPayees({{1, u"A"_s}, {2, u"B"_s}, {3, u"C"_s}});
    const auto dialog = open();
    EXPECT_EQ(User::find<QCheckBox>(*dialog, u"allCheck"_s)->text(), u"All"_s);
    // Each click on the All box flips every row's tick: 3 ticked, then 0.
    User::click(*dialog, u"allCheck"_s);
    EXPECT_EQ(list(*dialog)->listModel()->tickedCount(), 3);
    User::click(*dialog, u"allCheck"_s);
    EXPECT_EQ(list(*dialog)->listModel()->tickedCount(), 0);
}

TEST_F(PayeeListDialogTest, CheckAllPutsErrorsFirstAndSaysWhy)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}, {3, u"Cole"_s}});
    bed.report().FindPayee(2)->SetPostcode(u"0800"_s); // only valid in the Northern Territory
    const auto dialog = open();
    User::click(*dialog, u"checkAllButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Completed - Errors were detected. \n\nPayee List has been sorted by the Checked "
              u"column to move all Payees that need to be Updated to the top of the List for easy "
              u"identification."_s);
    // The error row is sorted to the top, and the sort column becomes Checked, so ID 2 comes
    // first.
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Error"_s, u"Yes"_s, u"Yes"_s}));
    EXPECT_EQ(column(*dialog, Id).front(), u"2"_s);
    EXPECT_EQ(list(*dialog)->listModel()->sortColumn(), Checked);
    // The two valid payees now count as checked, both in the dialog and in the report.
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"2"_s);
    EXPECT_EQ(bed.report().GetCheckedCount(), 2);
    EXPECT_TRUE(bed.report().IsModified());

    // The reason is the tooltip of the "Checked" cell and the line under the list.
    const QAbstractItemModel* shown = list(*dialog)->model();
    // The Checked cell's tooltip holds the reason for an error row. For a "Yes" row it is just
    // "Yes".
    const QString reason = shown->data(shown->index(0, Checked), Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains(u"0800"_s)) << reason.toStdString();
    EXPECT_EQ(shown->data(shown->index(1, Checked), Qt::ToolTipRole).toString(), u"Yes"_s);
    // The reason label is empty until an error row becomes current. It then reads "Payee <ID> -
    // Error: " followed by the tooltip's reason, and it empties again on a "Yes" row.
    EXPECT_TRUE(User::text<QLabel>(*dialog, u"reasonLabel"_s).isEmpty());
    list(*dialog)->setCurrentIndex(shown->index(0, Surname));
    EXPECT_EQ(User::text<QLabel>(*dialog, u"reasonLabel"_s), u"Payee 2 - Error: "_s + reason);
    list(*dialog)->setCurrentIndex(shown->index(1, Surname));
    EXPECT_TRUE(User::text<QLabel>(*dialog, u"reasonLabel"_s).isEmpty());
}

// A payee stored as "Error" gets its reason worked out again when the list opens, without any
// Check All.
TEST_F(PayeeListDialogTest, AReportOpenedWithErrorsStillSaysWhy)
{
    addPayees({{1, u"Able"_s}});
    bed.report().FindPayee(1)->SetState(u"XX"_s);
    bed.report().FindPayee(1)->SetChecked(u"Error"_s);
    const auto dialog = open();
    const QAbstractItemModel* shown = list(*dialog)->model();
    const QString reason = shown->data(shown->index(0, Checked), Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains(u"XX"_s)) << reason.toStdString();
    // Asking changed nothing.
    EXPECT_EQ(bed.report().FindPayee(1)->GetChecked(), u"Error"_s);
    EXPECT_FALSE(bed.report().IsModified());
}

// A run without errors ends with a single Ok box.
TEST_F(PayeeListDialogTest, CheckAllWithoutErrorsSaysSo)
{
    addPayees({{1, u"Able"_s}});
    const auto dialog = open();
    User::click(*dialog, u"checkAllButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(), u"Completed - there were no errors."_s);
    EXPECT_EQ(bed.prompter.shown().back().buttons, Prompter::Buttons::Ok);
}

// Un-Check All sets every payee to "No" without asking, and marks the report modified.
TEST_F(PayeeListDialogTest, UnCheckAllMarksEveryPayeeNotChecked)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}}, u"Yes"_s);
    const auto dialog = open();
    ASSERT_EQ(User::text(*dialog, u"checkedEdit"_s), u"2"_s);
    User::click(*dialog, u"uncheckAllButton"_s);
    EXPECT_TRUE(bed.prompter.shown().empty());
    EXPECT_EQ(User::text(*dialog, u"checkedEdit"_s), u"0"_s);
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"No"_s, u"No"_s}));
    EXPECT_EQ(bed.report().GetCheckedCount(), 0);
    EXPECT_TRUE(bed.report().IsModified());
}

// Copied text follows the shown sort, by surname, so Adams (ID 2) comes before Young. Each line
// ends in CRLF, and a blank line follows the headings.
TEST_F(PayeeListDialogTest, CopyPutsTheRowsOnTheClipboardInTheOrderShown)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}}, u"Yes"_s);
    const auto dialog = open();
    User::click(*dialog, u"copyButton"_s);
    EXPECT_EQ(bed.prompter.clipboardText(),
              u"Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"
              u"2\tE001\tAdams\tJane\t123 456 782\t01/07/2020\tYes\r\n"
              u"1\tE001\tYoung\tJane\t123 456 782\t01/07/2020\tYes\r\n"_s);
}

TEST_F(PayeeListDialogTest, ExportWritesTheFileWhereTheClerkChose)
{
    addPayees({{1, u"Able"_s}});
    // The folder saved for N01 files is where the save dialog opens.
    bed.session.setValue(SettingsKey::PathSavedN01Files, bed.path(u"n01"_s));
    const QString path = bed.path(u"export.txt"_s);
    // The prompter answers the next save request with this path, standing for the clerk's choice.
    bed.prompter.nextFileName(path);
    const auto dialog = open();
    User::click(*dialog, u"exportButton"_s);
    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = bed.prompter.fileRequests().front();
    EXPECT_EQ(request.proposedName, u"TFNDecExport"_s);
    EXPECT_EQ(request.defaultSuffix, u"txt"_s);
    EXPECT_EQ(request.filter, u"Parvane Export Files (*.txt);;All Files (*.*)"_s);
    EXPECT_EQ(request.startFolder, bed.path(u"n01"_s));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(bed.prompter.lastMessage(), u"Saved."_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The written file holds exactly the bytes TabExport::encode gives for the report.
    EXPECT_EQ(written.readAll(), TabExport::encode(bed.report()));
}

TEST_F(PayeeListDialogTest, ACancelledExportWritesNothing)
{
    addPayees({{1, u"Able"_s}});
    // An empty file name is a cancelled save dialog: no message is shown afterwards.
    bed.prompter.nextFileName(QString());
    const auto dialog = open();
    User::click(*dialog, u"exportButton"_s);
    EXPECT_TRUE(bed.prompter.shown().empty());
}

TEST_F(PayeeListDialogTest, AddOpensTheChooserAndSortsBySurnameAfterwards)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}});
    const auto dialog = open();
    // The clerk sorts by ID first, so the surname order seen afterwards comes from Add itself.
    list(*dialog)->horizontalHeader()->sectionClicked(Id);
    ASSERT_EQ(list(*dialog)->listModel()->sortColumn(), Id);
    // StoreNewPayee raises the report's changed-payees count to 1. Listing the rows again
    // afterwards sets it back to 0.
    bed.opener.onOpen(DialogKind::AddPayeeChooser, [](QDialog*, const DialogContext& context) {
        StoreNewPayee(context.document.report(), PayeeTestData::validPayee(3, u"Moss"_s, u"No"_s));
        EXPECT_EQ(context.report.GetPayeesChanged(), 1);
        return int(QDialog::Accepted);
    });
    User::click(*dialog, u"addButton"_s);
    // After Add, the list is sorted by surname even though the clerk had sorted by ID.
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Adams"_s, u"Moss"_s, u"Young"_s}));
    EXPECT_TRUE(bed.report().IsModified());
    EXPECT_EQ(bed.report().GetPayeesChanged(), 0);
    EXPECT_EQ(bed.report().GetListedCount(), 3);
}

TEST_F(PayeeListDialogTest, APayeeAddedByHandIsListedInIdOrder)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}});
    const auto dialog = open();
    bed.opener.onOpen(DialogKind::AddPayeeChooser, [](QDialog*, const DialogContext& context) {
        // The chooser sets the mark, so the list shown after Add keeps ID order once, and the list
        // clears the mark.
        context.addManuallyMark->set();
        context.document.report().PutPayee(PayeeTestData::validPayee(3, u"Moss"_s, u"Yes"_s));
        return int(QDialog::Accepted);
    });
    User::click(*dialog, u"addButton"_s);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_FALSE(bed.context.addManuallyMark->isSet());
    // The next showing of the list (here after Copy to Clipboard) sorts again, by Surname.
    User::click(*dialog, u"copyButton"_s);
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Adams"_s, u"Moss"_s, u"Young"_s}));
}

TEST_F(PayeeListDialogTest, ButtonsAndTooltips)
{
    const auto dialog = open();
    const std::pair<QString, QString> buttons[] = {
        {u"addButton"_s, u"Add"_s},
        {u"editButton"_s, u"Edit"_s},
        {u"deleteButton"_s, u"Delete"_s},
        {u"checkAllButton"_s, u"Check All"_s},
        {u"uncheckAllButton"_s, u"Un-Check All"_s},
        {u"copyButton"_s, u"Copy to Clipboard"_s},
        {u"exportButton"_s, u"Tab Delimited Export"_s},
        {u"helpButton"_s, u"Help"_s},
        {u"closeButton"_s, u"Close"_s},
    };
    for (const auto& [name, text] : buttons) {
        // ASSERT stops the test before the next line would use a missing button.
        ASSERT_NE(User::find<QPushButton>(*dialog, name), nullptr) << name.toStdString();
        EXPECT_EQ(User::find<QPushButton>(*dialog, name)->text(), text);
    }
    const std::pair<QString, QString> tooltips[] = {
        {u"addButton"_s, u"Click here to Add one or more Payees to the Payee List"_s},
        {u"editButton"_s, u"Click here to Edit the selected Payee"_s},
        {u"deleteButton"_s, u"Click here to Delete the selected Payee"_s},
        {u"copyButton"_s, u"Click here to Copy the entire Payee List to the Clipboard"_s},
        {u"helpButton"_s, u"Click to open this screen's page of the user guide"_s},
        {u"closeButton"_s, u"Click to close this dialog"_s},
    };
    for (const auto& [name, tooltip] : tooltips)
        EXPECT_EQ(User::find<QPushButton>(*dialog, name)->toolTip(), tooltip);
    EXPECT_EQ(User::find<QLineEdit>(*dialog, u"countEdit"_s)->toolTip(),
              u"Displays total number of Payees"_s);
    EXPECT_EQ(User::find<QLineEdit>(*dialog, u"checkedEdit"_s)->toolTip(),
              u"Displays number of Payees where Checked = Yes"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payees Included in this Report"_s);

    // A real mouse click goes through the button's signal, and the help service records the
    // "payee-list" topic.
    QTest::mouseClick(User::find<QPushButton>(*dialog, u"helpButton"_s), Qt::LeftButton);
    EXPECT_EQ(bed.help->topics(), QStringList{u"payee-list"_s});
}

// The main window shows the counts the list last showed: each time the list shows the payees
// again it tells the report's document, which the main window listens to.
TEST_F(PayeeListDialogTest, EveryShowingOfTheListIsToldToTheMainWindow)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}});
    // Counts every changed signal from the document, which is the signal the main window follows.
    QSignalSpy changed(&bed.document, &ReportDocument::changed);
    const auto dialog = open();
    // Opening lists the rows once, giving one signal and the count text "2".
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(bed.report().GetPayeeCountText(), u"2"_s);

    tick(*dialog, {2});
    bed.prompter.answerNext(Prompter::Answer::Yes);
    User::click(*dialog, u"deleteButton"_s);
    // Deleting lists the rows again, giving a second signal and the count text "1".
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(bed.report().GetPayeeCountText(), u"1"_s);
    EXPECT_TRUE(bed.report().IsModified());
}

} // namespace

namespace {

TEST_F(PayeeListDialogTest, CheckAllRunsUnderAProgressDialogWhoseCancelChangesNothing)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}});
    // A lower-case state that the check upper-cases. This is visible as "NT" once a run completes.
    bed.report().FindPayee(2)->SetState(u"nt"_s);
    const auto dialog = open(); // counts the rows into the report
    // Clears the flag that opening set, so any change made by the cancelled run would show up.
    bed.report().SetModified(false);
    // A copy of the report taken before the run, compared against the report afterwards with
    // operator==.
    const Report before = bed.report();
    // The opener cancels the progress dialog that carries this label as soon as it is shown.
    bed.opener.cancelProgress(PayeeListDialog::CheckingLabel);
    User::click(*dialog, u"checkAllButton"_s);
    // Exactly one progress dialog was asked for during the run, and it carried the checking label.
    EXPECT_EQ(bed.opener.progressLabels(), std::vector<QString>{PayeeListDialog::CheckingLabel});
    EXPECT_TRUE(bed.report() == before);
    EXPECT_FALSE(bed.report().IsModified());
    EXPECT_TRUE(bed.prompter.messages().isEmpty());
    // The cancelled run neither rechecked the payees nor showed any message.
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"No"_s, u"No"_s}));

    // Without a cancel the same dialog checks as before.
    bed.opener.onProgress({});
    User::click(*dialog, u"checkAllButton"_s);
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Yes"_s}));
    // The run that completes both rechecks the payees and stores the state upper-cased.
    EXPECT_EQ(bed.report().FindPayee(2)->GetState(), u"NT"_s);
}

} // namespace
