/*
 * These tests drive ScrollDialog through a subclass that fills a layout and then calls
 * makeScrollable, which wraps the contents in a scroll area. At its designed size the dialog does
 * not scroll and shows a size grip in the corner. When it is smaller, the grip hides and the
 * scroll bars move in fixed steps; any resize while scrolled goes back to the origin. The
 * ErrorMarker test shows markers are 20 by 20, hidden until shown, and found or hidden together
 * through their parent window.
 */
#include "gui/controls/scrolldialog.h"

#include "gui/controls/errormarker.h"
#include "gui/support/user.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TallDialog final : public ScrollDialog {
public:
    TallDialog()
    {
        auto* layout = new QVBoxLayout(this);
        auto* body = new QLabel(u"contents"_s);
        body->setMinimumSize(400, 500);
        layout->addWidget(body);
        // makeScrollable comes last, after the layout holds the contents it is to wrap.
        makeScrollable();
    }
    // The size below which the contents scroll: the least the contents take.
    QSize designedSize() const
    {
        // The contents widget's minimum size includes the 400 by 500 label plus layout margins.
        return User::find<QWidget>(*this, u"scrollContents"_s)->minimumSize();
    }
    QScrollArea* scrollArea() const { return User::find<QScrollArea>(*this, u"scrollArea"_s); }
    QSizeGrip* gripper() const { return User::find<QSizeGrip>(*this, u"gripper"_s); }
};

TEST(ScrollDialog, AtItsDesignedSizeNothingScrollsAndTheGripperShows)
{
    TallDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.size(), dialog.designedSize());
    EXPECT_FALSE(dialog.gripper()->isHidden());
    EXPECT_EQ(dialog.scrollArea()->verticalScrollBar()->maximum(), 0);
    // The grip sits flush in the dialog's bottom-right corner.
    EXPECT_EQ(dialog.gripper()->geometry().bottomRight(), dialog.rect().bottomRight());
}

TEST(ScrollDialog, ShrinkingScrollsInStepsAndHidesTheGripper)
{
    TallDialog dialog;
    dialog.show();
    dialog.resize(dialog.designedSize().width(), dialog.designedSize().height() - 100);
    EXPECT_TRUE(dialog.gripper()->isHidden());
    QScrollBar* vertical = dialog.scrollArea()->verticalScrollBar();
    // A hundred pixels: twenty-five steps of four.
    EXPECT_GE(vertical->maximum(), 100);
    EXPECT_EQ(vertical->singleStep(), ScrollDialog::VerticalStep);
    EXPECT_EQ(dialog.scrollArea()->horizontalScrollBar()->singleStep(),
              ScrollDialog::HorizontalStep);
}

TEST(ScrollDialog, ResizingWhileScrolledReturnsToTheOrigin)
{
    TallDialog dialog;
    dialog.show();
    dialog.resize(dialog.designedSize() - QSize(0, 200));
    QScrollBar* vertical = dialog.scrollArea()->verticalScrollBar();
    // Scrolling to the bottom first makes a non-zero position that the next resize should reset.
    vertical->setValue(vertical->maximum());
    ASSERT_GT(vertical->value(), 0);
    // The dialog is still smaller than designed, so the bar keeps a range, but its value returns
    // to 0.
    dialog.resize(dialog.designedSize() - QSize(0, 150));
    EXPECT_EQ(vertical->value(), 0);
    dialog.resize(dialog.designedSize());
    EXPECT_FALSE(dialog.gripper()->isHidden());
}

TEST(ErrorMarker, HiddenUntilShownAndAllHiddenAtOnce)
{
    QWidget window;
    auto* first = new ErrorMarker(&window);
    auto* second = new ErrorMarker(&window);
    EXPECT_EQ(first->size(), QSize(20, 20));
    // New markers start hidden.
    EXPECT_FALSE(ErrorMarker::anyShown(&window));
    first->showError();
    second->showWarning();
    EXPECT_EQ(second->kind(), ErrorMarker::Kind::Warning);
    EXPECT_TRUE(ErrorMarker::anyShown(&window));
    // Painted: a red square for an error, orange for a warning.
    EXPECT_EQ(first->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(second->grab().toImage().pixelColor(1, 1), QColor(255, 165, 0));
    // hideAll reaches every marker under the window, including both kinds.
    ErrorMarker::hideAll(&window);
    EXPECT_FALSE(ErrorMarker::anyShown(&window));
}

} // namespace
