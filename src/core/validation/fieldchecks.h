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
int CheckAlnumChars(const QString& text);
int CheckNameChars(const QString& text);
int CheckAddressChars(const QString& text);

// Not empty, and only the digits 0 to 9.
bool IsAllDigits(QStringView text);

// Nine digits whose weighted sum (10 7 8 4 6 3 5 2 1) divides by 11.
bool IsValidTFN(const QString& text);

inline const QString AbnFormatMessage = QStringLiteral("ABN must be 11 digits, no spaces.");
// Eleven digits passing the ABN check digit. When the text is not 11 digits, *message (if
// given) receives the text the caller must show: "ABN must be 11 digits, no spaces.".
bool IsValidABN(const QString& text, QString* message = nullptr);
// The payer and supplier ABN/WPN rule: spaces removed, 11 characters, "00" + nine digits
// checked as a TFN (a WPN), anything else as an ABN.
bool CheckABNOrWPN(const QString& text, QString* abnMessage = nullptr);

// The integer a text reads as: 0 for empty text, NotANumber for anything that is not wholly a
// decimal number (leading white space and one sign allowed).
int TextToInt(const QString& text);
QString IntToText(int value);

QString TrimText(const QString& text);
// Every run of spaces becomes one space.
QString CollapseSpaces(const QString& text);
// Trim, then collapse: what every dialog does to a text before checking or storing it.
QString CleanText(const QString& text);
QString RemoveSpaces(const QString& text);

// A real date of the proleptic Gregorian calendar between the years 100 and 9999.
bool IsValidCalendarDate(int year, int month, int day);

// The e-mail rule, applied to an address without spaces (callers skip an empty one).
bool IsValidEmail(const QString& text);
inline constexpr int MaxEmailLength = 76;

// "ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA", "OTH".
const QStringList& AustralianStates();
// The state, upper-cased, is one of the accepted states.
bool IsValidState(const QString& state);
// Spaces removed, exactly four digits.
bool IsValidPostcode(const QString& postcode);
// The ABN display form: an 11-character value as NN NNN NNN NNN, anything else as it is.
QString FormatAbn(const QString& abn);
