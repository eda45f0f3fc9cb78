#pragma once

#include "shell/dialogkind.h"
#include "shell/dialogoutcome.h"

#include <QVariant>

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
};
