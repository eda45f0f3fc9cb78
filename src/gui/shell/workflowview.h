#pragma once

#include "gui/shell/dialogkind.h"

#include <QWidget>
#include <memory>

class QPushButton;
struct WorkflowStatus;

namespace Ui {
class WorkflowView;
}

// The main window's form: the report's payer, the seven steps of a report with the state of
// each, and the three buttons at the foot. It only shows; the main window acts.
class WorkflowView final : public QWidget {
    Q_OBJECT

public:
    explicit WorkflowView(QWidget* parent = nullptr);
    ~WorkflowView() override;

    void display(const WorkflowStatus& status);

    // The button that opens the dialog of the kind (the steps and the foot's dialogs).
    QPushButton* buttonFor(DialogKind kind) const;
    QPushButton* helpButton() const;

    // The texts of the two value boxes that name report fields.
    QString endDateText() const;
    QString fileReferenceText() const;

private:
    void applyLook();

    std::unique_ptr<Ui::WorkflowView> m_ui;
};
