#pragma once

#include "gui/shell/dialogopener.h"

class DialogRegistry;

// The program's opener: builds the dialog the registry names and runs it modally.
class ModalDialogOpener final : public DialogOpener {
public:
    explicit ModalDialogOpener(const DialogRegistry& registry) : m_registry(registry) {}

    bool canOpen(DialogKind kind) const override;
    DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                       const QVariant& argument) override;
    // A ProgressDialog, shown once the work has taken half a second.
    void runWithProgress(QWidget* parent, const QString& label, const ProgressWork& work) override;

private:
    const DialogRegistry& m_registry;
};
