/*
 * Builds the Generate Files dialog and wires its buttons: the file and summary buttons call
 * LodgementCommands, the media form button calls MediaFormCommand, and Close rejects the dialog.
 */
#include "gui/lodgement/generatefilesdialog.h"

#include "gui/lodgement/lodgementrun.h"
#include "gui/lodgement/mediaformcommand.h"
#include "gui/shell/dialoglook.h"
#include "ui_generatefilesdialog.h"

GenerateFilesDialog::GenerateFilesDialog(const DialogContext& context, LodgementRun& run,
                                         QWidget* parent)
    : QDialog(parent), m_context(context), m_commands(context, run, this),
      m_ui(std::make_unique<Ui::GenerateFilesDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    m_ui->mediaFormButton->setEnabled(false);
    m_ui->mediaFormButton->setVisible(false);

    connect(m_ui->atoFileButton, &QPushButton::clicked, this,
            [this] { m_commands.generateLodgementFile(); });
    connect(m_ui->summaryButton, &QPushButton::clicked, this, [this] { m_commands.saveSummary(); });
    connect(m_ui->mediaFormButton, &QPushButton::clicked, this,
            [this] { MediaFormCommand::run(m_context); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &GenerateFilesDialog::reject);
}

GenerateFilesDialog::~GenerateFilesDialog() = default;

DialogFactory GenerateFilesDialog::factory()
{
    // The run is made once per factory and captured by the lambda, so every dialog the factory
    // builds shares it, and it lives as long as some copy of the factory does.
    auto run = std::make_shared<LodgementRun>();
    return [run](const DialogContext& context, QWidget* parent, const QVariant&) {
        return std::unique_ptr<QDialog>(
            std::make_unique<GenerateFilesDialog>(context, *run, parent));
    };
}
