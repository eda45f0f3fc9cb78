/*
 * Edits the report's supplier file reference. The constructor fills the field from the report. On
 * accept the typed text is normalised and checked; only a reference that passes is written back,
 * and the dialog then closes.
 */
#include "gui/shell/filereferencedialog.h"

#include "core/model/report.h"
#include "core/validation/filereference.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/prompter.h"
#include "ui_filereferencedialog.h"

FileReferenceDialog::FileReferenceDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::FileReferenceDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    m_ui->fileReferenceEdit->setText(context.report.GetFileReference());
    connect(m_ui->okButton, &QPushButton::clicked, this, &FileReferenceDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &FileReferenceDialog::reject);
}

FileReferenceDialog::~FileReferenceDialog() = default;

void FileReferenceDialog::accept()
{
    // The check runs on the normalised form, and that same form is what gets stored.
    const QString reference = FileReference::normalise(m_ui->fileReferenceEdit->text());
    if (!FileReference::isAcceptable(reference)) {
        // The text stays as typed so that the user can see what to correct.
        m_context.prompter.message(FileReference::InvalidMessage, Prompter::Icon::Exclamation);
        // Focus goes back to the field so that the user can correct the entry at once.
        m_ui->fileReferenceEdit->setFocus();
        return;
    }
    m_context.document.report().SetFileReference(reference);
    // Marking the document modified makes closing or replacing the report ask whether to save.
    m_context.document.setModified(true);
    QDialog::accept();
}
