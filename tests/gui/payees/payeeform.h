#pragma once

#include "core/validation/payeeentry.h"
#include "gui/controls/errormarker.h"
#include "gui/support/user.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

// The payee details dialog as its user sees it: a declaration typed in box by box, what the
// boxes hold, the markers beside them and the buttons at the foot, all found by name.
namespace PayeeForm {

namespace Detail {

struct Answer {
    const char16_t* yes;
    const char16_t* no;
};

inline void answer(const QWidget& dialog, const Answer& names, YesNo answer)
{
    if (answer != YesNo::None)
        User::click(dialog, QString::fromUtf16(answer == YesNo::Yes ? names.yes : names.no));
}

inline YesNo answerOf(const QWidget& dialog, const Answer& names)
{
    if (User::find<QRadioButton>(dialog, QString::fromUtf16(names.yes))->isChecked())
        return YesNo::Yes;
    if (User::find<QRadioButton>(dialog, QString::fromUtf16(names.no))->isChecked())
        return YesNo::No;
    return YesNo::None;
}

inline void pick(const QWidget& dialog, const char16_t* combo, const QString& value)
{
    if (!value.isEmpty())
        User::choose(dialog, QString::fromUtf16(combo), value);
}

inline QString picked(const QWidget& dialog, const char16_t* combo)
{
    return User::find<QComboBox>(dialog, QString::fromUtf16(combo))->currentText();
}

inline const Answer NameChanged{u"nameChangedYesRadio", u"nameChangedNoRadio"};
inline const Answer Threshold{u"thresholdYesRadio", u"thresholdNoRadio"};
inline const Answer HelpDebt{u"helpDebtYesRadio", u"helpDebtNoRadio"};

// The title radio buttons in the order of TitleChoice (after None).
inline const char16_t* const TitleRadios[] = {u"mrRadio", u"mrsRadio", u"missRadio", u"msRadio",
                                              u"otherRadio"};

// clang-format off
inline const std::pair<const char16_t*, QString PayeeEntry::*> Boxes[] = {
    {u"surnameEdit",        &PayeeEntry::surname},
    {u"firstNameEdit",      &PayeeEntry::firstName},
    {u"secondNameEdit",     &PayeeEntry::secondName},
    {u"prevSurnameEdit",    &PayeeEntry::prevSurname},
    {u"prevFirstNameEdit",  &PayeeEntry::prevFirstName},
    {u"prevSecondNameEdit", &PayeeEntry::prevSecondName},
    {u"address1Edit",       &PayeeEntry::address1},
    {u"address2Edit",       &PayeeEntry::address2},
    {u"suburbEdit",         &PayeeEntry::suburb},
    {u"postcodeEdit",       &PayeeEntry::postcode},
    {u"countryEdit",        &PayeeEntry::country},
    {u"emailEdit",          &PayeeEntry::email},
    {u"payrollEdit",        &PayeeEntry::payrollNumber},
};
inline const std::pair<const char16_t*, QString PayeeEntry::*> Lists[] = {
    {u"dobDayCombo",      &PayeeEntry::dobDay},
    {u"dobMonthCombo",    &PayeeEntry::dobMonth},
    {u"dobYearCombo",     &PayeeEntry::dobYear},
    {u"stateCombo",       &PayeeEntry::state},
    {u"basisCombo",       &PayeeEntry::basisOfPayment},
    {u"residencyCombo",   &PayeeEntry::residency},
    {u"signedDayCombo",   &PayeeEntry::signedDay},
    {u"signedMonthCombo", &PayeeEntry::signedMonth},
    {u"signedYearCombo",  &PayeeEntry::signedYear},
};
// clang-format on

} // namespace Detail

// Types the entry into the dialog: each box typed, each list item picked, each answer clicked.
// Empty texts and unanswered questions are left as the dialog shows them.
inline void fill(const QWidget& dialog, const PayeeEntry& entry)
{
    using namespace Detail;
    if (!entry.tfn.isEmpty())
        User::type(dialog, QStringLiteral("tfnCombo"), entry.tfn);
    if (entry.titleChoice != TitleChoice::None && entry.titleChoice != TitleChoice::Other)
        User::click(dialog, QString::fromUtf16(TitleRadios[int(entry.titleChoice) - 1]));
    if (entry.titleChoice == TitleChoice::Other) // typing the title chooses "Other"
        User::type(dialog, QStringLiteral("otherTitleEdit"), entry.otherTitle);
    for (const auto& [name, field] : Boxes) {
        if (!(entry.*field).isEmpty())
            User::type(dialog, QString::fromUtf16(name), entry.*field);
    }
    for (const auto& [name, field] : Lists)
        pick(dialog, name, entry.*field);
    answer(dialog, NameChanged, entry.nameChanged);
    answer(dialog, Threshold, entry.taxFreeThreshold);
    answer(dialog, HelpDebt, entry.helpDebt);
    User::setTicked(dialog, QStringLiteral("signatureCheck"), entry.signaturePresent);
    if (entry.ignoreWarnings)
        User::setTicked(dialog, QStringLiteral("ignoreWarningsCheck"), true);
}

// What the dialog's controls hold.
inline PayeeEntry read(const QWidget& dialog)
{
    using namespace Detail;
    PayeeEntry entry;
    entry.tfn = picked(dialog, u"tfnCombo");
    for (int i = 0; i < 5; ++i) {
        if (User::find<QRadioButton>(dialog, QString::fromUtf16(TitleRadios[i]))->isChecked())
            entry.titleChoice = TitleChoice(i + 1);
    }
    entry.otherTitle = User::text(dialog, QStringLiteral("otherTitleEdit"));
    for (const auto& [name, field] : Boxes)
        entry.*field = User::text(dialog, QString::fromUtf16(name));
    for (const auto& [name, field] : Lists)
        entry.*field = picked(dialog, name);
    entry.nameChanged = answerOf(dialog, NameChanged);
    entry.taxFreeThreshold = answerOf(dialog, Threshold);
    entry.helpDebt = answerOf(dialog, HelpDebt);
    entry.signaturePresent =
        User::find<QCheckBox>(dialog, QStringLiteral("signatureCheck"))->isChecked();
    entry.ignoreWarnings =
        User::find<QCheckBox>(dialog, QStringLiteral("ignoreWarningsCheck"))->isChecked();
    return entry;
}

// Clicks Save: true when the payee was stored and the dialog closed.
inline bool save(QDialog& dialog)
{
    User::click(dialog, QStringLiteral("saveButton"));
    return dialog.result() == QDialog::Accepted;
}

// The dialog edits a payee of the report (rather than adding one) under this ID.
inline bool editsPayee(const QWidget& dialog, int payeeId)
{
    const auto* id = User::find<QLineEdit>(dialog, QStringLiteral("payeeIdEdit"));
    return !id->isEnabled() && id->text() == QString::number(payeeId);
}

// The marker of a field: "surname" gives "surnameMarker" (errors, or the one marker a field
// has) and "surnameWarningMarker".
inline ErrorMarker* marker(const QWidget& dialog, const QString& field, bool warning = false)
{
    return User::find<ErrorMarker>(
        dialog, field + (warning ? QStringLiteral("WarningMarker") : QStringLiteral("Marker")));
}

} // namespace PayeeForm
