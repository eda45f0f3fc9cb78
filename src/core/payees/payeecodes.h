#pragma once

#include <QString>

// The one-letter and yes/no codes of the tab-delimited files, and the payee texts they stand
// for. The import reads the codes into payee fields; the export writes the fields back as codes.
namespace PayeeCodes {

// Upper case one character at a time, so a text never changes length (a German sharp s stays
// as it is, as it does on Windows).
QString upperCase(const QString& text);

// Import side: each takes a value already cleaned of surplus blanks.
// "A", "F", "H" (any case) become the residency texts; anything else is kept, upper-cased.
QString residencyFromCode(const QString& value);
// "F", "P", "C", "L", "S" (any case) become the basis-of-payment texts; anything else is kept,
// upper-cased.
QString basisFromCode(const QString& value);
// "YES" becomes "1", "NO" "0" (any case); anything else is kept, upper-cased.
QString flagFromYesNo(const QString& value);
// A day or month: empty becomes "00", one character gets a leading "0".
QString dayOrMonthFromText(const QString& value);
// A year: empty becomes "0000".
QString yearFromText(const QString& value);

// Export side: each takes the value as stored.
// The three residency texts become "A", "F", "H"; anything else is written as stored.
QString residencyToCode(const QString& stored);
// The five basis-of-payment texts become "F", "P", "C", "L", "S"; anything else as stored.
QString basisToCode(const QString& stored);
// "0" becomes "No"; anything else, empty included, "Yes".
QString flagToYesNo(const QString& stored);

} // namespace PayeeCodes
