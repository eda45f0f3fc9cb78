/*
 * Tests GenerateFilesDialog as the program's registry builds it. The ATO File button checks the
 * report's payer, email and payees, shows a count message, asks where to save TFNDEC.N01, writes
 * records of 996 bytes and keeps a summary. The Summary button saves that summary only after this
 * run has written a lodgement file, and even a dialog opened later can still save it. The tests
 * also cover cancelling the save or the progress dialogs, unwritable folders, the hidden media
 * form button and help. makeReady fills a report with a payer, a supplier, a fortnight and
 * numbered payees before the dialog is opened.
 */
#include "gui/lodgement/generatefilesdialog.h"

#include "core/lodgement/lodgementmessages.h"
#include "core/payers/reportpayer.h"
#include "gui/lodgement/lodgementcommands.h"
#include "gui/lodgement/lodgementrun.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/unwritablefolder.h"
#include "gui/support/user.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// A report ready for lodgement: payer, supplier, fortnight and the given number of payees.
void makeReady(Report& report, int payees)
{
    const CPayers record = payer(u"Alpha Bakery"_s);
    SelectPayerForReport(keyOf(record), record, report);
    report.SetSupplierName(u"Orrindale Payroll"_s);
    report.SetSupplierAbn(OtherAbn);
    report.SetSupplierContactName(u"Pat Clerk"_s);
    report.SetSupplierEmail(u"lodge@example.com.au"_s);
    report.SetEndDate(u"10/07/2020"_s);
    // Payee IDs are twice the loop index (2, 4, 6, …), which is why later tests look up payees 2
    // and 4.
    for (int id = 1; id <= payees; ++id) {
        CCards payee;
        payee.SetPayeeId(id * 2);
        payee.SetTfn(u"123456782"_s);
        payee.SetSurname(u"Payee%1"_s.arg(id));
        payee.SetFirstName(u"Sam"_s);
        payee.SetDobDay(u"01"_s);
        payee.SetDobMonth(u"02"_s);
        payee.SetDobYear(u"1990"_s);
        payee.SetSignedDay(u"03"_s);
        payee.SetSignedMonth(u"07"_s);
        payee.SetSignedYear(u"2020"_s);
        payee.SetResidency(u"An Australian resident for tax purposes"_s);
        payee.SetBasisOfPayment(u"Full-time employment"_s);
        payee.SetChecked(u"Yes"_s);
        report.PutPayee(payee);
    }
}

class GenerateFilesTest : public ::testing::Test {
protected:
    // Built from the program's registry: each dialog of the run shares its LodgementRun.
    std::unique_ptr<GenerateFilesDialog> openDialog()
    {
        // The registry returns a plain QDialog; qobject_cast recovers the concrete type, and
        // release hands ownership to the returned pointer.
        std::unique_ptr<QDialog> dialog =
            ctx.extensions.dialogs.create(DialogKind::GenerateFiles, ctx.context, nullptr, {});
        return std::unique_ptr<GenerateFilesDialog>(
            qobject_cast<GenerateFilesDialog*>(dialog.release()));
    }
    static void click(const GenerateFilesDialog& dialog, const char* name)
    {
        User::click(dialog, QString::fromLatin1(name));
    }
    // The full path of TFNDEC.N01 inside the context's lodgement folder, where the tests save and
    // check the file.
    QString lodgementPath() const { return QDir(ctx.lodgementFolder()).filePath(u"TFNDEC.N01"_s); }

    // The derived count is the file size divided by 996, printed with six decimals. Three payees
    // give 9 records of 996 bytes, which prints as 9.000000.
    static QString countMessage(int payees, const QString& derived)
    {
        return u"Summary of File: \r\n\r\nTotal Payees Count = "_s + QString::number(payees) +
               u"\r\n\r\nDerived Total Count = "_s + derived +
               u"\r\n\r\nThe Derived Total Count is the size of the \nfile divided by 996. This "
               u"should be exactly \n6 more than the Total Payees Count."_s;
    }

    DialogTestContext ctx;
};

TEST_F(GenerateFilesTest, TheDialogOffersTwoFilesAndHidesTheMediaForm)
{
    const auto dialog = openDialog();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Generate Files"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(), u"Generate Files"_s);
    const std::tuple<const char*, QString, QString> buttons[] = {
        {"atoFileButton", u"ATO File"_s,
         u"Click here to Generate the TFNDEC.N01 file that you send/upload to the ATO"_s},
        {"summaryButton", u"Summary of \nATO File"_s,
         u"Click here to Generate a Summary.txt of all the data in the TFNDEC.N01 file"_s},
        {"helpButton", u"Help"_s, u"Click to open this screen's page of the user guide"_s},
        {"closeButton", u"Close"_s, u"Click to close this dialog"_s},
    };
    for (const auto& [name, text, tip] : buttons) {
        const QPushButton* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text);
        EXPECT_EQ(button->toolTip(), tip);
        EXPECT_TRUE(button->isVisible());
    }
    // The media form button exists with its text but is neither shown nor enabled.
    const auto* mediaForm = User::find<QPushButton>(*dialog, u"mediaFormButton"_s);
    EXPECT_EQ(mediaForm->text(), u"ATO Media Form"_s);
    EXPECT_FALSE(mediaForm->isVisible());
    EXPECT_FALSE(mediaForm->isEnabled());
}

TEST_F(GenerateFilesTest, ThreePayeesGiveTheCountMessageAndTheFile)
{
    makeReady(ctx.report(), 3);
    ctx.report().SetModified(false);
    const auto dialog = openDialog();
    // Queues the path the prompter gives for the next save request.
    ctx.prompter.nextFileName(lodgementPath());
    click(*dialog, "atoFileButton");

    // The count message comes first, then the saved message.
    ASSERT_EQ(ctx.prompter.shown().size(), 2u);
    EXPECT_EQ(ctx.prompter.shown()[0].text, countMessage(3, u"9.000000"_s));
    EXPECT_EQ(ctx.prompter.shown()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(ctx.prompter.shown()[1].text, u"TFNDEC lodgement file saved."_s);

    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = ctx.prompter.fileRequests()[0];
    EXPECT_EQ(request.filter, u"TFNDEC Files (*.N01);;TFNDEC Files (*.N02);;TFNDEC Files "
                              u"(*.N03);;All Files (*.*)"_s);
    EXPECT_EQ(request.proposedName, u"TFNDEC"_s);
    EXPECT_EQ(request.defaultSuffix, u"N01"_s);
    EXPECT_EQ(request.startFolder, ctx.lodgementFolder());
    EXPECT_TRUE(request.confirmOverwrite);

    QFile written(lodgementPath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Three payees plus six other records give 9 × 996 = 8964 bytes.
    EXPECT_EQ(written.size(), 9 * 996);
    const QString summary = ctx.report().GetLastSummary();
    EXPECT_TRUE(summary.startsWith(u"Summary of TFNDEC Report.\r\n\r\nFile Name = "_s +
                                   QDir::toNativeSeparators(lodgementPath()) +
                                   u"\r\n\r\nFile Generated = 15/07/2020 10:00\r\n\r\n"_s))
        << summary.left(200).toStdString();
    // The summary ends with the payee count.
    EXPECT_TRUE(summary.endsWith(u"\r\nNumber of Payees = \t3"_s));
}

TEST_F(GenerateFilesTest, CancellingTheSaveDialogLeavesNoSummaryToPrint)
{
    makeReady(ctx.report(), 1);
    const auto dialog = openDialog();
    // An empty name cancels the save request, so no file is written and no summary is kept.
    ctx.prompter.nextFileName(QString());
    click(*dialog, "atoFileButton");
    EXPECT_TRUE(ctx.report().GetLastSummary().isEmpty());
    EXPECT_TRUE(QDir(ctx.lodgementFolder()).isEmpty());

    // forget clears the recorded messages and requests, so only the Summary button's output is
    // checked below.
    ctx.prompter.forget();
    click(*dialog, "summaryButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::NoSummary});
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());
}

TEST_F(GenerateFilesTest, AnEmailWithoutAnAtSignStopsBeforeAnyCount)
{
    makeReady(ctx.report(), 2);
    // Without an at sign the run stops before the count message and before any save request.
    ctx.report().SetPayerEmail(u"pay.example.com.au"_s);
    const auto dialog = openDialog();
    click(*dialog, "atoFileButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::PayerEmailMissing});
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());

    // Any text with an at sign passes this test.
    ctx.prompter.forget();
    ctx.report().SetPayerEmail(u"@"_s);
    ctx.prompter.nextFileName(QString());
    click(*dialog, "atoFileButton");
    // Two payees give 2 + 6 = 8 records; the empty file name then cancels the save.
    EXPECT_EQ(ctx.prompter.messages(), QStringList{countMessage(2, u"8.000000"_s)});
}

TEST_F(GenerateFilesTest, ASizeProblemWarnsButTheFileCanStillBeSaved)
{
    makeReady(ctx.report(), 1);
    // Payee 2 is the first payee made by makeReady.
    CCards odd = *ctx.report().FindPayee(2);
    // A two-character year shortens that payee's record by 2 bytes: 7 × 996 − 2 = 6970, and 6970 /
    // 996 prints as 6.997992. The warning comes before the count, and the file is still saved.
    odd.SetDobYear(u"90"_s); // two characters short
    ctx.report().PutPayee(odd);
    const auto dialog = openDialog();
    ctx.prompter.nextFileName(lodgementPath());
    click(*dialog, "atoFileButton");
    EXPECT_EQ(ctx.prompter.messages(),
              (QStringList{LodgementMessages::SizeProblem, countMessage(1, u"6.997992"_s),
                           LodgementMessages::LodgementSaved}));
    EXPECT_EQ(QFileInfo(lodgementPath()).size(), 7 * 996 - 2);
}

TEST_F(GenerateFilesTest, APayerMissingFromThePayerListIsRefusedFirst)
{
    makeReady(ctx.report(), 1);
    // The email is cleared as well, yet only the payer-list message appears, so the payer check
    // runs before the email check.
    ctx.report().SetPayerStatus(2);
    ctx.report().SetPayerEmail(QString());
    const auto dialog = openDialog();
    click(*dialog, "atoFileButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::PayerNotInList});
}

TEST_F(GenerateFilesTest, APayeeWithAnUnknownResidencyStopsTheRun)
{
    makeReady(ctx.report(), 2);
    // Payee 4 is the second payee made by makeReady.
    CCards odd = *ctx.report().FindPayee(4);
    odd.SetResidency(u"Martian"_s);
    ctx.report().PutPayee(odd);
    const auto dialog = openDialog();
    click(*dialog, "atoFileButton");
    // The unknown residency stops the run before the save request.
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::PayeeResidencyUnknown});
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());
}

TEST_F(GenerateFilesTest, TheSummaryIsSavedAfterTheFileEvenFromADialogOpenedLater)
{
    makeReady(ctx.report(), 2);
    // This dialog is destroyed at once and leaves the shared run as it was.
    openDialog(); // an earlier visit to the step changes nothing
    {
        // The inner scope destroys the dialog that wrote the file, so the later dialog can learn
        // of the file only through the shared run.
        const auto dialog = openDialog();
        ctx.prompter.nextFileName(lodgementPath());
        click(*dialog, "atoFileButton");
    }
    ctx.prompter.forget();
    const auto later = openDialog();
    const QString summaryPath = QDir(ctx.lodgementFolder()).filePath(u"TFNDECSummary.txt"_s);
    ctx.prompter.nextFileName(summaryPath);
    click(*later, "summaryButton");

    EXPECT_EQ(ctx.prompter.messages(), QStringList{u"Summary file saved."_s});
    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = ctx.prompter.fileRequests()[0];
    EXPECT_EQ(request.filter, u"TFNDEC Summary Files (*.txt);;All Files (*.*)"_s);
    EXPECT_EQ(request.proposedName, u"TFNDECSummary"_s);
    EXPECT_EQ(request.defaultSuffix, u"txt"_s);
    EXPECT_EQ(request.startFolder, ctx.lodgementFolder());
    QFile saved(summaryPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file holds exactly the report's last summary, encoded as UTF-8.
    EXPECT_EQ(saved.readAll(), ctx.report().GetLastSummary().toUtf8());
}

TEST_F(GenerateFilesTest, AnAbandonedRunForgetsTheFileOfTheRunBefore)
{
    makeReady(ctx.report(), 1);
    const auto dialog = openDialog();
    ctx.prompter.nextFileName(lodgementPath());
    click(*dialog, "atoFileButton");
    // Cancelling the second run's save makes the run forget the file from the first run, so the
    // summary is refused.
    ctx.prompter.nextFileName(QString());
    click(*dialog, "atoFileButton");
    ctx.prompter.forget();
    click(*dialog, "summaryButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::NoSummary});
}

TEST_F(GenerateFilesTest, AReopenedReportsSummaryWaitsForANewFile)
{
    // The summary came with the report file; this run has written no lodgement file.
    makeReady(ctx.report(), 1);
    // A summary that came with the report does not count; the Summary button needs a file written
    // in this run.
    ctx.report().SetLastSummary(u"Summary of TFNDEC Report.\r\n\r\nFile Name = old"_s);
    const auto dialog = openDialog();
    click(*dialog, "summaryButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::NoSummary});
}

TEST_F(GenerateFilesTest, AnUnwritableFolderGivesSorry1AndNoFile)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    UnwritableFolder locked;
    // The superuser's fallback folder refuses files for another reason than permissions.
    if (!locked.deniesByPermissions())
        GTEST_SKIP() << "no folder here denies access by its permissions";
    makeReady(ctx.report(), 1);
    const auto dialog = openDialog();
    const QString path = locked.filePath(u"TFNDEC.N01"_s);
    ctx.prompter.nextFileName(path);
    click(*dialog, "atoFileButton");
    EXPECT_EQ(ctx.prompter.lastMessage(), LodgementMessages::AccessDenied);
    // The literal text is checked too, not just the shared constant.
    EXPECT_EQ(ctx.prompter.lastMessage(),
              u"Sorry1 - you do not seem to have write access to this \nfolder, please try a "
              u"different location."_s);
    EXPECT_FALSE(QFile::exists(path));
    // The summary already names the file; it cannot be saved, as no file was written.
    EXPECT_TRUE(ctx.report().GetLastSummary().contains(QDir::toNativeSeparators(path)));
    // The Summary button refuses even though the summary names the path.
    ctx.prompter.forget();
    click(*dialog, "summaryButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::NoSummary});
}

TEST_F(GenerateFilesTest, HelpOpensTheHelpPage)
{
    const auto dialog = openDialog();
    click(*dialog, "helpButton");
    // Help asks for the "generate-files" topic only.
    EXPECT_EQ(ctx.help->topics(), QStringList{u"generate-files"_s});
}

// Cancel in either progress dialog of the ATO File step (false: building, true: writing):
// nothing is written, the last summary and any earlier file stay, and the summary cannot be saved.
class GenerateFilesCancel : public GenerateFilesTest, public testing::WithParamInterface<bool> {};

TEST_P(GenerateFilesCancel, ChangesNothing)
{
    makeReady(ctx.report(), 3);
    const QString oldSummary = u"Summary of TFNDEC Report.\r\n\r\nFile Name = earlier"_s;
    // An old summary and an earlier file on disk let the test check that both survive the cancel.
    ctx.report().SetLastSummary(oldSummary);
    ctx.report().SetModified(false);
    {
        QFile earlier(lodgementPath());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier lodgement");
    }
    const auto dialog = openDialog();
    ctx.prompter.nextFileName(lodgementPath());
    const bool writing = GetParam();
    // The opener cancels the progress dialog with this label: PreparingLabel while building,
    // WritingLabel while writing.
    ctx.opener.cancelProgress(writing ? LodgementCommands::WritingLabel
                                      : LodgementCommands::PreparingLabel);
    click(*dialog, "atoFileButton");

    // Cancelling while writing comes after the count message and the save request; cancelling
    // while building comes before both.
    EXPECT_EQ(ctx.prompter.messages(),
              writing ? QStringList{countMessage(3, u"9.000000"_s)} : QStringList());
    EXPECT_EQ(ctx.prompter.fileRequests().size(), writing ? 1u : 0u);
    EXPECT_EQ(ctx.report().GetLastSummary(), oldSummary);
    EXPECT_FALSE(ctx.report().IsModified());
    QFile earlier(lodgementPath());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier lodgement");
    // The earlier file is the only file left, and its bytes are unchanged.
    EXPECT_EQ(QDir(ctx.lodgementFolder()).entryList(QDir::Files), QStringList{u"TFNDEC.N01"_s});

    ctx.prompter.forget();
    click(*dialog, "summaryButton");
    EXPECT_EQ(ctx.prompter.messages(), QStringList{LodgementMessages::NoSummary});
}

// testing::Bool runs ChangesNothing once with false and once with true.
INSTANTIATE_TEST_SUITE_P(BuildingOrWriting, GenerateFilesCancel, testing::Bool());

} // namespace
