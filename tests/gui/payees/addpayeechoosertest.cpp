/*
 * Tests the dialog that asks how payees are to be added: one by hand, from completed PDF
 * declarations, or from a tab-delimited file. Each test builds the chooser on a fresh TestShell,
 * whose prompter records messages and file requests and answers file dialogs from a queue, and
 * whose opener records or intercepts the dialogs the chooser opens. A test ticks a radio button,
 * presses OK or Cancel, and then reads the outcome from those records and from the shell's report.
 * AddThenListTest starts one level higher, at the payee list's Add button, and checks the order in
 * which the list shows payees afterwards.
 */
#include "gui/payees/addpayeechooser.h"

#include "core/model/report.h"
#include "core/settings/settingskeys.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/payeeadder.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"
#include "pdf/pdfformsaver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Helpers find the chooser's children by object name, so these names must match the names the
// dialog sets. A new TestShell is built for each test, so queued file answers and recorded prompts
// do not carry over from one test to the next.
class AddPayeeChooserTest : public ::testing::Test {
protected:
    // The chooser is shown without exec(), so control returns to the test at once, and result()
    // and isVisible() can be read after a button press.
    std::unique_ptr<AddPayeeChooser> open()
    {
        auto chooser = std::make_unique<AddPayeeChooser>(bed.context);
        chooser->show();
        return chooser;
    }
    static QRadioButton* radio(const AddPayeeChooser& chooser, const QString& name)
    {
        return chooser.findChild<QRadioButton*>(name);
    }
    // Clicks a radio button on its indicator (its middle may be empty space beside the label).
    static void pick(QRadioButton* button)
    {
        // The click lands 8 pixels in from the left edge, at the vertical middle. For example, a
        // 20-pixel-high button is clicked at (8, 10).
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    static void press(const AddPayeeChooser& chooser, const QString& name)
    {
        // A push button has no empty space, so the default click point, the widget's centre, is
        // enough.
        QTest::mouseClick(chooser.findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // A completed declaration as the program's own form makes it.
    QString declaration(const QString& name, const QString& surname)
    {
        // The argument 1 does not survive an import: the PDF test below gets IDs 11 and 12 from
        // the report's highest ID. EXPECT rather than ASSERT lets the caller still receive the
        // path when saving fails, so the later checks report the fault.
        CCards payee(1);
        payee.SetSurname(surname);
        payee.SetFirstName(u"Jane"_s);
        payee.SetTfn(u"123456782"_s);
        payee.SetBasisOfPayment(u"Full-time employment"_s);
        const QString path = bed.path(name);
        const Result<QString> saved =
            PdfFormSaver::savePrefilledDeclaration({u"Orrindale"_s, u"51824753556"_s}, payee, path);
        EXPECT_TRUE(saved.ok()) << saved.message().toStdString();
        return path;
    }
    QString importFile()
    {
        // The fixture folder comes from a compile-time definition. Several import tests below
        // share this file.
        return QStringLiteral(PARVANE_FIXTURES_DIR) + u"/payees/template_1252_crlf.txt"_s;
    }

    TestShell bed;
};

// No radio button starts ticked, so pressing OK straight away must lead to the prompt tested next.
TEST_F(AddPayeeChooserTest, ThreeChoicesNoneChosen)
{
    const auto chooser = open();
    EXPECT_EQ(chooser->windowTitle(), u"Parvane - Add Payee"_s);
    EXPECT_EQ(chooser->findChild<QLabel*>(u"headingLabel"_s)->text(), u"Add Payee(s)"_s);
    EXPECT_EQ(radio(*chooser, u"manualRadio"_s)->text(), u"Add one Payee Manually"_s);
    EXPECT_EQ(radio(*chooser, u"pdfRadio"_s)->text(),
              u"Import  Payee(s) from Completed PDF TFN Declaration(s)"_s);
    EXPECT_EQ(radio(*chooser, u"tabRadio"_s)->text(),
              u"Import  Payee(s) from Tab Delimited File"_s);
    for (const QString& name : {u"manualRadio"_s, u"pdfRadio"_s, u"tabRadio"_s})
        EXPECT_FALSE(radio(*chooser, name)->isChecked());
    const std::pair<QString, QString> tooltips[] = {
        {u"helpButton"_s, u"Click to open this screen's page of the user guide"_s},
        {u"cancelButton"_s, u"Click to close this dialog without saving any changes"_s},
        {u"okButton"_s, u"Click to close this dialog and perform selected action"_s},
    };
    for (const auto& [name, tooltip] : tooltips)
        EXPECT_EQ(chooser->findChild<QPushButton*>(name)->toolTip(), tooltip);
}

TEST_F(AddPayeeChooserTest, OkWithoutAChoiceAsksForOneEvenAfterAnEarlierChoice)
{
    {
        // This chooser lives in its own block and is destroyed before the second one opens. That
        // shows a choice made in one chooser is not carried into the next.
        const auto earlier = open();
        pick(radio(*earlier, u"tabRadio"_s));
        press(*earlier, u"cancelButton"_s);
    }
    const auto chooser = open();
    press(*chooser, u"okButton"_s);
    // The chooser stays visible and is not accepted, so the user can still make a choice.
    EXPECT_EQ(bed.prompter.messages(),
              QStringList{u"Please make a selection before continuing."_s});
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_NE(chooser->result(), QDialog::Accepted);
}

// A choice counts however it was ticked: the keyboard or a screen reader's toggle action, as the
// mouse does in the tests above.
TEST_F(AddPayeeChooserTest, OkReadsTheTickedChoiceHoweverItWasTicked)
{
    // Each entry pairs a label, used in the failure output, with a way of ticking. An ASSERT
    // inside a lambda returns only from that lambda, so a missing accessible interface skips the
    // toggle, and the test then fails on the expectations that follow.
    const std::pair<const char*, std::function<void(QRadioButton*)>> ways[] = {
        {"keyboard",
         [](QRadioButton* button) {
             button->setFocus();
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"accessible toggle",
         [](QRadioButton* button) {
             QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
             ASSERT_NE(access, nullptr);
             ASSERT_NE(access->actionInterface(), nullptr);
             access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& [way, tick] : ways) {
        // An empty queued name acts as a cancelled file dialog. The chooser is still Accepted,
        // because it closes as soon as it hands off to the import.
        bed.prompter.nextFileName(QString()); // the import's file dialog is cancelled
        const auto chooser = open();
        tick(radio(*chooser, u"tabRadio"_s));
        press(*chooser, u"okButton"_s); // the tab-delimited import asks for its file
        EXPECT_EQ(chooser->result(), QDialog::Accepted) << way;
        EXPECT_TRUE(bed.prompter.messages().isEmpty()) << way;
    }
    // Two ways of ticking give two file requests. Fewer would mean one way's tick was never seen
    // by the OK handler.
    EXPECT_EQ(bed.prompter.fileRequests().size(), 2u);
}

TEST_F(AddPayeeChooserTest, CancelAfterAChoiceStartsNothing)
{
    const auto chooser = open();
    pick(radio(*chooser, u"pdfRadio"_s));
    // Cancel after a pick must neither ask for a file nor open any dialog.
    press(*chooser, u"cancelButton"_s);
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    EXPECT_TRUE(bed.prompter.fileRequests().empty());
    EXPECT_TRUE(bed.opener.opened().empty());
}

TEST_F(AddPayeeChooserTest, ManuallyClosesTheChooserThenOpensANewPayee)
{
    const auto chooser = open();
    pick(radio(*chooser, u"manualRadio"_s));
    // Ticking the manual choice sets a mark in the shared context. Ticking the tab choice and then
    // manual again does not clear it.
    EXPECT_TRUE(bed.context.addManuallyMark->isSet());
    // Choosing another way afterwards keeps the mark.
    pick(radio(*chooser, u"tabRadio"_s));
    pick(radio(*chooser, u"manualRadio"_s));
    bool chooserWasClosed = false;
    // This hook runs when the chooser asks the opener for the details dialog. At that moment the
    // chooser must already be hidden and accepted, which shows that it closes before the details
    // dialog appears.
    bed.opener.onOpen(DialogKind::PayeeDetails, [&](QDialog* opened, const DialogContext&) {
        chooserWasClosed = !chooser->isVisible() && chooser->result() == QDialog::Accepted;
        EXPECT_NE(qobject_cast<PayeeDetailsDialog*>(opened), nullptr);
        EXPECT_TRUE(User::find<QLineEdit>(*opened, u"payeeIdEdit"_s)->isEnabled()); // a new payee
        PayeeForm::fill(*opened, PayeeTestData::validEntry());
        EXPECT_TRUE(PayeeForm::save(*opened));
        return opened->result();
    });
    press(*chooser, u"okButton"_s);
    EXPECT_TRUE(chooserWasClosed);
    ASSERT_EQ(bed.opener.opened().size(), 1u);
    // An invalid argument means no payee ID was passed, which opens the details dialog for a new
    // payee.
    EXPECT_FALSE(bed.opener.opened().front().argument.isValid());
    EXPECT_EQ(bed.report().PayeeCount(), 1);
}

// Three files are selected and the middle one is not a PDF. With the highest ID at 10, the two
// readable files become payees 11 and 12 in selection order. The unreadable one produces one
// message naming it. Imported payees are marked Checked = No, and the change count rises by 1 for
// the whole import, not once per payee.
TEST_F(AddPayeeChooserTest, PdfDeclarationsAddOnePayeePerReadableFile)
{
    const QString first = declaration(u"first.pdf"_s, u"Able"_s);
    const QString broken = bed.path(u"broken.pdf"_s);
    QFile notPdf(broken);
    ASSERT_TRUE(notPdf.open(QIODevice::WriteOnly));
    notPdf.write("this is not a PDF");
    notPdf.close();
    const QString third = declaration(u"third.pdf"_s, u"Cole"_s);
    // This setting becomes the file dialog's start folder, which is checked at 193.
    bed.session.setValue(SettingsKey::PathPayeePdfFiles, bed.path(u"pdfs"_s));
    bed.report().SetHighestPayeeId(10);
    // One queued answer holding three names acts as a multiple selection.
    bed.prompter.nextFileNames({first, broken, third});

    const auto chooser = open();
    pick(radio(*chooser, u"pdfRadio"_s));
    press(*chooser, u"okButton"_s);

    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = bed.prompter.fileRequests().front();
    EXPECT_EQ(request.title, u"Select Payee PDFs to Add"_s);
    EXPECT_EQ(request.filter, u"PDF Files: (*.pdf)"_s);
    EXPECT_EQ(request.startFolder, bed.path(u"pdfs"_s));
    EXPECT_EQ(
        bed.prompter.messages(),
        QStringList{u"The Payee in broken.pdf could not imported due to an error in the pdf."_s});
    ASSERT_EQ(bed.report().PayeeCount(), 2);
    EXPECT_EQ(bed.report().FindPayee(11)->GetSurname(), u"Able"_s);
    EXPECT_EQ(bed.report().FindPayee(12)->GetSurname(), u"Cole"_s);
    EXPECT_EQ(bed.report().FindPayee(12)->GetChecked(), u"No"_s);
    EXPECT_EQ(bed.report().GetPayeesChanged(), 1);
    EXPECT_TRUE(bed.report().IsModified());
    // A PDF import leaves the add-manually mark unset.
    EXPECT_FALSE(bed.context.addManuallyMark->isSet());
}

TEST_F(AddPayeeChooserTest, ACancelledPdfChoiceAddsNothing)
{
    bed.prompter.nextFileName(QString());
    const auto chooser = open();
    pick(radio(*chooser, u"pdfRadio"_s));
    press(*chooser, u"okButton"_s);
    // A cancelled PDF selection shows no message box at all.
    EXPECT_TRUE(bed.prompter.shown().empty());
    EXPECT_EQ(bed.report().PayeeCount(), 0);
}

TEST_F(AddPayeeChooserTest, TabDelimitedFileImportsItsPayees)
{
    // The tab import starts from its own folder setting, separate from the PDF folder used above.
    bed.session.setValue(SettingsKey::PathSavedN01Files, bed.path(u"n01"_s));
    bed.prompter.nextFileName(importFile());
    const auto chooser = open();
    pick(radio(*chooser, u"tabRadio"_s));
    press(*chooser, u"okButton"_s);
    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    EXPECT_EQ(bed.prompter.fileRequests().front().filter, u"Tab-Delimited Files: (*.txt)"_s);
    EXPECT_EQ(bed.prompter.fileRequests().front().startFolder, bed.path(u"n01"_s));
    EXPECT_GT(bed.report().PayeeCount(), 0);
    // Only the start of the message is fixed. The rest depends on the fixture's contents, and the
    // full text is printed if the check fails.
    EXPECT_TRUE(bed.prompter.lastMessage().startsWith(u"Imported data for "_s))
        << bed.prompter.lastMessage().toStdString();
    EXPECT_EQ(bed.report().GetPayeesChanged(), 1);
}

TEST_F(AddPayeeChooserTest, AFileThatIsNotATemplateIsRefused)
{
    const QString path = bed.path(u"short.txt"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A single line cannot have the field count the import requires, so the file is refused before
    // any payee is stored.
    file.write("one line\r\n");
    file.close();
    bed.prompter.nextFileName(path);
    const auto chooser = open();
    pick(radio(*chooser, u"tabRadio"_s));
    press(*chooser, u"okButton"_s);
    EXPECT_EQ(bed.prompter.messages(),
              QStringList{u"This file cannot be imported as number of fields per line is not 28. "
                          u"\n\nSee Help for more information."_s});
    EXPECT_EQ(bed.report().PayeeCount(), 0);
}

// The payee list after each way of adding: sorted by Surname after an import chosen directly,
// in payee-ID order after "Add one Payee Manually" (also when an import was chosen after first
// clicking it).
class AddThenListTest : public AddPayeeChooserTest {
protected:
    // Seeds payee 1 and sets the highest ID to 1, so anything added gets a higher ID. The list
    // dialog opens the chooser through the opener, so the pick and the OK press happen inside the
    // hook. The rows are then read from column 2, the surname column, in display order.
    QStringList surnamesAfterAdd(std::function<void(AddPayeeChooser&)> choose)
    {
        bed.report().PutPayee(PayeeTestData::validPayee(1, u"Zimmer"_s, u"Yes"_s));
        bed.report().SetHighestPayeeId(1);
        PayeeListDialog list(bed.context);
        bed.opener.onOpen(DialogKind::AddPayeeChooser, [&](QDialog* opened, const DialogContext&) {
            auto* chooser = static_cast<AddPayeeChooser*>(opened);
            choose(*chooser);
            QTest::mouseClick(chooser->findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
            return chooser->result();
        });
        User::click(list, u"addButton"_s);
        const SortListModel* rows = User::find<SortListView>(list, u"payeeList"_s)->listModel();
        QStringList surnames;
        for (int row = 0; row < rows->rowCount(); ++row)
            surnames.append(rows->text(row, 2));
        return surnames;
    }
    // Uses locale-aware comparison, so the expected order follows the fixture's surnames, whatever
    // they are, instead of a hard-coded list.
    static QStringList sorted(QStringList texts)
    {
        std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        return texts;
    }
    // Reads surnames in the report's own iteration order, which these tests treat as payee-ID
    // order.
    QStringList inIdOrder() const
    {
        QStringList surnames;
        for (const auto& [id, payee] : bed.document.report().Payees())
            surnames.append(payee.GetSurname());
        return surnames;
    }
};

TEST_F(AddThenListTest, ATabDelimitedImportIsListedBySurname)
{
    bed.prompter.nextFileName(importFile());
    const QStringList shown = surnamesAfterAdd(
        [](AddPayeeChooser& chooser) { pick(chooser.findChild<QRadioButton*>(u"tabRadio"_s)); });
    // With more than two rows, being sorted is meaningful. The inequality below shows that the
    // fixture's ID order differs from surname order; otherwise the test could not tell the two
    // orders apart.
    ASSERT_GT(shown.size(), 2);
    EXPECT_EQ(shown, sorted(shown));
    EXPECT_NE(shown, inIdOrder());
}

TEST_F(AddThenListTest, AnImportChosenAfterClickingManuallyKeepsIdOrder)
{
    bed.prompter.nextFileName(importFile());
    const QStringList shown = surnamesAfterAdd([](AddPayeeChooser& chooser) {
        // Ticking manual first sets the mark (see the test at 148), and the mark keeps the list in
        // ID order even though the import is what actually runs.
        pick(chooser.findChild<QRadioButton*>(u"manualRadio"_s));
        pick(chooser.findChild<QRadioButton*>(u"tabRadio"_s));
    });
    ASSERT_GT(shown.size(), 2);
    EXPECT_EQ(shown, inIdOrder());
}

TEST_F(AddThenListTest, APayeeAddedManuallyIsListedLastInIdOrder)
{
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext&) {
        PayeeEntry entry = PayeeTestData::validEntry();
        entry.surname = u"Adams"_s;
        PayeeForm::fill(*opened, entry);
        EXPECT_TRUE(PayeeForm::save(*opened));
        return opened->result();
    });
    const QStringList shown = surnamesAfterAdd(
        [](AddPayeeChooser& chooser) { pick(chooser.findChild<QRadioButton*>(u"manualRadio"_s)); });
    // The new payee gets ID 2 and is listed after payee 1, even though its surname would sort
    // first.
    EXPECT_EQ(shown, (QStringList{u"Zimmer"_s, u"Adams"_s}));
}

TEST_F(AddPayeeChooserTest, ATabDelimitedImportCancelledInItsProgressDialogChangesNothing)
{
    // Clearing the flag first makes the IsModified check below meaningful.
    bed.report().SetModified(false);
    const Report before = bed.report();
    bed.prompter.nextFileName(importFile());
    // The opener cancels the progress dialog with this label, so the import stops midway through.
    bed.opener.cancelProgress(PayeeAdder::ImportingLabel);
    const auto chooser = open();
    pick(radio(*chooser, u"tabRadio"_s));
    press(*chooser, u"okButton"_s);
    // The whole report is compared by value, so any partly added payee, raised highest ID or
    // change count would show up here.
    EXPECT_TRUE(bed.report() == before); // no payee, no new highest ID or change count
    EXPECT_FALSE(bed.report().IsModified());
    EXPECT_TRUE(bed.prompter.messages().isEmpty());
}

} // namespace
