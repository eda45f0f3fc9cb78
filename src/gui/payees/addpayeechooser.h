#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class AddPayeeChooser;
}

// "Parvane - Add Payee": the four ways of adding payees, one to be chosen. OK closes the
// chooser first and then starts the chosen way, so that its dialogs open over the payee list.
class AddPayeeChooser final : public QDialog {
    Q_OBJECT

public:
    AddPayeeChooser(const DialogContext& context, QWidget* parent = nullptr);
    ~AddPayeeChooser() override;

private:
    enum class Choice { None, Manually, PdfDeclarations, TabDelimited, Spreadsheet };

    void choose(Choice choice);
    // The OK button.
    void confirm();

    DialogContext m_context;
    std::unique_ptr<Ui::AddPayeeChooser> m_ui;
    Choice m_choice = Choice::None;
};
