#pragma once

#include "core/io/sheettable.h"

#include <QString>
#include <optional>

// Reads the values of a payee spreadsheet into the program's own: dates in the usual written
// forms, yes/no answers, the basis and residency answers by their words, states by name or
// abbreviation. Each reader gives nothing for a value it cannot read, and never guesses: a
// date such as 7/13/1987 is not taken for the 13th of July.
namespace SheetValues {

struct Date {
    QString day;   // "DD"
    QString month; // "MM"
    QString year;  // "YYYY"
};

// D/M/YYYY and DD/MM/YYYY (also with "-" or "."), YYYY-MM-DD (also with "/"), DDMMYYYY, a date
// cell, and the day number a workbook stores for a date (1 is 1 January 1900). A time after
// the date is passed over. The date must exist.
std::optional<Date> readDate(const SheetCell& cell);
// "1" for Y, Yes, True, T, 1 and a TRUE cell; "0" for N, No, False, F, 0 and FALSE; any case.
std::optional<QString> readYesNo(const SheetCell& cell);
// One of the three residency answers, from its words or its one-letter code.
std::optional<QString> readResidency(const SheetCell& cell);
// One of the five bases of payment, from its words or its one-letter code.
std::optional<QString> readBasis(const SheetCell& cell);
// "ACT" … "WA" or "OTH", from the abbreviation or the name, any case.
std::optional<QString> readState(const SheetCell& cell);
// A postcode of up to four digits, given back with four (a spreadsheet that took 0800 for a
// number keeps 800). Other text is kept as it is, for Check All to judge.
QString readPostcode(const SheetCell& cell);
// A TFN written with spaces or hyphens between its digits is given as the digits; anything
// else as it is.
QString readTfn(const SheetCell& cell);
// The text of any other cell, trimmed and with runs of blanks made one. A value that a
// spreadsheet would take for a formula was written by the CSV export with a leading
// apostrophe, which is taken off again here.
QString readText(const SheetCell& cell);
// A day or month of its own column: one or two digits, given with two.
std::optional<QString> readDayOrMonth(const SheetCell& cell, int highest);
// A year of its own column: four digits.
std::optional<QString> readYear(const SheetCell& cell);

} // namespace SheetValues
