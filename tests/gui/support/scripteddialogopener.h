#pragma once

#include "shell/dialogopener.h"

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
//         context.report.SetSupplierName(u"Orrindale"_s);   // what the dialog would have done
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

    bool canOpen(DialogKind kind) const override;
    DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                       const QVariant& argument) override;

private:
    const DialogRegistry* m_registry;
    std::map<DialogKind, std::deque<Script>> m_once;
    std::map<DialogKind, Script> m_every;
    std::set<DialogKind> m_available;
    std::vector<Opened> m_opened;
};
