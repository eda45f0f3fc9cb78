#include "gui/shell/progressdialog.h"

#include "gui/shell/dialogregistry.h"
#include "gui/shell/modaldialogopener.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgressDialog, MovesTheBarInStepsAndHearsCancel)
{
    ProgressDialog dialog(u"Checking payees..."_s);
    const ProgressCallback progress = dialog.callback();
    EXPECT_TRUE(progress(0, 0)); // an empty job stays at the start
    EXPECT_EQ(dialog.value(), 0);
    EXPECT_TRUE(progress(250, 1000));
    EXPECT_EQ(dialog.value(), ProgressDialog::Steps / 4);
    // Totals beyond an int's range still fit the bar.
    EXPECT_TRUE(progress(qint64(3) << 40, qint64(4) << 40));
    EXPECT_EQ(dialog.value(), ProgressDialog::Steps * 3 / 4);
    dialog.cancel();
    EXPECT_FALSE(progress(900, 1000));
}

// The program's opener runs the work under a real progress dialog, whose Cancel button stops
// the work at its next report, and which goes with the work.
TEST(ProgressDialog, TheProgramsOpenerShowsTheLabelAndItsCancelStopsTheWork)
{
    const auto shown = [] {
        QProgressDialog* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            found = found ? found : qobject_cast<QProgressDialog*>(widget);
        return found;
    };
    const DialogRegistry registry;
    ModalDialogOpener opener(registry);
    std::vector<bool> answers;
    opener.runWithProgress(nullptr, u"Importing payees..."_s,
                           [&](const ProgressCallback& progress) {
                               answers.push_back(progress(0, 10));
                               ASSERT_NE(shown(), nullptr);
                               EXPECT_EQ(shown()->labelText(), u"Importing payees..."_s);
                               shown()->findChild<QPushButton*>()->click();
                               answers.push_back(progress(5, 10));
                           });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown(), nullptr);
}

} // namespace
