/*
 * Records each dialog opening and answers it from per-kind scripts instead of running a modal
 * dialog. One-off scripts queued by onOpen are used first, in the order given, then a kind's
 * standing script from onEveryOpen; an opening with neither fails the running test. With a
 * registry, the real dialog is built, handed to the script and its outcome property read back
 * before it is destroyed. Progress work runs inline, each report passing through the progress
 * script, which may stop it.
 */
#include "gui/support/scripteddialogopener.h"

#include "gui/shell/dialogregistry.h"

#include <algorithm>
#include <gtest/gtest.h>

void ScriptedDialogOpener::onOpen(DialogKind kind, Script script)
{
    // Appended, so several one-off scripts for one kind run in the order they were added.
    m_once[kind].push_back(std::move(script));
}

void ScriptedDialogOpener::onEveryOpen(DialogKind kind, Script script)
{
    // Replaces any earlier standing script for the kind.
    m_every[kind] = std::move(script);
}

int ScriptedDialogOpener::timesOpened(DialogKind kind) const
{
    // Counts unscripted openings too, because open records the kind before it looks for a script.
    return int(std::count_if(m_opened.begin(), m_opened.end(),
                             [kind](const Opened& opened) { return opened.kind == kind; }));
}

bool ScriptedDialogOpener::allScriptsUsed() const
{
    // A kind whose queue has been emptied keeps its map entry, which counts as used; only a queue
    // with scripts left makes this false.
    return std::all_of(m_once.begin(), m_once.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

bool ScriptedDialogOpener::canOpen(DialogKind kind) const
{
    const auto once = m_once.find(kind);
    // A one-off queue counts only while it still holds a script, so a kind with nothing else stops
    // being available once its last script is used.
    return (m_registry && m_registry->contains(kind)) || m_available.contains(kind) ||
           m_every.contains(kind) || (once != m_once.end() && !once->second.empty());
}

DialogOutcome ScriptedDialogOpener::open(const DialogContext& context, DialogKind kind,
                                         QWidget* parent, const QVariant& argument)
{
    m_opened.push_back({kind, argument});
    Script script;
    if (auto once = m_once.find(kind); once != m_once.end() && !once->second.empty()) {
        script = std::move(once->second.front());
        once->second.pop_front();
    } else if (auto every = m_every.find(kind); every != m_every.end()) {
        // Copied rather than moved, so the standing script stays for the next opening.
        script = every->second;
    } else {
        ADD_FAILURE() << "unscripted dialog opened: kind " << int(kind);
        // Returns a default outcome without building the dialog.
        return {};
    }
    // Without a registry the script receives a null dialog.
    std::unique_ptr<QDialog> dialog =
        m_registry ? m_registry->create(kind, context, parent, argument) : nullptr;
    DialogOutcome outcome;
    outcome.result = script(dialog.get(), context);
    // Read while the dialog still exists; the unique_ptr destroys it when open returns.
    if (dialog)
        outcome.value = dialog->property(DialogOutcomeProperty);
    return outcome;
}

void ScriptedDialogOpener::cancelProgress(const QString& label, qint64 done)
{
    // Replaces any onProgress script. For example, cancelProgress("Saving", 50) goes on for
    // "Saving report" at 49 and stops it at 50, while other labels always go on; the total is
    // ignored, and the default of 0 stops at the first report.
    m_progress = [label, done](const QString& shown, qint64 reached, qint64) {
        return !(shown.startsWith(label) && reached >= done);
    };
}

void ScriptedDialogOpener::runWithProgress(QWidget*, const QString& label, const ProgressWork& work)
{
    m_progressLabels.push_back(label);
    // The work hears true at every report when no progress script is set.
    work([this, label](qint64 done, qint64 total) {
        return !m_progress || m_progress(label, done, total);
    });
}
