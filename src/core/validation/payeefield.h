#pragma once

#include <QString>

// The fields of the Payee Details dialog that the payee rules look at. Each one has its own
// error/warning marker beside it on screen; Check All names them in its reasons.
enum class PayeeField : int {
    Tfn,
    Title, // the text beside "Other"
    Surname,
    FirstName,
    SecondName,
    PrevSurname,
    PrevFirstName,
    PrevSecondName,
    NameChanged,
    DateOfBirth,
    Address1,
    Address2,
    Suburb,
    Postcode,
    State,
    Country,
    Email,
    BasisOfPayment,
    SignaturePresent,
    DateSigned,
    PayrollNumber,
    Residency,
    TaxFreeThreshold,
    HelpDebt,
    IgnoreWarnings
};
inline constexpr int PayeeFieldCount = 25;

// The field in the clerk's words, as the reasons name it ("First Given Name", "Postcode").
QString PayeeFieldName(PayeeField field);
