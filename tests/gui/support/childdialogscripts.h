#pragma once

#include "shell/dialogopener.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class DialogRegistry;

// A dialog opener for tests. Instead of running a child dialog modally it builds the real
// dialog from the registry and hands it to a script, which may fill it in and press its
// buttons, and returns how it ended. A kind opened without a script fails the running test.
//
//     scripts.next(DialogKind::AddPayer, [](QDialog* dialog, const DialogContext&) {
//         ... fill the fields, click Save ...
//         return dialog->result();
//     });
class ChildDialogScripts final : public DialogOpener {
public:
    using Script = std::function<int(QDialog* dialog, const DialogContext& context)>;

    struct Opened {
        DialogKind kind;
        QVariant argument;
    };

    explicit ChildDialogScripts(const DialogRegistry* registry) : m_registry(registry) {}

    // Runs once, the next time the kind is opened.
    void next(DialogKind kind, Script script) { m_scripts[kind].push_back(std::move(script)); }

    const std::vector<Opened>& opened() const { return m_opened; }
    int timesOpened(DialogKind kind) const;
    bool allUsed() const;

    bool canOpen(DialogKind kind) const override;
    DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                       const QVariant& argument) override;

private:
    const DialogRegistry* m_registry;
    std::map<DialogKind, std::deque<Script>> m_scripts;
    std::vector<Opened> m_opened;
};
