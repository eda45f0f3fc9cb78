#pragma once

#include "gui/shell/dialogkind.h"

#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;
struct DialogContext;

// Builds a dialog of one kind. The argument is whatever the opener passes (a payee ID, a payer
// key), or nothing.
using DialogFactory = std::function<std::unique_ptr<QDialog>(
    const DialogContext& context, QWidget* parent, const QVariant& argument)>;

// Which dialog class answers each dialog kind. Filled once at start-up (see
// standardextensions.cpp); windows only ever ask it through the DialogOpener.
class DialogRegistry {
public:
    void add(DialogKind kind, DialogFactory factory);

    // For the common dialog whose constructor is (const DialogContext&, QWidget* parent).
    template <typename Dialog> void add(DialogKind kind)
    {
        add(kind, [](const DialogContext& context, QWidget* parent, const QVariant&) {
            return std::unique_ptr<QDialog>(std::make_unique<Dialog>(context, parent));
        });
    }

    bool contains(DialogKind kind) const { return m_factories.contains(kind); }
    // Null when the kind has no dialog.
    std::unique_ptr<QDialog> create(DialogKind kind, const DialogContext& context, QWidget* parent,
                                    const QVariant& argument) const;

private:
    std::map<DialogKind, DialogFactory> m_factories;
};
