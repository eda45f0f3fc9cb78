#pragma once

#include "gui/shell/dialogopener.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

class DialogRegistry;

// A dialog opener for tests: instead of running a child dialog modally it runs a script. The
// script gets the real dialog, built from the registry (or null when the kind has no dialog
// there), may drive it, and returns the result code.
//
//     opener.onOpen(DialogKind::Supplier, [](QDialog*, const DialogContext& context) {
//         context.document.report().SetSupplierName(u"Orrindale"_s); // what the dialog
//         context.document.notifyChanged();                            // would have done
//         return int(QDialog::Accepted);
//     });
//
// A kind with a script counts as available (its button enabled); a dialog opened without a
// script fails the running test.
class ScriptedDialogOpener final : public DialogOpener {
public:
    using Script = std::function<int(QDialog* dialog, const DialogContext& context)>;

    struct Opened {
        DialogKind kind;
        QVariant argument;
    };

    explicit ScriptedDialogOpener(const DialogRegistry* registry = nullptr) : m_registry(registry)
    {
    }

    // Runs once, the next time the kind is opened.
    void onOpen(DialogKind kind, Script script);
    // Runs every time the kind is opened (after any one-off scripts are used up).
    void onEveryOpen(DialogKind kind, Script script);
    // The kind counts as available although neither the registry nor a script has it.
    void makeAvailable(DialogKind kind) { m_available.insert(kind); }

    const std::vector<Opened>& opened() const { return m_opened; }
    int timesOpened(DialogKind kind) const;
    bool allScriptsUsed() const;

    // Progress dialogs: the script hears each report of the work, with the dialog's label, and
    // answers whether to go on (false is the user pressing Cancel). Without a script the work
    // runs to the end.
    using ProgressScript = std::function<bool(const QString& label, qint64 done, qint64 total)>;
    void onProgress(ProgressScript script) { m_progress = std::move(script); }
    // Presses Cancel in every progress dialog whose label starts with `label` once `done` is
    // reached.
    void cancelProgress(const QString& label, qint64 done = 0);
    // The labels of the progress dialogs run, in order.
    const std::vector<QString>& progressLabels() const { return m_progressLabels; }

    bool canOpen(DialogKind kind) const override;
    DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                       const QVariant& argument) override;
    void runWithProgress(QWidget* parent, const QString& label, const ProgressWork& work) override;

private:
    const DialogRegistry* m_registry;
    std::map<DialogKind, std::deque<Script>> m_once;
    std::map<DialogKind, Script> m_every;
    std::set<DialogKind> m_available;
    std::vector<Opened> m_opened;
    ProgressScript m_progress;
    std::vector<QString> m_progressLabels;
};
