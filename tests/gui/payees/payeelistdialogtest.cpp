#include "gui/payees/payeelistdialog.h"

#include "core/model/report.h"
#include "core/payees/tabexport.h"
#include "core/settings/settingskeys.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeerowspane.h"
#include "gui/payees/payeerowsproxy.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/testshell.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum Column { Id, EmpNo, Surname, GivenName, Tfn, DateSigned, Checked };

class PayeeListDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<PayeeListDialog> open()
    {
        return std::make_unique<PayeeListDialog>(bed.context);
    }
    void addPayees(std::initializer_list<std::pair<int, QString>> payees,
                   const QString& checked = u"No"_s)
    {
        for (const auto& [id, surname] : payees) {
            bed.report().PutPayee(PayeeTestData::validPayee(id, surname, checked));
            bed.report().SetHighestPayeeId(std::max(bed.report().GetHighestPayeeId(), id));
        }
    }
    static QStringList column(const PayeeListDialog& dialog, int column)
    {
        const SortListModel* rows = dialog.list()->listModel();
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts.append(rows->text(row, column));
        return texts;
    }
    static int rowOf(const PayeeListDialog& dialog, int payeeId)
    {
        return dialog.pane()->rowOf(payeeId).value_or(-1);
    }
    static void tick(const PayeeListDialog& dialog, std::initializer_list<int> payeeIds)
    {
        for (const int id : payeeIds)
            dialog.list()->listModel()->setTicked(rowOf(dialog, id), true);
    }

    TestShell bed;
};

TEST_F(PayeeListDialogTest, AnEmptyReportRefusesEditAndDeleteAndCountsNothing)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payee List"_s);
    EXPECT_EQ(dialog->countEdit()->text(), u"0"_s);
    EXPECT_EQ(dialog->checkedEdit()->text(), u"0"_s);
    EXPECT_TRUE(dialog->countEdit()->isReadOnly());

    dialog->edit();
    dialog->deleteTicked();
    dialog->checkAll();
    dialog->exportTabDelimited();
    EXPECT_EQ(
        bed.prompter.messages(),
        (QStringList{u"There are no Payees to Edit."_s, u"There are no Payees to Delete."_s,
                     u"There are no Payees to Check."_s, u"There are no Payees to Export."_s}));
    for (const auto& box : bed.prompter.shown())
        EXPECT_EQ(box.icon, Prompter::Icon::Information);
    EXPECT_TRUE(bed.prompter.fileRequests().empty());
    EXPECT_TRUE(bed.opener.opened().empty());

    dialog->copyToClipboard();
    EXPECT_EQ(bed.prompter.clipboardText(),
              u"Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"_s);
    EXPECT_EQ(bed.report().GetListedCount(), 0);
    EXPECT_FALSE(bed.report().IsModified());
}

TEST_F(PayeeListDialogTest, SevenColumnsWithTheirWidthsScaledForTheScreen)
{
    const auto dialog = open();
    const SortListModel* rows = dialog->list()->listModel();
    EXPECT_EQ(rows->headers(),
              (QStringList{u"Payee ID"_s, u"Emp No"_s, u"Surname"_s, u"Given Name"_s, u"TFN"_s,
                           u"Date Signed"_s, u"Checked"_s}));
    const double factor = PayeeDialogLook::columnScale(dialog->list());
    const int designed[] = {88, 88, 145, 130, 80, 80};
    for (int column = 0; column < 6; ++column)
        EXPECT_GE(dialog->list()->columnWidth(column), qRound(designed[column] * factor));
    EXPECT_TRUE(dialog->list()->showGrid());
    EXPECT_EQ(dialog->list()->selectionBehavior(), QAbstractItemView::SelectRows);
    QAbstractItemModelTester tester(dialog->list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(PayeeListDialogTest, TheWidthFactorFollowsTheScreensResolution)
{
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(96), 1.0);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(120), 1.25 * 0.95);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(144), 1.5);
    EXPECT_DOUBLE_EQ(PayeeDialogLook::columnScale(0), 1.0);
}

TEST_F(PayeeListDialogTest, RowsShowTheStoredValuesAsTheListFormatsThem)
{
    CCards grouped = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    grouped.SetTfn(u"123456782"_s);
    CCards eightDigits = PayeeTestData::validPayee(2, u"Baker"_s, u"Error"_s);
    eightDigits.SetTfn(u"12345678"_s);
    eightDigits.SetSignedDay(u"31"_s);
    eightDigits.SetSignedMonth(u"02"_s);
    eightDigits.SetSignedYear(u"2020"_s);
    CCards choice = PayeeTestData::validPayee(3, u"Cole"_s, u"No"_s);
    choice.SetTfn(u"I am not providing a TFN"_s);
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
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Error"_s, u"No"_s}));
    EXPECT_EQ(dialog->countEdit()->text(), u"3"_s);
    EXPECT_EQ(dialog->checkedEdit()->text(), u"1"_s);
    EXPECT_EQ(bed.report().GetListedCount(), 3);
    EXPECT_EQ(bed.report().GetCheckedCount(), 1);
    EXPECT_EQ(bed.report().GetPayeeCountText(), u"3"_s);
    // Grouped TFNs and declaration choices are shown whole.
    const QAbstractItemView* view = dialog->list();
    EXPECT_GE(dialog->list()->columnWidth(Tfn), view->sizeHintForColumn(Tfn));
}

TEST_F(PayeeListDialogTest, TfnsShowOnlyTheirLastThreeDigitsWhenThePreferenceSaysSo)
{
    CCards payee = PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s);
    payee.SetTfn(u"123456782"_s);
    bed.report().PutPayee(payee);
    bed.session.setValue(SettingsKey::ShowTfnsInLists, u"0"_s);
    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Tfn), QStringList{u"*** *** 782"_s});
    dialog->copyToClipboard();
    EXPECT_TRUE(bed.prompter.clipboardText().contains(u"\t*** *** 782\t"_s));
    EXPECT_FALSE(bed.prompter.clipboardText().contains(u"456"_s));
    EXPECT_EQ(bed.report().FindPayee(1)->GetTfn(), u"123456782"_s);
}

TEST_F(PayeeListDialogTest, OpensSortedBySurnameAndKeepsAHeadingTheClerkClicked)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}, {3, u"Moss"_s}});
    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Adams"_s, u"Moss"_s, u"Young"_s}));
    EXPECT_EQ(bed.report().GetPayeesChanged(), 0);

    dialog->list()->horizontalHeader()->sectionClicked(Id);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    dialog->list()->horizontalHeader()->sectionClicked(Id);
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    // Un-Check All keeps the clerk's sort.
    dialog->uncheckAll();
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
}

TEST_F(PayeeListDialogTest, EditRefusesNoTickAndTwoTicks)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}});
    const auto dialog = open();
    dialog->edit();
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Please place a tick next to the Payee you want to edit."_s);
    tick(*dialog, {1, 2});
    dialog->edit();
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"You can only edit one Payee at a time. Please remove multiple ticks."_s);
    EXPECT_TRUE(bed.opener.opened().empty());
}

TEST_F(PayeeListDialogTest, EditOpensTheTickedPayeeAndShowsItsCorrection)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}}, u"Error"_s);
    bed.context.addManuallyMark->set();
    const auto dialog = open(); // the mark keeps the rows in ID order once
    ASSERT_FALSE(bed.context.addManuallyMark->isSet());
    bed.context.addManuallyMark->set();
    tick(*dialog, {2});
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext& context) {
        auto* details = static_cast<PayeeDetailsDialog*>(opened);
        EXPECT_EQ(details->mode(), PayeeDialogMode::EditPayee);
        EXPECT_EQ(details->payeeId(), 2);
        // Edit clears the mark before the payee is opened.
        EXPECT_FALSE(context.addManuallyMark->isSet());
        PayeeEntry entry = details->entry();
        entry.surname = u"Aaron"_s;
        details->display(entry);
        EXPECT_TRUE(details->save());
        return details->result();
    });
    dialog->edit();
    ASSERT_EQ(bed.opener.opened().size(), 1u);
    EXPECT_EQ(bed.opener.opened().front().argument, QVariant(2));
    EXPECT_EQ(bed.report().FindPayee(2)->GetSurname(), u"Aaron"_s);
    EXPECT_EQ(column(*dialog, Surname), (QStringList{u"Aaron"_s, u"Able"_s}));
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Error"_s}));
    EXPECT_EQ(dialog->list()->listModel()->tickedCount(), 0);
    EXPECT_FALSE(dialog->allCheck()->isChecked());
    EXPECT_EQ(dialog->checkedEdit()->text(), u"1"_s);
    EXPECT_TRUE(bed.report().IsModified());
    EXPECT_EQ(bed.report().GetPayeesChanged(), 0);
}

TEST_F(PayeeListDialogTest, DeleteAsksOnceAndRemovesEveryTickedPayee)
{
    addPayees({{1, u"A"_s}, {2, u"B"_s}, {3, u"C"_s}, {4, u"D"_s}});
    const auto dialog = open();
    dialog->deleteTicked();
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Please place a tick next to the \nPayee you want to Delete."_s);

    tick(*dialog, {1, 2, 4});
    bed.prompter.answerNext(Prompter::Answer::No);
    dialog->deleteTicked();
    EXPECT_EQ(bed.report().PayeeCount(), 4);

    bed.prompter.forget();
    bed.prompter.answerNext(Prompter::Answer::Yes);
    dialog->deleteTicked();
    ASSERT_EQ(bed.prompter.shown().size(), 1u);
    const auto& question = bed.prompter.shown().front();
    EXPECT_EQ(question.text, u"Are you sure you want to permanently delete the selected Payee(s) "
                             u"from this Report?"_s);
    EXPECT_EQ(question.buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_EQ(bed.report().PayeeCount(), 1);
    EXPECT_NE(bed.report().FindPayee(3), nullptr);
    EXPECT_EQ(column(*dialog, Id), QStringList{u"3"_s});
    EXPECT_EQ(dialog->countEdit()->text(), u"1"_s);
    EXPECT_TRUE(bed.report().IsModified());
    // The highest ID stays: the next payee is still numbered above every one issued.
    EXPECT_EQ(bed.report().GetHighestPayeeId(), 4);
}

TEST_F(PayeeListDialogTest, TheAllBoxTicksAndClearsEveryRow)
{
    addPayees({{1, u"A"_s}, {2, u"B"_s}, {3, u"C"_s}});
    const auto dialog = open();
    EXPECT_EQ(dialog->allCheck()->text(), u"All"_s);
    const QPoint box(8, dialog->allCheck()->height() / 2);
    QTest::mouseClick(dialog->allCheck(), Qt::LeftButton, {}, box);
    EXPECT_EQ(dialog->list()->listModel()->tickedCount(), 3);
    QTest::mouseClick(dialog->allCheck(), Qt::LeftButton, {}, box);
    EXPECT_EQ(dialog->list()->listModel()->tickedCount(), 0);
}

TEST_F(PayeeListDialogTest, CheckAllPutsErrorsFirstAndSaysWhy)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}, {3, u"Cole"_s}});
    bed.report().FindPayee(2)->SetPostcode(u"0800"_s); // only valid in the Northern Territory
    const auto dialog = open();
    dialog->checkAll();
    EXPECT_EQ(bed.prompter.lastMessage(),
              u"Completed - Errors were detected. \n\nPayee List has been sorted by the Checked "
              u"column to move all Payees that need to be Updated to the top of the List for easy "
              u"identification."_s);
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Error"_s, u"Yes"_s, u"Yes"_s}));
    EXPECT_EQ(column(*dialog, Id).front(), u"2"_s);
    EXPECT_EQ(dialog->sortColumn(), Checked);
    EXPECT_EQ(dialog->checkedEdit()->text(), u"2"_s);
    EXPECT_EQ(bed.report().GetCheckedCount(), 2);
    EXPECT_TRUE(bed.report().IsModified());

    // The reason is the tooltip of the "Checked" cell and the line under the list.
    const QAbstractItemModel* shown = dialog->list()->model();
    const QString reason = shown->data(shown->index(0, Checked), Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains(u"0800"_s)) << reason.toStdString();
    EXPECT_EQ(shown->data(shown->index(1, Checked), Qt::ToolTipRole).toString(), u"Yes"_s);
    EXPECT_TRUE(dialog->pane()->reasonLineText().isEmpty());
    dialog->list()->setCurrentIndex(shown->index(0, Surname));
    EXPECT_EQ(dialog->pane()->reasonLineText(), u"Payee 2 - Error: "_s + reason);
    dialog->list()->setCurrentIndex(shown->index(1, Surname));
    EXPECT_TRUE(dialog->pane()->reasonLineText().isEmpty());
}

TEST_F(PayeeListDialogTest, AReportOpenedWithErrorsStillSaysWhy)
{
    addPayees({{1, u"Able"_s}});
    bed.report().FindPayee(1)->SetState(u"XX"_s);
    bed.report().FindPayee(1)->SetChecked(u"Error"_s);
    const auto dialog = open();
    const QAbstractItemModel* shown = dialog->list()->model();
    const QString reason = shown->data(shown->index(0, Checked), Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains(u"XX"_s)) << reason.toStdString();
    // Asking changed nothing.
    EXPECT_EQ(bed.report().FindPayee(1)->GetChecked(), u"Error"_s);
    EXPECT_FALSE(bed.report().IsModified());
}

TEST_F(PayeeListDialogTest, CheckAllWithoutErrorsSaysSo)
{
    addPayees({{1, u"Able"_s}});
    const auto dialog = open();
    dialog->checkAll();
    EXPECT_EQ(bed.prompter.lastMessage(), u"Completed - there were no errors."_s);
    EXPECT_EQ(bed.prompter.shown().back().buttons, Prompter::Buttons::Ok);
}

TEST_F(PayeeListDialogTest, UnCheckAllMarksEveryPayeeNotChecked)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}}, u"Yes"_s);
    const auto dialog = open();
    ASSERT_EQ(dialog->checkedEdit()->text(), u"2"_s);
    dialog->uncheckAll();
    EXPECT_TRUE(bed.prompter.shown().empty());
    EXPECT_EQ(dialog->checkedEdit()->text(), u"0"_s);
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"No"_s, u"No"_s}));
    EXPECT_EQ(bed.report().GetCheckedCount(), 0);
    EXPECT_TRUE(bed.report().IsModified());
}

TEST_F(PayeeListDialogTest, CopyPutsTheRowsOnTheClipboardInTheOrderShown)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}}, u"Yes"_s);
    const auto dialog = open();
    dialog->copyToClipboard();
    EXPECT_EQ(bed.prompter.clipboardText(),
              u"Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"
              u"2\tE001\tAdams\tJane\t123 456 782\t01/07/2020\tYes\r\n"
              u"1\tE001\tYoung\tJane\t123 456 782\t01/07/2020\tYes\r\n"_s);
}

TEST_F(PayeeListDialogTest, ExportWritesTheFileWhereTheClerkChose)
{
    addPayees({{1, u"Able"_s}});
    bed.session.setValue(SettingsKey::PathSavedN01Files, bed.path(u"n01"_s));
    const QString path = bed.path(u"export.txt"_s);
    bed.prompter.nextFileName(path);
    const auto dialog = open();
    dialog->exportTabDelimited();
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
    EXPECT_EQ(written.readAll(), TabExport::encode(bed.report()));
}

TEST_F(PayeeListDialogTest, ACancelledExportWritesNothing)
{
    addPayees({{1, u"Able"_s}});
    bed.prompter.nextFileName(QString());
    const auto dialog = open();
    dialog->exportTabDelimited();
    EXPECT_TRUE(bed.prompter.shown().empty());
}

TEST_F(PayeeListDialogTest, AddOpensTheChooserAndSortsBySurnameAfterwards)
{
    addPayees({{1, u"Young"_s}, {2, u"Adams"_s}});
    const auto dialog = open();
    dialog->list()->horizontalHeader()->sectionClicked(Id);
    ASSERT_EQ(dialog->sortColumn(), Id);
    bed.opener.onOpen(DialogKind::AddPayeeChooser, [](QDialog*, const DialogContext& context) {
        CCards added = PayeeTestData::validPayee(3, u"Moss"_s, u"No"_s);
        context.report.PutPayee(added);
        context.report.SetPayeesChanged(1);
        return int(QDialog::Accepted);
    });
    dialog->add();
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
        context.addManuallyMark->set();
        context.report.PutPayee(PayeeTestData::validPayee(3, u"Moss"_s, u"Yes"_s));
        return int(QDialog::Accepted);
    });
    dialog->add();
    EXPECT_EQ(column(*dialog, Id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_FALSE(bed.context.addManuallyMark->isSet());
    // The next refresh sorts again, by Surname.
    dialog->refresh();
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
        ASSERT_NE(dialog->button(name), nullptr) << name.toStdString();
        EXPECT_EQ(dialog->button(name)->text(), text);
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
        EXPECT_EQ(dialog->button(name)->toolTip(), tooltip);
    EXPECT_EQ(dialog->countEdit()->toolTip(), u"Displays total number of Payees"_s);
    EXPECT_EQ(dialog->checkedEdit()->toolTip(), u"Displays number of Payees where Checked = Yes"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payees Included in this Report"_s);

    QTest::mouseClick(dialog->button(u"helpButton"_s), Qt::LeftButton);
    EXPECT_EQ(bed.help->topics(), QStringList{u"payee-list"_s});
}

TEST_F(PayeeListDialogTest, ClosingWithPayeesChangedMarksTheReport)
{
    const auto dialog = open();
    bed.report().SetPayeesChanged(1);
    QTest::mouseClick(dialog->button(u"closeButton"_s), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(bed.report().IsModified());
}

} // namespace

namespace {

TEST_F(PayeeListDialogTest, CheckAllRunsUnderAProgressDialogWhoseCancelChangesNothing)
{
    addPayees({{1, u"Able"_s}, {2, u"Baker"_s}});
    bed.report().FindPayee(2)->SetState(u"nt"_s);
    const auto dialog = open(); // counts the rows into the report
    bed.report().SetModified(false);
    const Report before = bed.report();
    bed.opener.cancelProgress(PayeeListDialog::CheckingLabel);
    dialog->checkAll();
    EXPECT_EQ(bed.opener.progressLabels(), std::vector<QString>{PayeeListDialog::CheckingLabel});
    EXPECT_TRUE(bed.report() == before);
    EXPECT_FALSE(bed.report().IsModified());
    EXPECT_TRUE(bed.prompter.messages().isEmpty());
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"No"_s, u"No"_s}));

    // Without a cancel the same dialog checks as before.
    bed.opener.onProgress({});
    dialog->checkAll();
    EXPECT_EQ(column(*dialog, Checked), (QStringList{u"Yes"_s, u"Yes"_s}));
    EXPECT_EQ(bed.report().FindPayee(2)->GetState(), u"NT"_s);
}

} // namespace
