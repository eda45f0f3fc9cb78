#pragma once

#include "core/model/ccards.h"
#include "core/model/payeeanswers.h"
#include "core/validation/payeeentry.h"
#include "core/validation/payeerules.h"

#include <QString>

// Payees the payee dialogs' tests start from: one that passes every rule as of 15 July 2020,
// and stored records with the few fields a test cares about.
namespace PayeeTestData {

inline PayeeEntry validEntry()
{
    PayeeEntry entry;
    entry.tfn = QStringLiteral("123456782");
    entry.titleChoice = TitleChoice::Ms;
    entry.surname = QStringLiteral("Citizen");
    entry.firstName = QStringLiteral("Jane");
    entry.secondName = QStringLiteral("Mary");
    entry.nameChanged = YesNo::No;
    entry.dobDay = QStringLiteral("01");
    entry.dobMonth = QStringLiteral("02");
    entry.dobYear = QStringLiteral("1980");
    entry.address1 = QStringLiteral("1 High St");
    entry.suburb = QStringLiteral("Sunshine");
    entry.postcode = QStringLiteral("3020");
    entry.state = QStringLiteral("VIC");
    entry.email = QStringLiteral("jane@example.com");
    entry.payrollNumber = QStringLiteral("E001");
    entry.basisOfPayment = QStringLiteral("Full-time employment");
    entry.residency = PayeeAnswers::AustralianResident;
    entry.taxFreeThreshold = YesNo::Yes;
    entry.helpDebt = YesNo::No;
    entry.signaturePresent = true;
    entry.signedDay = QStringLiteral("01");
    entry.signedMonth = QStringLiteral("07");
    entry.signedYear = QStringLiteral("2020");
    return entry;
}

// A stored payee that passes Check All, as a Save would have stored it.
inline CCards validPayee(int id, const QString& surname, const QString& checked = {})
{
    CCards payee = BuildPayeeRecord(validEntry(), id, 0);
    payee.SetSurname(surname);
    if (!checked.isEmpty())
        payee.SetChecked(checked);
    return payee;
}

} // namespace PayeeTestData
