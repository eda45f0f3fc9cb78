/*
 * Turns a date's three typed texts into DateParts and judges them. Normalise cleans each part and
 * reads its number, and DayFitsMonth covers a date of birth whose year is 0. CheckDateSigned
 * applies the signed-date tests in a fixed order and reports the first fault. Common day, month
 * and year texts come from static tables, so repeated payees reuse them.
 */
#include "core/validation/payeedates.h"

#include "core/validation/fieldchecks.h"

#include <array>

using namespace Qt::StringLiterals;

namespace PayeeDates {

namespace {

// Days, months and years repeat from payee to payee: the usual ones are shared texts, so that
// Check All of a large report makes no new text for them.
const QString* sharedPart(QStringView text)
{
    // Every two-digit text from "00" to "99", built once on first call: index 7 holds "07".
    static const auto twoDigits = [] {
        std::array<QString, 100> texts;
        for (int i = 0; i < 100; ++i)
            texts[std::size_t(i)] = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return texts;
    }();
    static constexpr int FirstYear = 1900;
    // Years 1900 to 2099, so "1975" is years[75].
    static const auto years = [] {
        std::array<QString, 200> texts;
        for (int i = 0; i < 200; ++i)
            texts[std::size_t(i)] = QString::number(FirstYear + i);
        return texts;
    }();
    // Only two or four digits can be shared; "5" or "19 75" returns nullptr and is built by part.
    if ((text.size() != 2 && text.size() != 4) || !IsAllDigits(text))
        return nullptr;
    const int value = text.toInt();
    if (text.size() == 2)
        return &twoDigits[std::size_t(value)];
    return value >= FirstYear && value < FirstYear + int(years.size())
               ? &years[std::size_t(value - FirstYear)]
               : nullptr;
}

QString part(QStringView text, const QString& empty)
{
    // Copying the shared QString shares its data rather than making new text, since QString is
    // implicitly shared.
    if (const QString* shared = sharedPart(text))
        return *shared;
    QString result = RemoveSpaces(text);
    // Spaces are removed before the empty test, so "  " gets the default just as "" does: a blank
    // day gives "00".
    return result.isEmpty() ? empty : result;
}

} // namespace

DateParts Normalise(QStringView day, QStringView month, QStringView year)
{
    DateParts parts;
    parts.day = part(day, u"00"_s);
    parts.month = part(month, u"00"_s);
    parts.year = part(year, u"0000"_s);
    parts.dayValue = TextToInt(parts.day);
    parts.monthValue = TextToInt(parts.month);
    parts.yearValue = TextToInt(parts.year);
    return parts;
}

bool DayFitsMonth(int day, int month)
{
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return false;
    if (month == 2)
        return day <= 29;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day <= 30;
    return true;
}

SignedFault CheckDateSigned(const DateParts& parts, QDate today)
{
    if (parts.dayValue == NotANumber || parts.monthValue == NotANumber ||
        parts.yearValue == NotANumber)
        return SignedFault::NotANumber;
    if (parts.year != u"0000" && parts.year.size() != 4)
        return SignedFault::YearLength;
    const int year = parts.yearValue;
    if ((year >= 1 && year < SignedFirstYear) || year > SignedLastYear)
        return SignedFault::YearRange;
    // A zero day fails when anything else is given, as in 00/05/2020; all three parts zero falls
    // through to the not-dated case.
    if (parts.dayValue == 0 && (parts.monthValue != 0 || year != 0))
        return SignedFault::DayZero;
    if (parts.dayValue == 0 && parts.monthValue == 0 && year == 0)
        return SignedFault::None; // not dated
    if (!IsValidCalendarDate(year, parts.monthValue, parts.dayValue))
        return SignedFault::NotADate;
    if (QDate(year, parts.monthValue, parts.dayValue) > today)
        return SignedFault::Future;
    return SignedFault::None;
}

} // namespace PayeeDates
