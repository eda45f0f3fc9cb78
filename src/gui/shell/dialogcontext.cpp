/*
 * Forwards the context's requests to its opener and its help desk. When opening a dialog it passes
 * itself, so the child works with the same context.
 */
#include "gui/shell/dialogcontext.h"

#include "gui/shell/dialogopener.h"
#include "gui/shell/helpdesk.h"

DialogOutcome DialogContext::open(DialogKind kind, QWidget* parent, const QVariant& argument) const
{
    return opener.open(*this, kind, parent, argument);
}

bool DialogContext::canOpen(DialogKind kind) const
{
    return opener.canOpen(kind);
}

void DialogContext::showHelp(const QString& topic, QWidget* beside) const
{
    // A context without a help desk ignores help requests.
    if (help)
        help->show(topic, beside);
}

void DialogContext::runWithProgress(QWidget* parent, const QString& label,
                                    const DialogOpener::ProgressWork& work) const
{
    opener.runWithProgress(parent, label, work);
}
