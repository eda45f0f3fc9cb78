#pragma once

#include "gui/shell/dialogcontext.h"

class QWidget;

// The three ways of bringing payees into the report that the add-payee chooser offers. Each
// shows its own messages; each leaves PayeesChanged at 1 and the report marked modified when
// it added a payee.
class PayeeAdder {
public:
    // The label of the import's progress dialog.
    static inline const QString ImportingLabel = QStringLiteral("Importing payees...");

    PayeeAdder(const DialogContext& context, QWidget* parent) : m_context(context), m_parent(parent)
    {
    }

    // The Payee Details dialog for a new payee.
    void addManually();
    // One new payee per completed declaration the clerk picks; one message per file that
    // could not be read.
    void importPdfDeclarations();
    // The payees of a tab-delimited file laid out like the import template, under a progress
    // dialog whose Cancel leaves the report as it was.
    void importTabDelimited();

private:
    DialogContext m_context;
    QWidget* m_parent;
};
