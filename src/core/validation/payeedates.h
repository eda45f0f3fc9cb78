#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The two dates of a payee, each held as three texts DD, MM and YYYY.
namespace PayeeDates {

// A date as the rules read it: spaces removed, an empty day or month "00", an empty year
// "0000", and the number each part reads as (NotANumber when it is not one).
struct DateParts {
    QString day;
    QString month;
    QString year;
    int dayValue = 0;
    int monthValue = 0;
    int yearValue = 0;
};
DateParts Normalise(QStringView day, QStringView month, QStringView year);

// The date of birth's own rules, for the year 0 an importer may leave: the day and month must
// be able to go together in some year (no 30 February, no 31 April).
bool DayFitsMonth(int day, int month);

// Date of birth years that are worth a second look: 1900 or earlier, or 2009 or later.
inline constexpr int DobEarliestPlausibleYear = 1901;
inline constexpr int DobLatestPlausibleYear = 2008;

// Why a date signed fails, in the order the rules are applied.
enum class SignedFault {
    None,
    NotANumber, // a part is not a number
    YearLength, // a year other than "0000" that is not four characters
    YearRange,  // a year from 1 to 2000, or 2033 or later
    DayZero,    // day 0 with a month or a year
    NotADate,   // no such day in the calendar
    Future      // later than today
};
inline constexpr int SignedFirstYear = 2001;
inline constexpr int SignedLastYear = 2032;

// All three parts empty (or "00", "00", "0000") means not dated, which is allowed; otherwise a
// real date from 2001 to 2032 no later than today (today itself is accepted).
SignedFault CheckDateSigned(const DateParts& parts, QDate today);

} // namespace PayeeDates
