#include "gui/support/testshell.h"
#include "shell/aboutdialog.h"
#include "shell/mainwindow.h"
#include "shell/preferencesdialog.h"
#include "shell/updatechecker.h"
#include "shell/weblinks.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Where each update command is: the Help menu's actions and the about box's buttons.
enum class Where { Menu, About };
struct UpdateCommandCase {
    Where where;
    const char16_t* name;
};

class WithoutAReleaseFeed : public ::testing::TestWithParam<UpdateCommandCase> {
protected:
    void trigger()
    {
        if (GetParam().where == Where::Menu) {
            MainWindow window(shell.context, shell.document, {});
            window.findChild<QAction*>(QString::fromUtf16(GetParam().name))->trigger();
        } else {
            AboutDialog about(shell.context);
            about.findChild<QPushButton*>(QString::fromUtf16(GetParam().name))->click();
        }
    }
    TestShell shell;
};

TEST_P(WithoutAReleaseFeed, EveryUpdateCommandSaysUpdatesComeWithThePackageManager)
{
    ASSERT_FALSE(shell.product.updateCheckBuiltIn());
    shell.product.isOnline = [] {
        ADD_FAILURE() << "the network was consulted";
        return false;
    };
    trigger();
    EXPECT_EQ(shell.prompter.messages(), QStringList{UpdateChecker::packageManagerMessage()});
    EXPECT_TRUE(shell.prompter.openedUrls().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, WithoutAReleaseFeed,
                         ::testing::Values(UpdateCommandCase{Where::Menu, u"checkUpdateAction"},
                                           UpdateCommandCase{Where::Menu, u"downloadAction"},
                                           UpdateCommandCase{Where::About, u"checkUpdateButton"},
                                           UpdateCommandCase{Where::About, u"downloadButton"}));

TEST(UpdatePreference, WithoutAFeedTheBoxIsOffDisabledAndSaysWhy)
{
    TestShell shell;
    PreferencesDialog dialog(shell.context);
    auto* box = dialog.findChild<QCheckBox*>(u"checkUpdatesCheck"_s);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    auto* note = dialog.findChild<QLabel*>(u"updatesNoteLabel"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), u"Updates come with your system's package manager."_s);
    dialog.show();
    EXPECT_TRUE(note->isVisible());
    // The stored choice is left alone: a later build with a feed honours it.
    EXPECT_EQ(shell.session.value(SettingsKey::CheckUpdates), u"2"_s);
}

TEST(UpdateFeed, AFeedHostThatCannotBeFoundIsNamedNotBlamedOnTheConnection)
{
    TestShell shell;
    shell.product.version = u"5.0.0.0"_s;
    shell.product.versionPage = QUrl(u"https://parvane-feed.invalid/version.txt"_s);
    shell.product.isOnline = [] { return true; };
    UpdateChecker checker(shell.product, shell.prompter);
    const UpdateChecker::Outcome outcome = checker.runFullCheck();
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"Unable to check for updates\nas the update server "
                          u"parvane-feed.invalid could not be found."_s});
}

// Visit Website: the build's web site, or the guide's About page when it names none.
TEST(WebSite, WithoutOneTheGuidesAboutPageStandsIn)
{
    TestShell shell;
    MainWindow window(shell.context, shell.document, {});
    window.findChild<QAction*>(u"websiteAction"_s)->trigger();
    EXPECT_EQ(shell.help->topics(), QStringList{u"about"_s});
    EXPECT_TRUE(shell.prompter.openedUrls().empty());
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST(WebSite, AFailureNamesAMailboxOnlyWhenTheBuildHasOne)
{
    const QString failure = u"An error occurred while trying to access the Parvane website."_s;
    EXPECT_EQ(WebLinks::failureMessage(failure, {}), failure);
    EXPECT_EQ(WebLinks::failureMessage(failure, u"help@example.invalid"_s),
              failure + u"\n\nPlease e-mail this message to help@example.invalid so that we "
                        u"can put it right."_s);
}

} // namespace
