/*
 * Builds the outline dialog from its designer form, gives it the shared dialog look with its help
 * button, and lets OK close it as accepted.
 */
#include "gui/shell/outlinedialog.h"

#include "gui/shell/dialoglook.h"
#include "ui_outlinedialog.h"

OutlineDialog::OutlineDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::OutlineDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    connect(m_ui->okButton, &QPushButton::clicked, this, &OutlineDialog::accept);
}

OutlineDialog::~OutlineDialog() = default;
