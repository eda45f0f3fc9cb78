#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FileReferenceDialog;
}

// "Parvane - Supplier File Reference": the supplier's optional reference for the report.
class FileReferenceDialog final : public QDialog {
    Q_OBJECT

public:
    FileReferenceDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~FileReferenceDialog() override;

    void accept() override;

private:
    DialogContext m_context;
    std::unique_ptr<Ui::FileReferenceDialog> m_ui;
};
