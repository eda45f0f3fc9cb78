/*
 * Opens dialogs modally for the rest of the program. open asks the registry to build the dialog
 * for a kind, runs it with exec and returns the exec result with the value the dialog left in its
 * DialogOutcomeProperty; canOpen asks the same registry, and runWithProgress hands the work a
 * progress dialog's callback.
 */
#include "gui/shell/modaldialogopener.h"

#include "gui/shell/dialogregistry.h"
#include "gui/shell/progressdialog.h"

#include <QDialog>

bool ModalDialogOpener::canOpen(DialogKind kind) const
{
    return m_registry.contains(kind);
}

DialogOutcome ModalDialogOpener::open(const DialogContext& context, DialogKind kind,
                                      QWidget* parent, const QVariant& argument)
{
    const std::unique_ptr<QDialog> dialog = m_registry.create(kind, context, parent, argument);
    // When the registry builds no dialog, a default outcome is returned and nothing is shown.
    if (!dialog)
        return {};
    DialogOutcome outcome;
    outcome.result = dialog->exec();
    outcome.value = dialog->property(DialogOutcomeProperty);
    return outcome;
}

void ModalDialogOpener::runWithProgress(QWidget* parent, const QString& label,
                                        const ProgressWork& work)
{
    ProgressDialog dialog(label, parent);
    work(dialog.callback());
}
