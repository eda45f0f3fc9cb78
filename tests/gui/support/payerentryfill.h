#pragma once

#include "core/payers/payerentry.h"
#include "gui/payers/payerentrydialog.h"

#include <QComboBox>
#include <QLineEdit>

// Types a payer into the add or edit payer dialog, as a user would.
namespace PayerEntryFill {

inline void type(PayerEntryDialog& dialog, PayerEntry::Field field, const QString& text)
{
    QWidget* widget = dialog.fieldWidget(field);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

// A payer that passes every rule.
inline void typeValidPayer(PayerEntryDialog& dialog, const QString& legalName,
                           const QString& abn = QStringLiteral("51 824 753 556"),
                           const QString& branch = QStringLiteral("001"))
{
    using F = PayerEntry::Field;
    type(dialog, F::Ref, QStringLiteral("Own ref"));
    type(dialog, F::LegalName, legalName);
    type(dialog, F::TradingName, QStringLiteral("Orrindale Books"));
    type(dialog, F::Abn, abn);
    type(dialog, F::Branch, branch);
    type(dialog, F::Address1, QStringLiteral("PO Box 12"));
    type(dialog, F::Suburb, QStringLiteral("Orrindale"));
    type(dialog, F::State, QStringLiteral("VIC"));
    type(dialog, F::Postcode, QStringLiteral("3000"));
    type(dialog, F::ContactName, QStringLiteral("Pat Clerk"));
    type(dialog, F::ContactPhone, QStringLiteral("03 9123 4567"));
    type(dialog, F::Email, QStringLiteral("pay@example.com.au"));
}

} // namespace PayerEntryFill
