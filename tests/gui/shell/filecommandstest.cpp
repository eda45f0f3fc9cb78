/*
 * Tests FileCommands, which saves, opens and replaces the shell's report and decides whether a
 * window may close. TestShell supplies the context, document, prompter, session folders and the
 * store of recent files. Prompter answers and file names are queued with answerNext and
 * nextFileName before the command that asks for them, and an empty file name acts as a cancel. The
 * constructor's payer check callback only counts calls here, so tests see whether a successful
 * open ran it. The last two tests cover a file locked by another running copy and a file changed
 * on disk after it was opened.
 */
#include "gui/shell/filecommands.h"

#include "core/io/filelock.h"
#include "core/model/reportfile.h"
#include "core/model/reportmessages.h"
#include "gui/support/testshell.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = Prompter::Answer;

namespace {

class FileCommandsTest : public ::testing::Test {
protected:
    // The callback only counts its calls. files is declared after shell and payerChecks, so both
    // exist when files is built, since members are built in declaration order.
    FileCommandsTest()
        : files(shell.context, shell.document, [this](const DialogContext&) { ++payerChecks; })
    {
    }

    // Saves a fresh Report holding only a payer name. EXPECT records a failed save, but the path
    // is still returned so the test goes on.
    QString writeReport(const QString& name, const QString& payer)
    {
        Report report;
        report.SetPayerName(payer);
        const QString path = shell.path(name);
        EXPECT_TRUE(ReportFile::save(report, path).ok());
        return path;
    }

    TestShell shell;
    int payerChecks = 0;
    FileCommands files;
};

TEST_F(FileCommandsTest, SaveAsWritesTheFileRemembersItAndAsksNothingNext)
{
    shell.report().SetPayerName(u"Acme Pty Ltd"_s);
    shell.report().MarkModified();
    const QString path = shell.path(u"acme.tfnr"_s);
    shell.prompter.nextFileName(path);
    ASSERT_TRUE(files.saveAs());

    const auto& request = shell.prompter.fileRequests().back();
    EXPECT_EQ(request.filter, u"Parvane Files (*.tfnr)"_s);
    EXPECT_EQ(request.defaultSuffix, u"tfnr"_s);
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.startFolder, shell.session.reportFolder());
    // An untitled report proposes no file name.
    EXPECT_TRUE(request.proposedName.isEmpty());

    EXPECT_FALSE(shell.report().IsModified());
    EXPECT_EQ(shell.document.path(), path);
    EXPECT_EQ(shell.document.title(), u"acme.tfnr"_s);
    EXPECT_EQ(shell.store.recentFiles(), QStringList{path});
    auto read = ReportFile::load(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->GetPayerName(), u"Acme Pty Ltd"_s);

    // Save now writes to the same file without asking.
    shell.report().SetPayerName(u"Acme Holdings"_s);
    ASSERT_TRUE(files.save());
    // Still one file request: Save on a report with a path writes without asking.
    EXPECT_EQ(shell.prompter.fileRequests().size(), 1u);
    EXPECT_EQ(ReportFile::load(path)->GetPayerName(), u"Acme Holdings"_s);

    // Save As proposes the current file name.
    shell.prompter.nextFileName(QString());
    // Cancelling Save As returns false, but the request still shows the current file name
    // proposed.
    EXPECT_FALSE(files.saveAs());
    EXPECT_EQ(shell.prompter.fileRequests().back().proposedName, u"acme.tfnr"_s);
}

TEST_F(FileCommandsTest, SaveOfAnUntitledReportAsksForANameWithNoneProposed)
{
    shell.prompter.nextFileName(QString()); // the user cancels
    EXPECT_FALSE(files.save());
    EXPECT_EQ(shell.prompter.fileRequests().back().title, u"Save As"_s);
    EXPECT_TRUE(shell.prompter.fileRequests().back().proposedName.isEmpty());
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsTheReportModified)
{
    shell.report().MarkModified();
    // The folder does not exist, so writing fails.
    shell.prompter.nextFileName(shell.path(u"no such folder/report.tfnr"_s));
    EXPECT_FALSE(files.saveAs());
    EXPECT_TRUE(shell.report().IsModified());
    EXPECT_TRUE(shell.prompter.lastMessage().endsWith(u"could not be saved."_s));
    // A failed save does not adopt the chosen path.
    EXPECT_TRUE(shell.document.path().isEmpty());
}

TEST_F(FileCommandsTest, NewOnAModifiedReportAsksAndCancelKeepsIt)
{
    shell.report().SetPayerName(u"Keep Me"_s);
    shell.report().MarkModified();
    shell.prompter.answerNext(Answer::Cancel);
    files.newReport();
    EXPECT_EQ(shell.prompter.lastMessage(), FileCommands::unsavedChangesQuestion());
    EXPECT_EQ(shell.prompter.shown().back().buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_EQ(shell.report().GetPayerName(), u"Keep Me"_s);
    EXPECT_TRUE(shell.report().IsModified());
}

TEST_F(FileCommandsTest, NewAnsweredNoDiscardsTheChanges)
{
    shell.report().SetPayerName(u"Discard Me"_s);
    shell.report().MarkModified();
    shell.prompter.answerNext(Answer::No);
    files.newReport();
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());
    // No resets the report, its modified flag and the title.
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
}

TEST_F(FileCommandsTest, NewAnsweredYesSavesFirst)
{
    shell.report().SetPayerName(u"Save Me"_s);
    shell.report().MarkModified();
    const QString path = shell.path(u"saved.tfnr"_s);
    shell.prompter.answerNext(Answer::Yes);
    shell.prompter.nextFileName(path);
    files.newReport();
    EXPECT_EQ(ReportFile::load(path)->GetPayerName(), u"Save Me"_s);
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());
}

TEST_F(FileCommandsTest, YesThenCancellingTheSaveKeepsTheReport)
{
    shell.report().SetPayerName(u"Still Here"_s);
    shell.report().MarkModified();
    shell.prompter.answerNext(Answer::Yes);
    // Yes then an empty file name abandons the new report, so the old one stays.
    shell.prompter.nextFileName(QString());
    files.newReport();
    EXPECT_EQ(shell.report().GetPayerName(), u"Still Here"_s);
}

TEST_F(FileCommandsTest, AnUnmodifiedReportIsReplacedWithoutAQuestion)
{
    shell.report().SetPayerName(u"Saved Already"_s);
    // SetPayerName alone leaves the report unmodified here, so New replaces it without a question.
    files.newReport();
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());
}

TEST_F(FileCommandsTest, OpenReadsTheReportRunsThePayerCheckAndForgetsThePath)
{
    const QString path = writeReport(u"open me.tfnr"_s, u"Opened Pty Ltd"_s);
    shell.prompter.nextFileName(path);
    files.open();
    const auto& request = shell.prompter.fileRequests().back();
    EXPECT_EQ(request.filter, u"Parvane Files: (*.tfnr)"_s);
    EXPECT_EQ(request.defaultSuffix, u"tfnr"_s);
    EXPECT_EQ(request.startFolder, shell.session.reportFolder());
    EXPECT_EQ(shell.report().GetPayerName(), u"Opened Pty Ltd"_s);
    EXPECT_FALSE(shell.report().IsModified());
    EXPECT_EQ(shell.document.title(), u"open me.tfnr"_s);
    // After Open the title comes from the file name while the document's path stays empty.
    EXPECT_TRUE(shell.document.path().isEmpty());
    EXPECT_EQ(payerChecks, 1);
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST_F(FileCommandsTest, OpenOfAnOlderFormatIsRefusedAndLeavesAnEmptyUntitledReport)
{
    // A "data3" file: the marker of a release this program does not read.
    QByteArray bytes("\xFF\xFE\xFF\x05", 4);
    for (const char c : QByteArray("data3"))
        bytes.append(c).append('\0');
    const QString path = shell.path(u"old.tfnr"_s);
    // The file is written raw with QFile because ReportFile::save would not produce this content.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // Set beforehand to show that the failed open still clears the report.
    shell.report().SetPayerName(u"Before"_s);
    shell.prompter.nextFileName(path);
    files.open();
    EXPECT_EQ(shell.prompter.lastMessage(), ReportFile::WrongFormatMessage);
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
    // The payer check runs only after a successful open.
    EXPECT_EQ(payerChecks, 0);
}

TEST_F(FileCommandsTest, OpenOfATruncatedFileSaysItCannotBeOpened)
{
    const QString good = writeReport(u"good.tfnr"_s, u"Payer"_s);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the first 100 bytes of a good file are kept, which cuts the report short.
    const QByteArray bytes = file.readAll().left(100);
    file.close();
    const QString path = shell.path(u"cut.tfnr"_s);
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes);
    cut.close();
    shell.prompter.nextFileName(path);
    files.open();
    EXPECT_EQ(shell.prompter.lastMessage(), ReportFile::BadFormatMessage);
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing)
{
    shell.report().SetPayerName(u"Unchanged"_s);
    shell.prompter.nextFileName(QString());
    files.open();
    EXPECT_EQ(shell.report().GetPayerName(), u"Unchanged"_s);
}

TEST_F(FileCommandsTest, OpenOnAModifiedReportAsksFirst)
{
    shell.report().MarkModified();
    shell.prompter.answerNext(Answer::Cancel);
    files.open();
    // Cancel on the unsaved changes question stops Open before any file dialog.
    EXPECT_TRUE(shell.prompter.fileRequests().empty());
}

TEST_F(FileCommandsTest, ARecentFileIsOpenedRememberedAndMovedToTheTop)
{
    const QString first = writeReport(u"first.tfnr"_s, u"First"_s);
    const QString second = writeReport(u"second.tfnr"_s, u"Second"_s);
    // Recent files are stored newest first; opening first moves it above second.
    shell.store.setRecentFiles({second, first});
    files.openRecent(first);
    EXPECT_EQ(shell.report().GetPayerName(), u"First"_s);
    EXPECT_EQ(shell.document.path(), first);
    EXPECT_EQ(shell.store.recentFiles(), (QStringList{first, second}));
    EXPECT_EQ(payerChecks, 1);
}

TEST_F(FileCommandsTest, ARecentFileThatHasGoneIsDroppedFromTheList)
{
    const QString kept = writeReport(u"kept.tfnr"_s, u"Kept"_s);
    const QString gone = writeReport(u"gone.tfnr"_s, u"Gone"_s);
    shell.store.setRecentFiles({gone, kept});
    // Removing the file makes the open fail, and its entry is dropped from the recent list.
    QFile::remove(gone);
    files.openRecent(gone);
    EXPECT_EQ(shell.prompter.lastMessage(), ReportFile::OpenFailedMessage);
    EXPECT_EQ(shell.store.recentFiles(), QStringList{kept});
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
    EXPECT_EQ(payerChecks, 0);
}

TEST_F(FileCommandsTest, ClosingAModifiedReportAsksToSaveIt)
{
    // An unmodified report may close without a question.
    EXPECT_TRUE(files.confirmClose());
    shell.report().MarkModified();
    shell.prompter.answerNext(Answer::Cancel);
    EXPECT_FALSE(files.confirmClose());
    // The question names the document by its title, "untitled" here.
    EXPECT_EQ(shell.prompter.lastMessage(), u"Save changes to untitled?"_s);
    shell.prompter.answerNext(Answer::No);
    EXPECT_TRUE(files.confirmClose());
}

} // namespace

// A report another copy of the program has open: read-only on Yes, not opened on No, and its
// Save asks for another name.
TEST_F(FileCommandsTest, AReportOpenInAnotherCopyOpensReadOnlyOrNotAtAll)
{
    const QString path = writeReport(u"held.tfnr"_s, u"Held"_s);
    // Holds the lock the way another running copy holding the report would.
    FileLock other(path, FileLock::Staleness::WhileOpen);
    ASSERT_TRUE(other.acquire({}, {}).ok());

    // No declines the read-only open, so the report stays empty.
    shell.prompter.answerNext(Answer::No);
    files.openRecent(path);
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(
        u"This report is open in another copy of Parvane: "_s));
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());

    shell.prompter.answerNext(Answer::Yes);
    files.openRecent(path);
    EXPECT_EQ(shell.report().GetPayerName(), u"Held"_s);
    EXPECT_TRUE(shell.document.isReadOnly());
    EXPECT_TRUE(shell.document.windowTitle().contains(u"(read-only)"_s));

    // Save is Save As; the file the other copy holds is refused, another name is taken.
    shell.report().SetPayerName(u"Changed"_s);
    // Save on a read-only report asks for a name; choosing the held file is refused and leaves it
    // as it was.
    shell.prompter.nextFileName(path);
    EXPECT_FALSE(files.save());
    EXPECT_EQ(ReportFile::load(path)->GetPayerName(), u"Held"_s);
    const QString copy = shell.path(u"copy.tfnr"_s);
    shell.prompter.nextFileName(copy);
    // A different name is written, and the document is no longer read-only.
    ASSERT_TRUE(files.save());
    EXPECT_FALSE(shell.document.isReadOnly());
    EXPECT_EQ(ReportFile::load(copy)->GetPayerName(), u"Changed"_s);
    // The copy is held now: another copy of the program cannot take it.
    FileLock third(copy, FileLock::Staleness::WhileOpen);
    // This copy now holds the new file, so another lock on it is refused.
    EXPECT_FALSE(third.acquire({}, ReportMessages::InUse).ok());
}

// Changed on disk by another program since it was opened: Save asks before replacing it.
TEST_F(FileCommandsTest, SaveAsksBeforeReplacingAReportChangedElsewhere)
{
    const QString path = writeReport(u"r.tfnr"_s, u"Mine"_s);
    files.openRecent(path);
    ASSERT_EQ(shell.report().GetPayerName(), u"Mine"_s);
    // Saved through a separate Report, so the file on disk no longer matches what this copy read.
    Report theirs;
    theirs.SetPayerName(u"Theirs, and longer"_s);
    ASSERT_TRUE(ReportFile::save(theirs, path).ok());

    shell.prompter.answerNext(Answer::No);
    // No keeps the other program's content and reports the save as not done.
    EXPECT_FALSE(files.save());
    EXPECT_EQ(shell.prompter.lastMessage(), ReportMessages::ChangedElsewhere);
    EXPECT_EQ(ReportFile::load(path)->GetPayerName(), u"Theirs, and longer"_s);

    shell.prompter.answerNext(Answer::Yes);
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ReportFile::load(path)->GetPayerName(), u"Mine"_s);
    // Saved by this copy, the file is as this copy left it: no question the next time.
    const auto asked = shell.prompter.shown().size();
    ASSERT_TRUE(files.save());
    EXPECT_EQ(shell.prompter.shown().size(), asked);
}
