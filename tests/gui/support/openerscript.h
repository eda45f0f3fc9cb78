#pragma once

#include "shell/dialogopener.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class DialogRegistry;

// A dialog opener for the payee dialogs' tests. Instead of running a child dialog modally it
// builds the real one from the registry (null when the registry has none) and hands it to a
// script, which may drive it and returns how it ended.
//
//     opener.next(DialogKind::PayeeDetails, [](QDialog* dialog, const DialogContext&) {
//         ... fill in the dialog and press Save ...
//         return dialog->result();
//     });
//
// A kind opened with no script left fails the running test and counts as cancelled.
class OpenerScript final : public DialogOpener {
public:
    using Script = std::function<int(QDialog* dialog, const DialogContext& context)>;
    struct Opened {
        DialogKind kind;
        QVariant argument;
    };

    explicit OpenerScript(const DialogRegistry* registry = nullptr) : m_registry(registry) {}

    // Runs once, at the next opening of the kind.
    void next(DialogKind kind, Script script) { m_scripts[kind].push_back(std::move(script)); }
    // Runs at every opening of the kind once the one-off scripts are used up.
    void always(DialogKind kind, Script script) { m_always[kind] = std::move(script); }

    const std::vector<Opened>& opened() const { return m_opened; }
    int timesOpened(DialogKind kind) const;
    bool scriptUsedUp() const;

    bool canOpen(DialogKind kind) const override;
    DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                       const QVariant& argument) override;

private:
    const DialogRegistry* m_registry;
    std::map<DialogKind, std::deque<Script>> m_scripts;
    std::map<DialogKind, Script> m_always;
    std::vector<Opened> m_opened;
};
