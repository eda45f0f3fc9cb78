#pragma once

#include <QWidget>

// The picture of the whole workflow shown by "How to use Parvane": the seven steps of a report
// in order, each with what it is for, ending with the lodgement.
class OutlinePicture final : public QWidget {
    Q_OBJECT

public:
    explicit OutlinePicture(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {600, 600}; }
    QSize minimumSizeHint() const override { return {480, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
