#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

class PayeeRowsPane;

namespace Ui {
class DataReviewDialog;
}

// "Parvane - Payee Data Review": the last look at every payee before the lodgement file is
// made. All of them must show Checked = Yes; "Check" opens the one ticked payee for correction
// and Save marks it "Yes". The counts go to the report for the main window's step display.
class DataReviewDialog final : public QDialog {
    Q_OBJECT

public:
    DataReviewDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~DataReviewDialog() override;

private:
    // Refills the list and both counts from the report and publishes the counts.
    void fillReviewList();
    // The "Check" button.
    void check();
    void tell(const QString& text);

    DialogContext m_context;
    std::unique_ptr<Ui::DataReviewDialog> m_ui;
    PayeeRowsPane* m_pane;
};
