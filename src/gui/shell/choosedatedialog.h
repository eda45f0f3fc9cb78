#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ChooseDateDialog;
}

// "Parvane - Choose Date": the report's fortnight end date, chosen from the payer's cycle of
// fortnights around today.
class ChooseDateDialog final : public QDialog {
    Q_OBJECT

public:
    ChooseDateDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~ChooseDateDialog() override;

    void accept() override;

private:
    DialogContext m_context;
    std::unique_ptr<Ui::ChooseDateDialog> m_ui;
};
