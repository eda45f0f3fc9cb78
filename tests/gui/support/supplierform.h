#pragma once

#include "core/validation/supplierrules.h"
#include "gui/controls/errormarker.h"
#include "gui/support/user.h"

#include <QComboBox>
#include <QLineEdit>

// The supplier details dialog as its user sees it: each field's box and marker found by name,
// typed into or picked from as a user would.
namespace SupplierForm {

// The name of each field's box, in the order of SupplierRules::Field; its marker is named
// after it ("nameEdit" has "nameMarker"), but the gateway ID is not checked and has none.
// clang-format off
inline constexpr const char16_t* BoxNames[] = {
    u"nameEdit",           u"abnEdit",           u"streetLine1Edit",
    u"streetLine2Edit",    u"streetSuburbEdit",  u"streetStateCombo",
    u"streetPostcodeEdit", u"streetCountryEdit", u"postalLine1Edit",
    u"postalLine2Edit",    u"postalSuburbEdit",  u"postalStateCombo",
    u"postalPostcodeEdit", u"postalCountryEdit", u"contactNameEdit",
    u"contactPhoneEdit",   u"faxEdit",           u"emailEdit",
    u"gatewayIdEdit",
};
// clang-format on

inline QString boxName(SupplierRules::Field field)
{
    return QString::fromUtf16(BoxNames[std::size_t(field)]);
}

inline QLineEdit* edit(const QWidget& dialog, SupplierRules::Field field)
{
    return dialog.findChild<QLineEdit*>(boxName(field));
}

inline QComboBox* combo(const QWidget& dialog, SupplierRules::Field field)
{
    return dialog.findChild<QComboBox*>(boxName(field));
}

inline QWidget* box(const QWidget& dialog, SupplierRules::Field field)
{
    return User::find<QWidget>(dialog, boxName(field));
}

// The field's marker; null for the gateway ID.
inline ErrorMarker* marker(const QWidget& dialog, SupplierRules::Field field)
{
    QString name = boxName(field);
    name.chop(name.endsWith(QStringLiteral("Combo")) ? 5 : 4);
    return dialog.findChild<ErrorMarker*>(name + QStringLiteral("Marker"));
}

// Types the text into the field's box, or picks it from the state list.
inline void type(const QWidget& dialog, SupplierRules::Field field, const QString& text)
{
    if (combo(dialog, field))
        User::choose(dialog, boxName(field), text);
    else
        User::type(dialog, boxName(field), text);
}

} // namespace SupplierForm
