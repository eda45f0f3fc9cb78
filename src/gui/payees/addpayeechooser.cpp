#include "payees/addpayeechooser.h"

#include "payees/payeeadder.h"
#include "payees/payeedialoglook.h"
#include "shell/prompter.h"
#include "ui_addpayeechooser.h"

using namespace Qt::StringLiterals;

AddPayeeChooser::AddPayeeChooser(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::AddPayeeChooser>())
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);

    connect(m_ui->manualRadio, &QRadioButton::clicked, this, [this] { choose(Choice::Manually); });
    connect(m_ui->pdfRadio, &QRadioButton::clicked, this,
            [this] { choose(Choice::PdfDeclarations); });
    connect(m_ui->tabRadio, &QRadioButton::clicked, this, [this] { choose(Choice::TabDelimited); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &AddPayeeChooser::confirm);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

AddPayeeChooser::~AddPayeeChooser() = default;

void AddPayeeChooser::choose(Choice choice)
{
    m_choice = choice;
    // Once chosen, the mark stays even when the clerk then picks another way.
    if (choice == Choice::Manually)
        m_context.addManuallyMark->set();
}

void AddPayeeChooser::confirm()
{
    if (m_choice == Choice::None) {
        m_context.prompter.message(u"Please make a selection before continuing."_s,
                                   Prompter::Icon::Information);
        return;
    }
    const Choice chosen = m_choice;
    accept();
    PayeeAdder adder(m_context, parentWidget());
    switch (chosen) {
    case Choice::Manually:
        adder.addManually();
        break;
    case Choice::PdfDeclarations:
        adder.importPdfDeclarations();
        break;
    case Choice::TabDelimited:
        adder.importTabDelimited();
        break;
    case Choice::None:
        break;
    }
}
