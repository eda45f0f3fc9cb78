/*
 * Tests LodgementFileCommands through the MainWindow's File menu actions: verifying a TFNDEC file
 * and opening one as a new report. The fixture loads the sample report, generates its lodgement
 * bytes with a fixed generation time, and sets the shell clock after the signing dates. write
 * saves bytes, changed or not, as TFNDEC.N01 in the shell's folder. verifyListing triggers the
 * verify action and uses a scripted dialog opener to read the problem dialog's count and rows.
 */
#include "gui/lodgement/lodgementfilecommands.h"

#include "core/lodgement/lodgementreader.h"
#include "core/model/reportfile.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/lodgement/verifylodgementdialog.h"
#include "gui/shell/mainwindow.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"
#include "reference/lodgementgenerator.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LodgementFileCommandsTest : public ::testing::Test {
protected:
    LodgementFileCommandsTest()
    {
        auto sample = ReportFile::load(QStringLiteral(PARVANE_SOURCE_DIR "/samples/sample.tfnr"));
        // A fixed generation time makes the bytes the same on every run.
        bytes = LodgementGenerator::generate(*sample, QDateTime(QDate(2024, 11, 23), QTime(10, 15)))
                    ->bytes();
        // The sample's declarations were signed in 2024: a date signed may not be in the future.
        shell.clock.set(QDateTime(QDate(2024, 12, 2), QTime(9, 0)));
    }

    QString write(const QByteArray& data)
    {
        QFile file(shell.path(u"TFNDEC.N01"_s));
        // EXPECT rather than ASSERT because the helper returns a value; it checks both the open
        // and the full write.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
        return file.fileName();
    }

    // Verifies the file through the File menu; gives the problem list's count line and its
    // rows (record and field), last record first.
    QString verifyListing(QStringList* rows = nullptr)
    {
        shell.prompter.nextFileName(write(bytes));
        QString count;
        // The lambda handles the next VerifyLodgement dialog: it reads the count label, sorts the
        // problem list and collects its rows, then returns Rejected as if the user had closed it.
        shell.opener.onOpen(DialogKind::VerifyLodgement,
                            [&](QDialog* dialog, const DialogContext&) {
                                EXPECT_NE(qobject_cast<VerifyLodgementDialog*>(dialog), nullptr);
                                count = User::text<QLabel>(*dialog, u"countLabel"_s);
                                auto* list = User::find<SortListView>(*dialog, u"problemList"_s);
                                SortListModel* model = list->listModel();
                                // Sorting column 0 descending puts the last record first.
                                list->sortBy(0, false);
                                for (int row = 0; rows && row < model->rowCount(); ++row)
                                    *rows << model->text(row, 0) + u' ' + model->text(row, 2) +
                                                 u' ' + model->text(row, 3);
                                return int(QDialog::Rejected);
                            });
        window.findChild<QAction*>(u"verifyLodgementAction"_s)->trigger();
        // Fails if the script never ran, that is, if no problem dialog opened.
        EXPECT_TRUE(shell.opener.allScriptsUsed());
        return count;
    }

    TestShell shell;
    // Members are built in declaration order, so shell exists before files, and commands receives
    // an already built files.
    FileCommands files{shell.context, shell.document, {}};
    LodgementFileCommands commands{shell.context, shell.document, files,
                                   shell.extensions.reportPayerCheck};
    MainWindow window{shell.context, shell.document, {}};
    QByteArray bytes;
};

// A clean, a missing and a cancelled file each open no list.
TEST_F(LodgementFileCommandsTest, OnlyProblemsOpenTheList)
{
    QAction* verify = window.findChild<QAction*>(u"verifyLodgementAction"_s);
    shell.prompter.nextFileName(write(bytes));
    verify->trigger();
    // The sample's 7 payees plus six other records give 13 records.
    EXPECT_EQ(shell.prompter.lastMessage(),
              LodgementFileCommands::cleanMessage(u"TFNDEC.N01"_s, 13));
    EXPECT_EQ(shell.prompter.fileRequests().back().startFolder, shell.session.lodgementFolder());
    shell.prompter.nextFileName(shell.path(u"missing.N01"_s));
    verify->trigger();
    EXPECT_EQ(shell.prompter.lastMessage(), u"The lodgement file cannot be opened."_s);
    shell.prompter.nextFileName(QString());
    verify->trigger();
    // Only the clean and the cannot-open messages were shown; cancelling the file request adds
    // none, and no problem list ever opens.
    EXPECT_EQ(shell.prompter.messages().size(), 2);
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::VerifyLodgement), 0);
}

TEST_F(LodgementFileCommandsTest, ProblemsAreListedSortablyWithTheirCount)
{
    // Each offset is the record index times 996 plus a position inside that record, so record 8
    // starts at 7 × 996.
    bytes.replace(7 * 996 + 15, 1, "9");  // record 8: TFN check digit
    bytes.replace(5 * 996 + 295, 1, "X"); // record 6: residency
    bytes.replace(12 * 996 + 20, 1, "9"); // record 13: the count
    QStringList rows;
    EXPECT_EQ(verifyListing(&rows), u"3 problems in 13 records of TFNDEC.N01."_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], u"13 Number of records 14-21"_s);
    EXPECT_TRUE(rows[1].startsWith(u"8 TFN "_s));
    EXPECT_TRUE(rows[2].startsWith(u"6 Residency "_s));
}

TEST_F(LodgementFileCommandsTest, DatesSignedAreJudgedByTheProgramsClock)
{
    // With the clock set to 2020, the 2024 signing dates lie in the future.
    shell.clock.set(QDateTime(QDate(2020, 7, 15), QTime(10, 0)));
    EXPECT_EQ(verifyListing(), u"7 problems in 13 records of TFNDEC.N01."_s);
}

TEST_F(LodgementFileCommandsTest, OpenedReportIsUntitledUnsavedAndItsPayerChecked)
{
    shell.prompter.nextFileName(write(bytes));
    // Rebuilds the report from the lodgement file's bytes.
    commands.open();
    const Report& report = shell.report();
    EXPECT_EQ(report.PayeeCount(), 7);
    EXPECT_EQ(report.GetPayerKey(), u"39410843405001"_s);
    // The rebuilt report has no path, is untitled and is marked modified, so it must be saved
    // under a new name.
    EXPECT_TRUE(shell.document.path().isEmpty());
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
    EXPECT_TRUE(report.IsModified());
    // The test's payer list does not have this payer.
    EXPECT_EQ(report.GetPayerStatus(), 2);
    const QStringList messages = shell.prompter.messages();
    // The payer warning comes first, then the rebuild summary.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(u"This Payer in this Report is not in the current"_s));
    EXPECT_TRUE(messages[1].startsWith(u"The report was rebuilt from TFNDEC.N01 with 7 payees."_s));
    EXPECT_TRUE(messages[1].contains(u"numbered 1 to 7"_s));
}

TEST_F(LodgementFileCommandsTest, OpenKeepsTheReportWhenCancelledOrUnreadable)
{
    QAction* open = window.findChild<QAction*>(u"openLodgementAction"_s);
    shell.report().SetPayerName(u"Keep Me"_s);
    shell.report().MarkModified();
    // Cancel to the unsaved-changes question ends the command before any file is asked for.
    shell.prompter.answerNext(Prompter::Answer::Cancel);
    open->trigger();
    EXPECT_EQ(shell.prompter.lastMessage(), FileCommands::unsavedChangesQuestion());

    // No lets the command go on to the file request; the unreadable file is then refused and the
    // report keeps its changes.
    shell.prompter.answerNext(Prompter::Answer::No);
    shell.prompter.nextFileName(write("not a lodgement file"));
    open->trigger();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(LodgementReader::NotALodgementFileMessage));
    EXPECT_TRUE(shell.prompter.lastMessage().contains(u"record 1"_s));
    EXPECT_EQ(shell.report().GetPayerName(), u"Keep Me"_s);
}

} // namespace
