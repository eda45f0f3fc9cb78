/*
 * Plays child dialogs from per-kind scripts with a fallback. open takes the kind's next one-off
 * script first and its always script only once those are used up. An always script is copied
 * rather than moved, so it stays for later openings.
 */
#include "gui/support/openerscript.h"

#include "shell/dialogregistry.h"

#include <gtest/gtest.h>

int OpenerScript::timesOpened(DialogKind kind) const
{
    return int(std::count_if(m_opened.begin(), m_opened.end(),
                             [kind](const Opened& opened) { return opened.kind == kind; }));
}

bool OpenerScript::scriptUsedUp() const
{
    for (const auto& [kind, scripts] : m_scripts) {
        if (!scripts.empty())
            return false;
    }
    return true;
}

bool OpenerScript::canOpen(DialogKind kind) const
{
    // A kind counts as openable when the registry knows it or any script was ever set for it, even
    // with no registry; a used-up one-off queue still leaves its kind in m_scripts.
    return (m_registry && m_registry->contains(kind)) || m_scripts.contains(kind) ||
           m_always.contains(kind);
}

DialogOutcome OpenerScript::open(const DialogContext& context, DialogKind kind, QWidget* parent,
                                 const QVariant& argument)
{
    m_opened.push_back({kind, argument});
    Script script;
    if (auto once = m_scripts.find(kind); once != m_scripts.end() && !once->second.empty()) {
        script = std::move(once->second.front());
        once->second.pop_front();
    } else if (auto every = m_always.find(kind); every != m_always.end()) {
        script = every->second;
    } else {
        ADD_FAILURE() << "a dialog was opened with no script for it: kind " << int(kind);
        return {};
    }
    std::unique_ptr<QDialog> dialog =
        m_registry ? m_registry->create(kind, context, parent, argument) : nullptr;
    DialogOutcome outcome;
    outcome.result = script(dialog.get(), context);
    // When no dialog was built, the script gets null and the value stays empty.
    if (dialog)
        outcome.value = dialog->property(DialogOutcomeProperty);
    return outcome;
}
