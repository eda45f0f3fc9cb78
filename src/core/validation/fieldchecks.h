#pragma once

#include "core/validation/ccharcheck.h"

#include <QString>
#include <QStringList>

// Field-level checks shared by every data-entry dialog, the payee rule book and the lodgement
// file. None of them shows anything.

// What TextToInt gives for text that is not a number. Callers compare against it, so the text
// "99999" itself counts as not a number.
inline constexpr int NotANumber = 99999;

// The three character classes.
const CCharCheck& AlnumCharSet();   // a-z, A-Z, space, 0-9
const CCharCheck& NameCharSet();    // alphanumeric plus ( ) & / ' " - .
const CCharCheck& AddressCharSet(); // alphanumeric plus ( ) & / ' " - # @ < >

// Each gives the 1-based position of the first character outside its class, or 0.
int CheckAlnumChars(QStringView text);
int CheckNameChars(QStringView text);
int CheckAddressChars(QStringView text);

// Not empty, and only the digits 0 to 9.
bool IsAllDigits(QStringView text);

// Nine digits whose weighted sum (10 7 8 4 6 3 5 2 1) divides by 11.
bool IsValidTFN(QStringView text);

// What is wrong with an ABN, if anything. Text that is not 11 digits is shown
// AbnFormatMessage by the dialogs that check it; a wrong check digit only marks the field.
enum class AbnVerdict { Valid, NotElevenDigits, WrongCheckDigit };
inline const QString AbnFormatMessage = QStringLiteral("ABN must be 11 digits, no spaces.");

// Eleven digits passing the ABN check digit.
AbnVerdict JudgeABN(const QString& text);
inline bool IsValidABN(const QString& text)
{
    return JudgeABN(text) == AbnVerdict::Valid;
}
// The payer and supplier ABN/WPN rule: spaces removed, 11 characters, "00" + nine digits
// checked as a TFN (a WPN), anything else as an ABN.
AbnVerdict JudgeABNOrWPN(const QString& text);
inline bool CheckABNOrWPN(const QString& text)
{
    return JudgeABNOrWPN(text) == AbnVerdict::Valid;
}

// The integer a text reads as: 0 for empty text, NotANumber for anything that is not wholly a
// decimal number (leading white space and one sign allowed).
int TextToInt(QStringView text);
QString IntToText(int value);

QString TrimText(QStringView text);
// Every run of spaces becomes one space.
QString CollapseSpaces(QStringView text);
// Trim, then collapse: what every dialog does to a text before checking or storing it.
QString CleanText(QStringView text);
QString RemoveSpaces(QStringView text);

// A real date of the proleptic Gregorian calendar between the years 100 and 9999.
bool IsValidCalendarDate(int year, int month, int day);

// The e-mail rule, applied to an address without spaces (callers skip an empty one).
bool IsValidEmail(QStringView text);
inline constexpr int MaxEmailLength = 76;

// "ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA", "OTH".
const QStringList& AustralianStates();
// The state, upper-cased, is one of the accepted states.
bool IsValidState(QStringView state);
// Exactly four digits, as typed: the payer's and the supplier's postcode. A sign would pass
// TextToInt but is no postcode ("+800" would be lodged as such).
bool IsFourDigitPostcode(QStringView postcode);
// The payee's postcode: spaces removed, then exactly four digits.
bool IsValidPostcode(QStringView postcode);
// How the state, postcode and country of a payer's or the supplier's address go together, all
// three upper-cased (the payee rule book has rules of its own). Postcode 9999 and state OTH
// stand for an overseas address and come only together; an overseas address needs its
// country; a country other than Australia (empty counts as Australia) needs OTH.
struct OverseasAddressFaults {
    bool postcodeStateApart = false; // 9999 without OTH or OTH without 9999: postcode and state
    bool countryMissing = false;     // OTH and 9999 in Australia: postcode, state and country
    bool countryNeedsOth = false;    // a foreign country with an Australian state: the country
};
OverseasAddressFaults CheckOverseasAddress(QStringView state, QStringView postcode,
                                           QStringView country);
// A telephone or fax number as typed: 12 characters laid out as "NN NNNN NNNN" (landline) or
// "NNNN NNN NNN" (mobile), ten digits once the spaces are gone.
bool IsValidTelephone(const QString& text);
// The ABN display form: an 11-character value as NN NNN NNN NNN, anything else as it is.
QString FormatAbn(const QString& abn);
// The four groups of that form (NN, NNN, NNN, NNN) of an 11-character value; none of another.
QStringList AbnGroups(const QString& abn);

// The text in double quotes, as a reason shows a value: "Smith, J".
QString Quoted(QStringView text);
