#pragma once

#include "core/payers/payerentry.h"
#include "gui/controls/errormarker.h"
#include "gui/support/user.h"

#include <QComboBox>
#include <QLineEdit>

// Types a payer into the add or edit payer dialog, as a user would, and reads back what its
// boxes and markers show. Every control is found by its name.
namespace PayerEntryFill {

// The name of each field's box, in the order of PayerEntry::Field; its marker is named after it
// ("legalNameEdit" has "legalNameMarker"), but Ref has no rule and no marker.
// clang-format off
inline constexpr const char16_t* BoxNames[PayerEntry::FieldCount] = {
    u"refEdit",      u"legalNameEdit", u"tradingNameEdit", u"abnEdit",         u"branchCombo",
    u"address1Edit", u"address2Edit",  u"suburbEdit",      u"stateCombo",      u"postcodeEdit",
    u"countryEdit",  u"contactNameEdit", u"contactPhoneEdit", u"emailEdit",
};
// clang-format on

inline QWidget* box(const QWidget& dialog, PayerEntry::Field field)
{
    return User::find<QWidget>(dialog, QString::fromUtf16(BoxNames[std::size_t(field)]));
}

// The field's marker; null for Ref.
inline ErrorMarker* marker(const QWidget& dialog, PayerEntry::Field field)
{
    QString name = QString::fromUtf16(BoxNames[std::size_t(field)]);
    name.chop(name.endsWith(QStringLiteral("Combo")) ? 5 : 4);
    return dialog.findChild<ErrorMarker*>(name + QStringLiteral("Marker"));
}

// What the field's box shows.
inline QString shown(const QWidget& dialog, PayerEntry::Field field)
{
    QWidget* widget = box(dialog, field);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? edit->text() : QString();
}

inline void type(const QWidget& dialog, PayerEntry::Field field, const QString& text)
{
    const QString name = QString::fromUtf16(BoxNames[std::size_t(field)]);
    auto* combo = qobject_cast<QComboBox*>(box(dialog, field));
    if (combo && !combo->isEditable())
        User::choose(dialog, name, text);
    else
        User::type(dialog, name, text);
}

// A payer that passes every rule.
inline void typeValidPayer(const QWidget& dialog, const QString& legalName,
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

// Clicks Save.
inline void save(const QWidget& dialog)
{
    User::click(dialog, QStringLiteral("saveButton"));
}

} // namespace PayerEntryFill
