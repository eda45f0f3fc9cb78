/*
 * Keeps one factory per dialog kind and builds a dialog from it on request.
 */
#include "gui/shell/dialogregistry.h"

#include <QDialog>

void DialogRegistry::add(DialogKind kind, DialogFactory factory)
{
    // Adding a kind a second time replaces its earlier factory.
    m_factories.insert_or_assign(kind, std::move(factory));
}

std::unique_ptr<QDialog> DialogRegistry::create(DialogKind kind, const DialogContext& context,
                                                QWidget* parent, const QVariant& argument) const
{
    const auto found = m_factories.find(kind);
    // An unknown kind gives null and builds nothing.
    if (found == m_factories.end())
        return nullptr;
    return found->second(context, parent, argument);
}
