#include "gui/shell/aboutdialog.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/preferencesdialog.h"
#include "gui/shell/updatechecker.h"
#include "gui/shell/weblinks.h"
#include "gui/support/testshell.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Without a release feed the Help menu's and the about box's update commands all say that
// updates come with the package manager, and nothing asks the network.
TEST(WithoutAReleaseFeed, EveryUpdateCommandSaysUpdatesComeWithThePackageManager)
{
    for (const char16_t* name :
         {u"checkUpdateAction", u"downloadAction", u"checkUpdateButton", u"downloadButton"}) {
        TestShell shell;
        ASSERT_FALSE(shell.product.updateCheckBuiltIn());
        shell.product.isOnline = [] {
            ADD_FAILURE() << "the network was consulted";
            return false;
        };
        MainWindow window(shell.context, shell.document, {});
        AboutDialog about(shell.context);
        if (auto* action = window.findChild<QAction*>(QString::fromUtf16(name)))
            action->trigger();
        else
            about.findChild<QPushButton*>(QString::fromUtf16(name))->click();
        EXPECT_EQ(shell.prompter.messages(), QStringList{UpdateChecker::packageManagerMessage()})
            << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(shell.prompter.openedUrls().empty());
    }
}

TEST(WithoutAReleaseFeed, ThePreferenceIsOffDisabledAndSaysWhy)
{
    TestShell shell;
    PreferencesDialog dialog(shell.context);
    auto* box = dialog.findChild<QCheckBox*>(u"checkUpdatesCheck"_s);
    EXPECT_FALSE(box->isEnabled() || box->isChecked());
    dialog.show();
    auto* note = dialog.findChild<QLabel*>(u"updatesNoteLabel"_s);
    EXPECT_TRUE(note->isVisible());
    // The stored choice is left alone: a later build with a feed honours it.
    EXPECT_EQ(shell.session.value(SettingsKey::CheckUpdates), u"2"_s);
}

// Without a web site Visit Website opens the guide's About page; a failure names a mailbox
// only when the build has one.
TEST(WebSite, WithoutOneTheGuideStandsInAndNoMailboxIsNamed)
{
    TestShell shell;
    MainWindow window(shell.context, shell.document, {});
    window.findChild<QAction*>(u"websiteAction"_s)->trigger();
    EXPECT_EQ(shell.help->topics(), QStringList{u"about"_s});
    EXPECT_TRUE(shell.prompter.openedUrls().empty() && shell.prompter.shown().empty());

    const QString failure = u"An error occurred while trying to access the Parvane website."_s;
    EXPECT_EQ(WebLinks::failureMessage(failure, {}), failure);
    EXPECT_TRUE(WebLinks::failureMessage(failure, u"help@example.invalid"_s)
                    .contains(u"Please e-mail this message to help@example.invalid"_s));
}

} // namespace
