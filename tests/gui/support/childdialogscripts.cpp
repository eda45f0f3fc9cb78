/*
 * Plays child dialogs from per-kind queues of one-off scripts. open records each opening and takes
 * the kind's next script. When there is a registry, open builds the real dialog from it and lets
 * the script drive it. The script's return becomes the outcome's result and the dialog's outcome
 * property its value; the dialog is destroyed when open returns.
 */
#include "gui/support/childdialogscripts.h"

#include "shell/dialogregistry.h"

#include <algorithm>
#include <gtest/gtest.h>

int ChildDialogScripts::timesOpened(DialogKind kind) const
{
    return int(std::count_if(m_opened.begin(), m_opened.end(),
                             [kind](const Opened& opened) { return opened.kind == kind; }));
}

bool ChildDialogScripts::allUsed() const
{
    return std::all_of(m_scripts.begin(), m_scripts.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

bool ChildDialogScripts::canOpen(DialogKind kind) const
{
    return m_registry != nullptr && m_registry->contains(kind);
}

DialogOutcome ChildDialogScripts::open(const DialogContext& context, DialogKind kind,
                                       QWidget* parent, const QVariant& argument)
{
    m_opened.push_back({kind, argument});
    auto scripts = m_scripts.find(kind);
    // With no script left, no dialog is built and the outcome stays default, yet the opening is
    // still counted in m_opened.
    if (scripts == m_scripts.end() || scripts->second.empty()) {
        ADD_FAILURE() << "a dialog was opened without a script: kind " << int(kind);
        return {};
    }
    const Script script = std::move(scripts->second.front());
    scripts->second.pop_front();
    std::unique_ptr<QDialog> dialog =
        m_registry ? m_registry->create(kind, context, parent, argument) : nullptr;
    DialogOutcome outcome;
    outcome.result = script(dialog.get(), context);
    if (dialog)
        outcome.value = dialog->property(DialogOutcomeProperty);
    return outcome;
}
