#pragma once

#include "core/progress.h"
#include "gui/shell/dialogkind.h"
#include "gui/shell/dialogoutcome.h"

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;
struct DialogContext;

// Opens child dialogs by kind. The program's opener builds the dialog from the registry and
// runs it modally; tests put a scripted opener in its place.
class DialogOpener {
public:
    virtual ~DialogOpener() = default;
    virtual bool canOpen(DialogKind kind) const = 0;
    virtual DialogOutcome open(const DialogContext& context, DialogKind kind, QWidget* parent,
                               const QVariant& argument) = 0;

    // A long piece of work under a modal progress dialog with Cancel, on this thread: the work
    // calls the callback it is given as it goes, which keeps the window responsive and returns
    // false once the user has pressed Cancel. The work itself makes sure that a cancel changes
    // nothing. An opener without a progress dialog runs the work with no callback.
    using ProgressWork = std::function<void(const ProgressCallback& progress)>;
    virtual void runWithProgress(QWidget* parent, const QString& label, const ProgressWork& work)
    {
        (void)parent;
        (void)label;
        work({});
    }
};
