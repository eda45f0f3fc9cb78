/*
 * Drives StartUp::run against a MainWindow built on a TestShell, whose prompter, dialog opener,
 * settings store and session record what start-up asks, opens and writes. The fixture replaces the
 * real update check with a counter, so each test sees whether run asked for a check without
 * touching the network. The tests cover the first-start question and the Preferences offer, builds
 * without a release feed, and saved preferences that skip the question. They also cover a report
 * path on the command line that opens, is missing or is unreadable, and the data folder present
 * after the first start.
 */
#include "gui/shell/startup.h"

#include "core/model/reportfile.h"
#include "gui/shell/mainwindow.h"
#include "gui/support/testshell.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = Prompter::Answer;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    // The members are built in declaration order: shell first, then window, then startUp. Both
    // window and startUp read shell, and startUp also takes window, so reordering the fields would
    // hand them objects that are not yet built.
    StartUpTest() : window(shell.context, shell.document, {}), startUp(shell.context, window)
    {
        // The update check is swapped for a counter before any test calls run, so the tests count
        // checks instead of fetching a version page.
        startUp.setUpdateCheck([this] { ++updateChecks; });
    }

    TestShell shell;
    MainWindow window;
    StartUp startUp;
    int updateChecks = 0;
};

TEST_F(StartUpTest, FirstStartChecksForUpdatesAndOffersThePreferences)
{
    // A build with a release feed (".invalid" never resolves).
    shell.product.versionPage = QUrl(u"https://updates.invalid/parvane.txt"_s);
    // Yes answers the first-run question, so run goes on to open Preferences. The opener callback
    // then rejects the dialog, as a user closing it would.
    shell.prompter.answerNext(Answer::Yes);
    shell.opener.onOpen(DialogKind::Preferences, [](QDialog* dialog, const DialogContext&) {
        EXPECT_NE(dialog, nullptr);
        return int(QDialog::Rejected);
    });
    // With no arguments, run returns true once start-up goes on to show the window.
    EXPECT_TRUE(startUp.run({}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(updateChecks, 1);
    EXPECT_EQ(shell.prompter.messages(), QStringList{StartUp::firstRunQuestion()});
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::Preferences), 1);
    // Nothing is written at start-up, so the question comes again next time.
    EXPECT_EQ(shell.store.value(SettingsKey::Set), u"0"_s);
}

TEST_F(StartUpTest, ABuildWithoutAReleaseFeedNeverChecks)
{
    // The shell's default product has no release feed. So even with CheckUpdates at the "2" the
    // session holds unset, run makes no check and shows no prompt.
    ASSERT_FALSE(shell.product.updateCheckBuiltIn());
    // Marking the preferences as saved removes the first-run question, leaving only the feed to
    // decide whether a check runs.
    shell.session.setValue(SettingsKey::Set, u"1"_s);
    EXPECT_EQ(shell.session.value(SettingsKey::CheckUpdates), u"2"_s);
    EXPECT_TRUE(startUp.run({}));
    EXPECT_EQ(updateChecks, 0);
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST_F(StartUpTest, AnsweringNoGoesOnWithoutThePreferences)
{
    shell.prompter.answerNext(Answer::No);
    EXPECT_TRUE(startUp.run({}));
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::Preferences), 0);
}

TEST_F(StartUpTest, OnceThePreferencesAreSavedNeitherQuestionNorCheckWhenTurnedOff)
{
    // With these two values stored, the test expects neither the question nor a check.
    shell.session.setValue(SettingsKey::Set, u"1"_s);
    shell.session.setValue(SettingsKey::CheckUpdates, u"1"_s);
    EXPECT_TRUE(startUp.run({}));
    EXPECT_EQ(updateChecks, 0);
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST_F(StartUpTest, AReportNamedOnTheCommandLineIsOpened)
{
    shell.session.setValue(SettingsKey::Set, u"1"_s);
    Report report;
    report.SetPayerName(u"Command Line Pty Ltd"_s);
    const QString path = shell.path(u"command line.tfnr"_s);
    // A real report file is written first so that run has something to load. Its file name
    // reappears in the window title.
    ASSERT_TRUE(ReportFile::save(report, path).ok());
    EXPECT_TRUE(startUp.run({path}));
    EXPECT_EQ(shell.report().GetPayerName(), u"Command Line Pty Ltd"_s);
    EXPECT_EQ(shell.document.path(), path);
    // The title shows the file name, not the full path, followed by the program name.
    EXPECT_EQ(window.windowTitle(), u"command line.tfnr - Parvane"_s);
    EXPECT_EQ(window.findChild<QLabel*>(u"payerStatusLabel"_s)->text(), u"Command Line Pty Ltd"_s);
}

TEST_F(StartUpTest, AMissingReportOnTheCommandLineEndsTheProgram)
{
    // A path to a file that does not exist makes run return false, keeps the window hidden and
    // shows exactly one message.
    EXPECT_FALSE(startUp.run({shell.path(u"missing.tfnr"_s)}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shell.prompter.messages().size(), 1);
}

TEST_F(StartUpTest, AnUnreadableReportOnTheCommandLineEndsTheProgram)
{
    const QString path = shell.path(u"damaged.tfnr"_s);
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a report at all");
    damaged.close();
    // The file exists but is no report, so loading fails. The document path stays empty, so the
    // damaged file does not become the current document.
    EXPECT_FALSE(startUp.run({path}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shell.prompter.messages().size(), 1);
    EXPECT_TRUE(shell.document.path().isEmpty());
}

TEST_F(StartUpTest, TheFirstStartMakesTheDataFolder)
{
    // Nothing calls run here, so the folder and the four folder settings are already in place once
    // the fixture is built.
    EXPECT_TRUE(QFileInfo(shell.store.defaultDataFolder()).isDir());
    EXPECT_TRUE(shell.store.defaultDataFolder().endsWith(u"/Parvane"_s));
    for (const SettingsKey folder :
         {SettingsKey::PathSavedReports, SettingsKey::PathSavedN01Files,
          SettingsKey::PathPayerListFile, SettingsKey::PathPayeePdfFiles})
        EXPECT_EQ(shell.session.value(folder), shell.store.defaultDataFolder());
}

} // namespace
