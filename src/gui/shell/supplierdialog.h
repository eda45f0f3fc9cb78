#pragma once

#include "core/validation/supplierrules.h"
#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>
#include <optional>

class ErrorMarker;
class QWidget;

namespace Ui {
class SupplierDialog;
}

// "Parvane - Supplier Details": who sends the lodgement file to the tax office. The details
// are checked field by field on Update and only then written to the report; they can also be
// kept as the default supplier for later reports, or copied from the report's payer.
class SupplierDialog final : public QDialog {
    Q_OBJECT

public:
    SupplierDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~SupplierDialog() override;

    // Close (also Escape and the window's close box): asks first when anything was changed.
    void reject() override;

private:
    // Update: true when the details passed and were written to the report (the dialog closes).
    bool update();
    void loadDefault();
    void setAsDefault();
    void sameAsPayer();

    QWidget* fieldWidget(SupplierRules::Field field) const;
    ErrorMarker* marker(SupplierRules::Field field) const;
    SupplierRules::Details entered() const;
    void display(const SupplierRules::Details& details);
    void setField(SupplierRules::Field field, const QString& value);
    // Hides every marker, cleans and checks the entries, marks the failures and shows the
    // cleaned entries; the cleaned details when they pass.
    std::optional<SupplierRules::Details> checkEntries(SupplierRules::AbnRule rule);
    bool differsFromReport() const;

    DialogContext m_context;
    std::unique_ptr<Ui::SupplierDialog> m_ui;
};
