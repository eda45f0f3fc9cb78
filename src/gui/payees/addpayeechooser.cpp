/*
 * Lets the clerk pick one way of adding payees and, on OK, closes itself and hands that pick to
 * PayeeAdder. Ticking a radio button calls choose, which records the pick in m_choice. Picking the
 * manual way also sets the add-manually mark in the shared dialog context. confirm reads only
 * m_choice, so it does not matter how the button got ticked. Cancel rejects the chooser and starts
 * nothing.
 */
#include "gui/payees/addpayeechooser.h"

#include "gui/payees/payeeadder.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/shell/prompter.h"
#include "ui_addpayeechooser.h"

using namespace Qt::StringLiterals;

AddPayeeChooser::AddPayeeChooser(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::AddPayeeChooser>())
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);

    // However a choice is ticked (mouse, keyboard or a screen reader's toggle action), it
    // counts: the buttons' own state is what OK reads.
    const std::pair<QRadioButton*, Choice> choices[] = {
        {m_ui->manualRadio, Choice::Manually},
        {m_ui->pdfRadio, Choice::PdfDeclarations},
        {m_ui->tabRadio, Choice::TabDelimited},
    };
    for (const auto& [radio, choice] : choices) {
        // toggled fires for the button going off as well as for the one going on. Only the one
        // going on records a choice.
        connect(radio, &QRadioButton::toggled, this, [this, choice](bool ticked) {
            if (ticked)
                choose(choice);
        });
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &AddPayeeChooser::confirm);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

AddPayeeChooser::~AddPayeeChooser() = default;

void AddPayeeChooser::choose(Choice choice)
{
    m_choice = choice;
    QRadioButton* const radios[] = {m_ui->manualRadio, m_ui->pdfRadio, m_ui->tabRadio};
    // Each Choice after None lines up with the array one place lower: Manually (1) is index 0 and
    // TabDelimited (3) is index 2. When this runs from toggled, the button is already checked, so
    // setChecked is not called again.
    if (choice != Choice::None && !radios[int(choice) - 1]->isChecked())
        radios[int(choice) - 1]->setChecked(true);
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
    // The choice is copied before accept. The adder is built on the parent widget after the
    // chooser has closed.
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
    // This case cannot be reached, because the early return above handles None.
    case Choice::None:
        break;
    }
}
