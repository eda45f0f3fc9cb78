/*
 * Drives the preferences dialog through a TestShell, whose prompter is scripted with folder
 * choices and answers and records every message and request. Each test builds the dialog on the
 * shell's context, clicks buttons found by object name and checks three places: the widgets, the
 * run's session values and, through a second SettingsStore over the same settings file, what was
 * written to disk. A browse button applies a folder that passes its write test to the session at
 * once, while only Save writes the settings file. A Save that meets an unwritable folder stays
 * open and writes nothing.
 */
#include "gui/shell/preferencesdialog.h"

#include "gui/support/testshell.h"
#include "support/platform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = Prompter::Answer;

namespace {

class Preferences : public ::testing::Test {
protected:
    // Creates a folder under the shell's path and fails the test if it cannot, so the browse tests
    // have a real folder to pick.
    QString makeFolder(const QString& name)
    {
        const QString folder = shell.path(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    // A missing widget is reported with its name, but null is still returned and the callers
    // dereference it directly, so this message is the clue when an object name changes.
    template <typename T> T* find(QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The value in the settings file, not the run's copy.
    QString stored(SettingsKey key)
    {
        // A separate store reads only what reached the settings file, so session changes that were
        // never saved do not show here.
        SettingsStore fresh(shell.path(u"settings.ini"_s), shell.path(u"Documents"_s));
        return fresh.value(key);
    }

    // A build with a release feed: the update choice is the user's (without one, see
    // updatestatestest.cpp).
    Preferences() { shell.product.versionPage = QUrl(u"https://updates.invalid/parvane.txt"_s); }
    // Built anew for every test, since gtest creates a new fixture object each time.
    TestShell shell;
};

TEST_F(Preferences, ShowsTheRunsFoldersAndTheUpdateChoice)
{
    // A fresh run shows the default data folder with native separators and the update box ticked.
    PreferencesDialog dialog(shell.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Preferences"_s);
    EXPECT_EQ(find<QLineEdit>(dialog, "reportFolderEdit")->text(),
              QDir::toNativeSeparators(shell.store.defaultDataFolder()));
    EXPECT_TRUE(find<QCheckBox>(dialog, "checkUpdatesCheck")->isChecked());
    EXPECT_EQ(find<QPushButton>(dialog, "lodgementBrowseButton")->toolTip(),
              u"Click to select a new folder for TFNDEC.N01 files (N01)"_s);
}

TEST_F(Preferences, SaveWritesEverySettingAndStopsTheFirstRunQuestion)
{
    PreferencesDialog dialog(shell.context);
    // Save with nothing changed still writes all the settings: Set becomes "1", the ticked update
    // box is stored as "2" and the N01 path is written out.
    find<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_EQ(stored(SettingsKey::Set), u"1"_s);
    EXPECT_EQ(stored(SettingsKey::CheckUpdates), u"2"_s);
    // This store is opened over a different second folder, yet it still reads the default data
    // folder back, which shows the N01 path came from the file.
    SettingsStore fresh(shell.path(u"settings.ini"_s), shell.path(u"Elsewhere"_s));
    EXPECT_EQ(fresh.value(SettingsKey::PathSavedN01Files), shell.store.defaultDataFolder());
}

TEST_F(Preferences, TheTfnBoxIsTickedAtFirstAndOnlySaveKeepsItsChange)
{
    // Both passes share one shell: the first cancels and the second saves. The box starts ticked
    // in the second pass too, which shows that Cancel restored the session value.
    for (const bool save : {false, true}) {
        PreferencesDialog dialog(shell.context);
        auto* box = find<QCheckBox>(dialog, "showTfnsCheck");
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), u"Show tax file numbers in lists"_s);
        box->click();
        find<QPushButton>(dialog, save ? "saveButton" : "cancelButton")->click();
        // The session follows the box only after Save. After Cancel it is back to true, and the
        // file holds "1" until the save pass stores "0".
        EXPECT_EQ(shell.session.showTfnsInLists(), !save);
        EXPECT_EQ(stored(SettingsKey::ShowTfnsInLists), save ? u"0"_s : u"1"_s);
    }
    // A dialog opened after the save pass reads the stored "0" and starts unticked.
    PreferencesDialog reopened(shell.context);
    EXPECT_FALSE(find<QCheckBox>(reopened, "showTfnsCheck")->isChecked());
}

TEST_F(Preferences, BrowseTakesAWritableFolderForTheRunAtOnce)
{
    const QString chosen = makeFolder(u"lodgements"_s);
    PreferencesDialog dialog(shell.context);
    // The prompter will hand back this folder. The dialog must ask exactly once, with the N01
    // title and starting at the current folder.
    shell.prompter.nextFolder(chosen);
    find<QPushButton>(dialog, "lodgementBrowseButton")->click();
    ASSERT_EQ(shell.prompter.folderRequests().size(), 1u);
    EXPECT_EQ(shell.prompter.folderRequests()[0].title,
              u"Please select a folder for storing TFNDEC.N01 files:"_s);
    EXPECT_EQ(shell.prompter.folderRequests()[0].startFolder, shell.store.defaultDataFolder());
    EXPECT_EQ(find<QLineEdit>(dialog, "lodgementFolderEdit")->text(),
              QDir::toNativeSeparators(chosen));
    // The chosen folder serves the session and is marked verified right after its write test,
    // before any Save.
    EXPECT_EQ(shell.session.lodgementFolder(), chosen);
    EXPECT_TRUE(shell.session.isVerified(SettingsKey::PathSavedN01Files));
    // No scratch file is left behind.
    EXPECT_TRUE(QDir(chosen).isEmpty());

    // Cancelled: the folder still serves this run but is not written to the settings.
    find<QPushButton>(dialog, "cancelButton")->click();
    // Cancel does not undo a browse. The session keeps the chosen folder while the file still
    // holds the default.
    EXPECT_EQ(shell.session.lodgementFolder(), chosen);
    EXPECT_EQ(stored(SettingsKey::PathSavedN01Files), shell.store.defaultDataFolder());
}

TEST_F(Preferences, BrowseIntoAFolderThatCannotBeWrittenKeepsTheOldOne)
{
    PreferencesDialog dialog(shell.context);
    // A folder that does not exist fails the write test, so the message below is shown and the
    // session keeps the default folder.
    shell.prompter.nextFolder(shell.path(u"does not exist"_s));
    find<QPushButton>(dialog, "lodgementBrowseButton")->click();
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Sorry3 - you do not seem to have write access to this \nfolder, please try a "
              u"different location."_s);
    EXPECT_EQ(shell.session.lodgementFolder(), shell.store.defaultDataFolder());
}

TEST_F(Preferences, BrowseIntoAReadOnlyFolderSaysAccessIsDenied)
{
    // A folder cannot be made to refuse writes through owner permissions on Windows or for the
    // superuser, so the test is skipped in both cases.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    if (TestPlatform::isSuperuser())
        GTEST_SKIP() << "the superuser may write anywhere";
    const QString folder = makeFolder(u"read only"_s);
    // Owner read and execute only: the folder exists and can be entered but not written, which
    // draws a different message prefix than a missing folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    PreferencesDialog dialog(shell.context);
    shell.prompter.nextFolder(folder);
    find<QPushButton>(dialog, "lodgementBrowseButton")->click();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(u"Sorry1 - "_s));
    // Restores owner write access so the folder is not left read-only after the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Preferences, CancellingTheFolderChooserChangesNothing)
{
    PreferencesDialog dialog(shell.context);
    // An empty answer from the chooser counts as a cancel: no message is shown and the reports
    // path stays unverified.
    shell.prompter.nextFolder(QString());
    find<QPushButton>(dialog, "reportBrowseButton")->click();
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_FALSE(shell.session.isVerified(SettingsKey::PathSavedReports));
}

TEST_F(Preferences, MovingThePayerListAsksFirstOnceAListHasBeenWritten)
{
    // With Set1 "1" and Set "0" in the session, the payer list browse warns about exporting before
    // it asks for a folder.
    shell.session.setValue(SettingsKey::Set1, u"1"_s);
    shell.session.setValue(SettingsKey::Set, u"0"_s);
    const QString folder = makeFolder(u"payers"_s);
    // An empty LiveTFNPayerList.mpl in the target folder makes the dialog say it will use that
    // file.
    QFile existing(QDir(folder).filePath(u"LiveTFNPayerList.mpl"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    PreferencesDialog dialog(shell.context);
    // Answering No to the warning stops the browse before any folder is requested.
    shell.prompter.answerNext(Answer::No);
    find<QPushButton>(dialog, "payerListBrowseButton")->click();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(
        u"Before changing the Payer List location, you should export your existing Payer List."_s));
    EXPECT_TRUE(shell.prompter.folderRequests().empty());

    // After Yes the chooser runs, the folder becomes the session's payer list folder and Set is
    // raised to "1".
    shell.prompter.answerNext(Answer::Yes);
    shell.prompter.nextFolder(folder);
    find<QPushButton>(dialog, "payerListBrowseButton")->click();
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Parvane will use the existing Payer List file located in this folder."_s);
    EXPECT_EQ(shell.session.payerListFolder(), folder);
    EXPECT_EQ(shell.session.value(SettingsKey::Set), u"1"_s);
}

TEST_F(Preferences, SaveWithAnUnwritableFolderNamesItsBrowseButtonAndWritesNothing)
{
    // The payer list path names a folder that was never created, so that folder fails Save's write
    // test.
    shell.session.setValue(SettingsKey::PathPayerListFile, shell.path(u"missing"_s));
    PreferencesDialog dialog(shell.context);
    // Shown so that the check below can tell whether the failed Save closed the dialog.
    dialog.show();
    find<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Sorry3 - you do not seem to have write access to the PayerList folder, Click "
              u"Browse 3 to select a different location."_s);
    // The dialog stays open and nothing reaches the file, which still reads Set as "0".
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored(SettingsKey::Set), u"0"_s);
    // The folders before it passed and are not tested again.
    EXPECT_TRUE(shell.session.isVerified(SettingsKey::PathSavedN01Files));
    EXPECT_FALSE(shell.session.isVerified(SettingsKey::PathPayerListFile));
}

TEST_F(Preferences, TheUpdateChoiceTogglesBetweenTwoAndOne)
{
    PreferencesDialog dialog(shell.context);
    QCheckBox* check = find<QCheckBox>(dialog, "checkUpdatesCheck");
    // Each click writes the session at once: unticked is "1" and ticked is "2". Three clicks leave
    // the box unticked, so Save stores "1".
    check->click();
    EXPECT_EQ(shell.session.value(SettingsKey::CheckUpdates), u"1"_s);
    EXPECT_FALSE(check->isChecked());
    check->click();
    EXPECT_EQ(shell.session.value(SettingsKey::CheckUpdates), u"2"_s);
    check->click();
    find<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(stored(SettingsKey::CheckUpdates), u"1"_s);
}

TEST_F(Preferences, AnUncheckedUpdateChoiceShowsUnticked)
{
    // A session value of "1" opens the dialog with the box unticked.
    shell.session.setValue(SettingsKey::CheckUpdates, u"1"_s);
    PreferencesDialog dialog(shell.context);
    EXPECT_FALSE(find<QCheckBox>(dialog, "checkUpdatesCheck")->isChecked());
}

} // namespace
