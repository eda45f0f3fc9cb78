#pragma once

#include <QDialog>

class QScrollArea;
class QSizeGrip;

// A dialog that may be made smaller than its designed size, its contents then scrolling, with
// a size grip in the bottom-right corner while nothing scrolls. A derived dialog sets up its
// form on itself as usual and then calls makeScrollable().
class ScrollDialog : public QDialog {
    Q_OBJECT

public:
    // Scroll steps: eight pixels across, four down.
    static constexpr int HorizontalStep = 8;
    static constexpr int VerticalStep = 4;

protected:
    explicit ScrollDialog(QWidget* parent = nullptr);

    // Moves the laid-out contents into a scroll area and takes their present size as the
    // designed size, below which they scroll.
    void makeScrollable();

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeGripper();

    QScrollArea* m_scrollArea = nullptr;
    QSizeGrip* m_gripper = nullptr;
    QSize m_designedSize;
};
