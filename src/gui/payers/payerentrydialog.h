#pragma once

#include "core/payers/payerentry.h"
#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <QTime>
#include <memory>

class ErrorMarker;
class SharedPayerList;

namespace Ui {
class PayerEntryDialog;
}

// "Parvane - Payer List - Add Payer" and "Parvane - Payer List - Edit Payer": one form for
// both. Save cleans the entries and checks them by the payer rules, marks each failing field
// with an "E", and stores only a payer that passes: Add under its new key (refusing a key the
// list already holds), Edit under the key the payer was added with, which never changes.
// The payer list is written to disk at once. Add hands the new key back as its outcome.
class PayerEntryDialog final : public QDialog {
    Q_OBJECT

public:
    // The add dialog.
    PayerEntryDialog(const DialogContext& context, SharedPayerList& payers,
                     QWidget* parent = nullptr);
    // The edit dialog for the payer stored under the key.
    PayerEntryDialog(const DialogContext& context, SharedPayerList& payers, const QString& key,
                     QWidget* parent = nullptr);
    ~PayerEntryDialog() override;

private:
    enum class Mode { Add, Edit };

    // The entries as they stand on screen.
    PayerEntry entered() const;
    QWidget* fieldWidget(PayerEntry::Field field) const;
    // Null for the one field without a rule (Ref).
    ErrorMarker* marker(PayerEntry::Field field) const;

    // The Save button.
    void save();

    PayerEntryDialog(const DialogContext& context, SharedPayerList& payers, Mode mode,
                     const QString& key, QWidget* parent);
    void fill();
    void display(const PayerEntry& entry);
    void alignLabels();
    void failed(const QString& message);
    void saveFailed(bool standardFailure);

    DialogContext m_context;
    SharedPayerList& m_payers;
    Mode m_mode;
    QString m_key;
    // The date picker shows a date only; the time of day it was given is kept with it.
    QTime m_timeOfDay;
    std::unique_ptr<Ui::PayerEntryDialog> m_ui;
};
