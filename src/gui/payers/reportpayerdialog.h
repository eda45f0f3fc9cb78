#pragma once

#include "core/payers/payerdetailsvalues.h"
#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <QLineEdit>
#include <memory>

namespace Ui {
class ReportPayerDialog;
}

// "Parvane - Payer Details": the report's own copy of its payer, read-only, with the way to
// choose another payer from the payer list. The values first shown are kept as a snapshot
// (with the report, as earlier releases did); Close asks before leaving when what is shown
// no longer matches it.
class ReportPayerDialog final : public QDialog {
    Q_OBJECT

public:
    ReportPayerDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~ReportPayerDialog() override;

    // Close, Escape and the window's close box: asks about changes not taken into the report.
    void reject() override;

private:
    // The fourteen values compared with the snapshot, in the snapshot's order.
    static constexpr int SnapshotSize = PayerDetailsValues::FieldCount;

    void selectFromPayerList();
    void update();
    void showPayer();
    void takeSnapshot();
    PayerDetailsValues shownDetails() const;
    // Writes the values into the report's payer copy; true when any of them changed.
    bool writeBack(const PayerDetailsValues& values);
    QLineEdit* valueEdit(PayerField field) const;

    DialogContext m_context;
    std::unique_ptr<Ui::ReportPayerDialog> m_ui;
};
