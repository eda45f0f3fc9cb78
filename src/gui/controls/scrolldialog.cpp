/*
 * Turns a dialog laid out in the usual way into one whose contents scroll when it is made smaller
 * than its designed size. makeScrollable() must run after the form is set up. From then on, resize
 * and window-state events reset the scroll position and show the size grip only while nothing
 * scrolls and the window is not maximised.
 */
#include "gui/controls/scrolldialog.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>

ScrollDialog::ScrollDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

void ScrollDialog::makeScrollable()
{
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollContents"));
    if (QLayout* designed = layout())
        contents->setLayout(designed); // takes the layout and its widgets over from the dialog
    // The larger of the two hints becomes the minimum size of the contents, so the resizable
    // scroll area cannot squeeze them and shows scroll bars instead.
    m_designedSize = contents->sizeHint().expandedTo(contents->minimumSizeHint());
    contents->setMinimumSize(m_designedSize);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(contents);
    m_scrollArea->horizontalScrollBar()->setSingleStep(HorizontalStep);
    m_scrollArea->verticalScrollBar()->setSingleStep(VerticalStep);

    // This is possible only because the dialog's own layout has just moved to the contents.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scrollArea);

    m_gripper = new QSizeGrip(this);
    m_gripper->setObjectName(QStringLiteral("gripper"));
    m_gripper->resize(m_gripper->sizeHint());

    setMinimumSize(160, 120);
    resize(m_designedSize);
    placeGripper();
}

void ScrollDialog::placeGripper()
{
    if (!m_gripper)
        return;
    // For example, with a designed size of 600 by 400 and a window of 500 by 400, the contents
    // scroll and the grip is hidden.
    const bool scrolls = width() < m_designedSize.width() || height() < m_designedSize.height();
    const bool maximised = windowState().testFlag(Qt::WindowMaximized);
    m_gripper->setVisible(!scrolls && !maximised);
    if (!maximised) {
        m_gripper->move(width() - m_gripper->width(), height() - m_gripper->height());
        m_gripper->raise();
    }
}

void ScrollDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Each new size starts from the top-left of the contents.
    if (m_scrollArea) {
        m_scrollArea->horizontalScrollBar()->setValue(0);
        m_scrollArea->verticalScrollBar()->setValue(0);
    }
    placeGripper();
}

void ScrollDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        placeGripper();
}
