#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class OutlineDialog;
}

// "Parvane - Outline of Process": a picture of the whole workflow. Reads and writes nothing.
class OutlineDialog final : public QDialog {
    Q_OBJECT

public:
    OutlineDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~OutlineDialog() override;

private:
    std::unique_ptr<Ui::OutlineDialog> m_ui;
};
