/*
 * Tests the dialog that shows a report's own copy of its payer's details, and the payer check run
 * after a report is opened. Each test builds a DialogTestContext and puts a payer into the report
 * with SelectPayerForReport. It then constructs the dialog on the context, drives it through its
 * named child widgets, and reads back the report and the prompter's recorded questions. Child
 * dialogs are scripted in advance through ctx.opener.onOpen, so a button that opens the payer list
 * runs the script and does not wait for a user. The second fixture calls
 * PayerDialogs::checkReportPayer against a payer list file written into the context's payer
 * folder. It checks the message shown and the payer status left in the report.
 */
#include "gui/payers/reportpayerdialog.h"

#include "core/model/reportfile.h"
#include "core/payers/payerdetailsvalues.h"
#include "core/payers/payermessages.h"
#include "core/payers/reportpayer.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payers/payerdialogs.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/filecommands.h"
#include "gui/shell/reportdocument.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/user.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

class ReportPayerDialogTest : public ::testing::Test {
protected:
    // Putting the record into the report sets its modified flag, so the flag is cleared
    // afterwards; later IsModified checks then see only what the dialog itself changed.
    void chooseForReport(const CPayers& record)
    {
        SelectPayerForReport(keyOf(record), record, ctx.report());
        ctx.report().SetModified(false);
    }
    QString field(const ReportPayerDialog& dialog, const char* name) const
    {
        // Object names here are plain ASCII literals, so Latin-1 conversion gives the exact names
        // the dialog's widgets carry.
        return User::text(dialog, QString::fromLatin1(name));
    }
    // The values the dialog shows, in the order of the snapshot, the ABN/WPN without blanks.
    static QStringList shownValues(const ReportPayerDialog& dialog)
    {
        QStringList values;
        // The names are compared as u16string_view because comparing the raw char16_t pointers
        // would compare addresses, not text.
        for (const char16_t* name :
             {u"legalNameEdit", u"abnEdit", u"tradingNameEdit", u"branchEdit", u"address1Edit",
              u"address2Edit", u"suburbEdit", u"stateEdit", u"postcodeEdit", u"countryEdit",
              u"contactNameEdit", u"contactPhoneEdit", u"emailEdit", u"refEdit"})
            values.append(name == std::u16string_view(u"abnEdit")
                              ? User::text(dialog, u"abnEdit"_s).remove(u' ')
                              : User::text(dialog, QString::fromUtf16(name)));
        return values;
    }
    // The snapshot the report carries for the dialog.
    QStringList snapshot() const
    {
        // The report is read through PayerDetailsValues and copied into a QStringList, so the
        // result compares directly with shownValues and with a literal list.
        const auto kept = PayerDetailsValues::fromSnapshot(ctx.document.report()).inSnapshotOrder();
        return QStringList(kept.begin(), kept.end());
    }
    // The payer list dialog, opened from this one, selects the payer for the report.
    void scriptSelection()
    {
        // This must be registered before the click that opens the payer list. The script's return
        // value becomes that dialog's result, here whatever the list dialog set after its select
        // button was clicked.
        ctx.opener.onOpen(DialogKind::PayerList, [](QDialog* child, const DialogContext&) {
            EXPECT_NE(qobject_cast<PayerListDialog*>(child), nullptr);
            User::click(*child, u"selectButton"_s);
            return child->result();
        });
    }

    // gtest builds a fresh fixture for each test, so every test starts with its own empty report,
    // prompter and opener.
    DialogTestContext ctx;
    // Alpha and bravo differ in both name and ABN, so a switch from one to the other shows in both
    // fields.
    const CPayers alpha = payer(u"Alpha Bakery & Co"_s, Abn);
    const CPayers bravo = payer(u"Bravo Transport"_s, OtherAbn);
};

TEST_F(ReportPayerDialogTest, ShowsTheReportsCopyReadOnly)
{
    CPayers record = alpha;
    record.SetAddress2(u"Rear entrance"_s);
    record.SetCountry(u"AUSTRALIA"_s);
    chooseForReport(record);
    ReportPayerDialog dialog(ctx.context);

    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Payer Details"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payer Details for this Report"_s);
    EXPECT_EQ(field(dialog, "legalNameEdit"), u"Alpha Bakery & Co"_s);
    EXPECT_EQ(field(dialog, "abnEdit"), u"51 824 753 556"_s);
    EXPECT_EQ(field(dialog, "refEdit"), u"R-Alp"_s);
    EXPECT_EQ(field(dialog, "branchEdit"), u"001"_s);
    EXPECT_EQ(field(dialog, "address2Edit"), u"Rear entrance"_s);
    EXPECT_EQ(field(dialog, "countryEdit"), u"AUSTRALIA"_s);
    EXPECT_EQ(field(dialog, "contactPhoneEdit"), u"03 9123 4567"_s);
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // A QDateEdit has its own inner QLineEdit; that edit is skipped here because the date is
        // checked by the picker being disabled instead.
        if (qobject_cast<QDateEdit*>(edit->parentWidget()) == nullptr) {
            EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        }
    }
    auto* date = dialog.findChild<QDateEdit*>(u"firstReportDateEdit"_s);
    EXPECT_FALSE(date->isEnabled());
    // The expected date is the first report date the payer helper stores, converted from seconds
    // since the epoch to a date.
    EXPECT_EQ(date->date(), QDateTime::fromSecsSinceEpoch(1609459200).date());
}

TEST_F(ReportPayerDialogTest, WithoutAFirstReportDateThePickerShowsToday)
{
    CPayers record = alpha;
    // Zero is the stored value meaning no first report date.
    record.SetFirstReportDate(0);
    chooseForReport(record);
    ReportPayerDialog dialog(ctx.context);
    EXPECT_EQ(dialog.findChild<QDateEdit*>(u"firstReportDateEdit"_s)->date(), QDate(2020, 7, 15));
}

TEST_F(ReportPayerDialogTest, TheSnapshotIsTakenOnOpeningAndKeptWithTheReport)
{
    chooseForReport(alpha);
    ReportPayerDialog dialog(ctx.context);
    const QStringList expected = {u"Alpha Bakery & Co"_s,
                                  Abn,
                                  u"Alpha Bakery & Co Trading"_s,
                                  u"001"_s,
                                  u"12 Main Street"_s,
                                  QString(),
                                  u"Orrindale"_s,
                                  u"VIC"_s,
                                  u"3000"_s,
                                  QString(),
                                  u"Pat Clerk"_s,
                                  u"03 9123 4567"_s,
                                  u"pay@example.com.au"_s,
                                  u"R-Alp"_s};
    EXPECT_EQ(snapshot(), expected);
    EXPECT_EQ(shownValues(dialog), expected);
    // Indexes 0 and 13 are the first and last of the fourteen values: the legal name and the
    // reference.
    EXPECT_EQ(ctx.report().payerSnapshot()[0], u"Alpha Bakery & Co"_s);
    EXPECT_EQ(ctx.report().payerSnapshot()[13], u"R-Alp"_s);
}

TEST_F(ReportPayerDialogTest, CloseWithoutChangesAsksNothing)
{
    chooseForReport(alpha);
    ReportPayerDialog dialog(ctx.context);
    // Nothing differs from what the dialog showed on opening, so Close rejects at once with no
    // question.
    dialog.findChild<QPushButton*>(u"closeButton"_s)->click();
    EXPECT_TRUE(ctx.prompter.shown().empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(ctx.report().IsModified());
}

TEST_F(ReportPayerDialogTest, SelectingAnotherPayerShowsItAndCloseThenAsks)
{
    // Both payers go into the live list, so the payer list dialog has a row for each.
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    chooseForReport(alpha);
    ReportPayerDialog dialog(ctx.context);
    // The dialog is shown so that isVisible can later tell whether a click closed it.
    dialog.show();

    // In the payer list the user ticks Bravo and selects it.
    ctx.opener.onOpen(DialogKind::PayerList, [&](QDialog* child, const DialogContext&) {
        EXPECT_NE(qobject_cast<PayerListDialog*>(child), nullptr);
        SortListModel* rows = User::find<SortListView>(*child, u"payerListView"_s)->listModel();
        // Only the report's current payer starts ticked; bravo's row is ticked as well before
        // Select is clicked.
        for (int row = 0; row < rows->rowCount(); ++row) {
            EXPECT_EQ(rows->isTicked(row), rows->key(row).toString() == keyOf(alpha));
            if (rows->key(row).toString() == keyOf(bravo))
                rows->setTicked(row, true);
        }
        User::click(*child, u"selectButton"_s);
        return child->result();
    });
    // Selecting updates the shown fields and the report's payer key at once, and the dialog stays
    // open.
    dialog.findChild<QPushButton*>(u"selectButton"_s)->click();
    EXPECT_EQ(field(dialog, "legalNameEdit"), u"Bravo Transport"_s);
    EXPECT_EQ(field(dialog, "abnEdit"), u"53 004 085 616"_s);
    EXPECT_EQ(ctx.report().GetPayerKey(), keyOf(bravo));
    EXPECT_TRUE(dialog.isVisible());

    // The fields no longer match what the dialog first showed.
    ctx.prompter.answerNext(Prompter::Answer::Cancel);
    dialog.findChild<QPushButton*>(u"closeButton"_s)->click();
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::PayerDetailsNotUpdated});
    EXPECT_EQ(ctx.prompter.shown()[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_TRUE(dialog.isVisible());

    // Yes writes what the dialog shows into the report's copy: a name changed behind the
    // dialog is overwritten.
    ctx.report().SetPayerName(u"Changed elsewhere"_s);
    ctx.report().SetModified(false);
    ctx.prompter.answerNext(Prompter::Answer::Yes);
    User::click(dialog, u"closeButton"_s);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ctx.report().IsModified());
    EXPECT_EQ(snapshot()[0], u"Bravo Transport"_s);
    EXPECT_EQ(ctx.report().GetPayerName(), u"Bravo Transport"_s);
}

TEST_F(ReportPayerDialogTest, AnsweringNoClosesWithTheSelectedPayerKept)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    // The dialog opens on an empty report, so the snapshot it takes on opening is empty.
    ReportPayerDialog dialog(ctx.context); // no payer yet
    dialog.show();
    ctx.report().SetPayerKey(keyOf(bravo)); // the list ticks it
    scriptSelection();
    User::click(dialog, u"selectButton"_s);
    EXPECT_EQ(ctx.report().GetPayerName(), u"Bravo Transport"_s); // selected
    // No leaves the report's copy as it stands: what the dialog shows is not written back.
    ctx.report().SetPayerName(u"Changed elsewhere"_s);
    ctx.prompter.answerNext(Prompter::Answer::No);
    User::click(dialog, u"closeButton"_s);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::PayerDetailsNotUpdated});
    // The snapshot stays as it was taken on opening, empty here, because No writes nothing back.
    EXPECT_EQ(snapshot()[0], QString()); // not taken again
    EXPECT_EQ(ctx.report().GetPayerName(), u"Changed elsewhere"_s);
}

TEST_F(ReportPayerDialogTest, UpdateTakesANewSnapshotAndCloses)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ReportPayerDialog dialog(ctx.context);
    ctx.report().SetPayerKey(keyOf(alpha));
    scriptSelection();
    User::click(dialog, u"selectButton"_s);
    // Update asks nothing even though the selection changed, and it replaces the snapshot with the
    // selected payer.
    dialog.findChild<QPushButton*>(u"updateButton"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ctx.prompter.shown().empty());
    EXPECT_EQ(snapshot()[0], u"Alpha Bakery & Co"_s);
    EXPECT_EQ(snapshot()[1], Abn);
}

TEST_F(ReportPayerDialogTest, ButtonsCarryTheirTooltipsAndHelpOpensTheHelpPage)
{
    ReportPayerDialog dialog(ctx.context);
    const std::pair<const char*, QString> tips[] = {
        {"selectButton", u"Click here to view the PayerList"_s},
        {"helpButton", u"Click to open this screen's page of the user guide"_s},
        {"closeButton", u"Click to close this dialog without saving any changes"_s},
        {"updateButton", u"Click to close this dialog and save any changes"_s},
    };
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(dialog.findChild<QPushButton*>(QString::fromLatin1(name))->toolTip(), tip);
    dialog.findChild<QPushButton*>(u"helpButton"_s)->click();
    // The help service records each topic it is asked for; one click gives exactly one topic.
    EXPECT_EQ(ctx.help->topics(), QStringList{u"report-payer"_s});
}

// The check after a report is opened.
class ReportPayerCheckTest : public ::testing::Test {
protected:
    DialogTestContext ctx;
    // The shared list given to each checkReportPayer call; it is built fresh per test.
    SharedPayerList payers;
    const CPayers alpha = payer(u"Alpha Bakery"_s, Abn);
};

TEST_F(ReportPayerCheckTest, APayerRemovedFromTheListIsReportedAndBlocksGeneration)
{
    // The live list holds only another payer, so the check cannot find alpha's key.
    writeLiveList(ctx.payerFolder(), {payer(u"Someone Else"_s, OtherAbn)});
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PayerDialogs::checkReportPayer(ctx.context, payers);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::PayerNotInList});
    EXPECT_EQ(ctx.prompter.shown()[0].icon, Prompter::Icon::Information);
    // A payer missing from the list leaves status 2; a later selection sets it back to 0.
    EXPECT_EQ(ctx.report().GetPayerStatus(), 2);

    // Selecting any payer for the report clears it.
    const auto list =
        ctx.extensions.dialogs.create(DialogKind::PayerList, ctx.context, nullptr, {});
    User::click(*list, u"selectButton"_s);
    EXPECT_EQ(ctx.report().GetPayerStatus(), 0);
    EXPECT_EQ(ctx.report().GetPayerName(), u"Someone Else"_s);
}

TEST_F(ReportPayerCheckTest, AChangedAbnIsTakenIntoTheReportAndNothingElse)
{
    CPayers edited = alpha;
    edited.SetAbn(OtherAbn);
    edited.SetContactName(u"New Contact"_s);
    PayerList list;
    // The edited record keeps alpha's original key, so the check finds it by key and compares the
    // details.
    list.insertOrReplace(keyOf(alpha), edited); // still under the key it was added with
    // The list file is written here with PayerListFile directly, so the entry's key is the one
    // chosen above and not one taken from the edited record.
    QFile file(PayerListFile::livePath(ctx.payerFolder()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PayerListFile::write(list));
    file.close();
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PayerDialogs::checkReportPayer(ctx.context, payers);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::PayerAbnChanged});
    EXPECT_EQ(ctx.report().GetPayerAbn(), OtherAbn);
    // The changed contact name is not taken: only the ABN is copied into the report.
    EXPECT_EQ(ctx.report().GetPayerContactName(), u"Pat Clerk"_s);
    EXPECT_EQ(ctx.report().GetPayerStatus(), 0);
}

TEST_F(ReportPayerCheckTest, AReportWithoutAPayerOpensSilently)
{
    // The report has no payer, so the check shows nothing and the status stays 0.
    PayerDialogs::checkReportPayer(ctx.context, payers);
    EXPECT_TRUE(ctx.prompter.shown().empty());
    EXPECT_EQ(ctx.report().GetPayerStatus(), 0);
}

TEST_F(ReportPayerCheckTest, OpeningAReportFromTheRecentFilesRunsTheCheck)
{
    // The program's own plug-in, run by the File commands as they are wired in the program.
    ASSERT_TRUE(ctx.extensions.reportPayerCheck);
    // An empty live list means alpha, saved in the report, is not in it.
    writeLiveList(ctx.payerFolder(), {});
    // The report is built and saved separately, so the payer reaches the context's report only
    // through the open.
    Report saved;
    SelectPayerForReport(keyOf(alpha), alpha, saved);
    const QString path = ctx.path(u"alpha.tfnr"_s);
    ASSERT_TRUE(ReportFile::save(saved, path).ok());

    // FileCommands is given the plug-in from the context's extensions, as MainWindow receives it
    // in the workflow tests.
    FileCommands files(ctx.context, ctx.document, ctx.extensions.reportPayerCheck);
    files.openRecent(path);
    EXPECT_EQ(ctx.report().GetPayerName(), u"Alpha Bakery"_s);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::PayerNotInList});
    EXPECT_EQ(ctx.report().GetPayerStatus(), 2);
}

} // namespace
