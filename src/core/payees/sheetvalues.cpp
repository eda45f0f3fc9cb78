/*
 * Turns spreadsheet cells into the forms the payee fields hold. A date comes from a number cell,
 * read as DDMMYYYY digits or a workbook day count, or from text in day-first, year-first or
 * eight-digit form. All three pass through fromParts(), so any date given back exists and has a
 * four-digit year. Answer words are compared after letters() reduces them, against fixed tables
 * pointing at the PayeeAnswers strings. The optional readers give nullopt for what they cannot
 * read; the QString readers give the cleaned text back when it does not fit their shape.
 */
#include "core/payees/sheetvalues.h"

#include "core/model/payeeanswers.h"
#include "core/payees/sheetcolumns.h"
#include "core/validation/fieldchecks.h"

#include <QDate>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace SheetValues {

namespace {

// The year floor keeps the year to four digits, and QDate::isValid rejects days such as 31/04 or
// 29/02/1987; 9, 7, 1987 gives "09", "07", "1987".
std::optional<Date> fromParts(int year, int month, int day)
{
    if (year < 1000 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return Date{QString::number(day).rightJustified(2, u'0'),
                QString::number(month).rightJustified(2, u'0'), QString::number(year)};
}

// A workbook counts days from 31 December 1899 and takes 1900 for a leap year, as Lotus 1-2-3
// did: day 60 is a 29 February that never was, and from day 61 on the count is one ahead.
std::optional<Date> fromSerial(double serial)
{
    // Day 60 is refused because it stands for no real date, and counts below 1 or not finite are
    // refused too.
    if (!std::isfinite(serial) || serial < 1 || serial >= 2958466 || serial == 60)
        return std::nullopt;
    // Any fraction, the time of day, is dropped. Serial 1 gives 1 January 1900; serial 61 becomes
    // 60 days on, which is 1 March 1900.
    const qint64 days = qint64(std::floor(serial));
    const QDate date = QDate(1899, 12, 31).addDays(days < 60 ? days : days - 1);
    return fromParts(date.year(), date.month(), date.day());
}

std::optional<Date> fromDigits(const QString& digits)
{
    // DDMMYYYY, also with its leading zero lost (a spreadsheet that took it for a number).
    if (digits.size() != 8 && digits.size() != 7)
        return std::nullopt;
    // A seven-digit 9071987 is padded to "09071987", read as year 1987, month 07, day 09.
    const QString padded = digits.rightJustified(8, u'0');
    return fromParts(padded.mid(4, 4).toInt(), padded.mid(2, 2).toInt(), padded.left(2).toInt());
}

QString plain(const SheetCell& cell)
{
    return CleanText(cell.text);
}

// Lower case, letters and digits only: how the answers' words are compared.
QString letters(const QString& text)
{
    return SheetColumns::normalised(text);
}

template <std::size_t N>
std::optional<QString>
lookUp(const std::array<std::pair<const char16_t*, const QString*>, N>& table, const QString& value)
{
    const QString wanted = letters(value);
    // A blank or punctuation-only value reduces to empty and is refused before the search.
    if (wanted.isEmpty())
        return std::nullopt;
    for (const auto& [word, answer] : table) {
        if (wanted == QStringView(word))
            return *answer;
    }
    return std::nullopt;
}

} // namespace

std::optional<Date> readDate(const SheetCell& cell)
{
    if (cell.kind == SheetCell::Kind::Number) {
        // Eight digits at most (and not a NaN), before the number is made an integer.
        if (!(cell.number < 100'000'000))
            return std::nullopt;
        // A whole number of seven or eight digits is read as DDMMYYYY, so 9071987 is 9 July 1987;
        // smaller or fractional numbers, and negatives, go to the day count, which refuses values
        // below 1.
        if (cell.number >= 1'000'000 && cell.number == std::floor(cell.number))
            return fromDigits(QString::number(qint64(cell.number)));
        return fromSerial(cell.number);
    }
    QString text = plain(cell);
    // A time written after the date ("09/07/1987 0:00", "1987-07-09T00:00:00").
    static const QRegularExpression time(
        u"[ T]\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?( ?[AaPp][Mm])?$"_s);
    // The time is removed only where it ends the cleaned text, so a time placed before the date is
    // left and the patterns below then fail.
    text.remove(time);
    // The \2 back-reference makes both separators the same: "9/7/1987" matches, "9/7-1987" does
    // not.
    static const QRegularExpression dayFirst(u"^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})$"_s);
    static const QRegularExpression yearFirst(u"^(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})$"_s);
    // Text must have all eight digits; the seven-digit form is taken only from a number cell.
    static const QRegularExpression digitsOnly(u"^\\d{8}$"_s);
    if (const auto m = dayFirst.match(text); m.hasMatch())
        return fromParts(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = yearFirst.match(text); m.hasMatch())
        return fromParts(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (digitsOnly.match(text).hasMatch())
        return fromDigits(text);
    return std::nullopt;
}

std::optional<QString> readYesNo(const SheetCell& cell)
{
    // A Boolean cell is judged by its number, so it must hold 1 or 0; any other number, such as 2
    // or 0.5, is unreadable.
    if (cell.kind == SheetCell::Kind::Boolean || cell.kind == SheetCell::Kind::Number) {
        if (cell.number == 1)
            return u"1"_s;
        if (cell.number == 0)
            return u"0"_s;
        return std::nullopt;
    }
    // The text is reduced first, so "YES" and " Yes. " both match "yes".
    const QString word = letters(cell.text);
    for (const QStringView yes : {u"y", u"yes", u"true", u"t", u"1"}) {
        if (word == yes)
            return u"1"_s;
    }
    for (const QStringView no : {u"n", u"no", u"false", u"f", u"0"}) {
        if (word == no)
            return u"0"_s;
    }
    return std::nullopt;
}

std::optional<QString> readResidency(const SheetCell& cell)
{
    using namespace PayeeAnswers;
    // clang-format off
    static const std::array<std::pair<const char16_t*, const QString*>, 15> words = {{
        {u"anaustralianresidentfortaxpurposes", &AustralianResident},
        {u"australianresidentfortaxpurposes", &AustralianResident},
        {u"australianresident", &AustralianResident}, {u"resident", &AustralianResident},
        {u"australian", &AustralianResident}, {u"a", &AustralianResident},
        {u"aforeignresidentfortaxpurposes", &ForeignResident},
        {u"foreignresidentfortaxpurposes", &ForeignResident},
        {u"foreignresident", &ForeignResident}, {u"foreign", &ForeignResident},
        {u"nonresident", &ForeignResident}, {u"f", &ForeignResident},
        {u"aworkingholidaymaker", &WorkingHolidayMaker},
        {u"workingholidaymaker", &WorkingHolidayMaker}, {u"h", &WorkingHolidayMaker},
    }};
    // clang-format on
    if (const auto found = lookUp(words, cell.text))
        return found;
    // "workingholiday" and "whm" are checked after the table, whose size is fixed at 15.
    const QString word = letters(cell.text);
    if (word == u"workingholiday" || word == u"whm")
        return WorkingHolidayMaker;
    return std::nullopt;
}

// Each reader has its own table, so "f" is FullTime here but ForeignResident for residency.
std::optional<QString> readBasis(const SheetCell& cell)
{
    using namespace PayeeAnswers;
    // clang-format off
    static const std::array<std::pair<const char16_t*, const QString*>, 22> words = {{
        {u"fulltimeemployment", &FullTime}, {u"fulltime", &FullTime}, {u"ft", &FullTime},
        {u"f", &FullTime},
        {u"parttimeemployment", &PartTime}, {u"parttime", &PartTime}, {u"pt", &PartTime},
        {u"p", &PartTime},
        {u"casualemployment", &Casual}, {u"casual", &Casual}, {u"c", &Casual},
        {u"labourhire", &LabourHire}, {u"laborhire", &LabourHire}, {u"l", &LabourHire},
        {u"superannuationorannuityincomestream", &Superannuation},
        {u"superannuationincomestream", &Superannuation},
        {u"annuityincomestream", &Superannuation}, {u"superannuation", &Superannuation},
        {u"annuity", &Superannuation}, {u"super", &Superannuation},
        {u"incomestream", &Superannuation}, {u"s", &Superannuation},
    }};
    // clang-format on
    return lookUp(words, cell.text);
}

std::optional<QString> readState(const SheetCell& cell)
{
    // clang-format off
    static const std::array<std::pair<const char16_t*, const char16_t*>, 19> states = {{
        {u"act", u"ACT"}, {u"australiancapitalterritory", u"ACT"},
        {u"nsw", u"NSW"}, {u"newsouthwales", u"NSW"},
        {u"nt", u"NT"}, {u"northernterritory", u"NT"},
        {u"qld", u"QLD"}, {u"queensland", u"QLD"},
        {u"sa", u"SA"}, {u"southaustralia", u"SA"},
        {u"tas", u"TAS"}, {u"tasmania", u"TAS"},
        {u"vic", u"VIC"}, {u"victoria", u"VIC"},
        {u"wa", u"WA"}, {u"westernaustralia", u"WA"},
        {u"oth", u"OTH"}, {u"other", u"OTH"}, {u"overseas", u"OTH"},
    }};
    // clang-format on
    const QString wanted = letters(cell.text);
    // None of the words is empty, so a blank cell matches no state.
    for (const auto& [word, state] : states) {
        if (wanted == QStringView(word))
            return QString::fromUtf16(state);
    }
    return std::nullopt;
}

QString readPostcode(const SheetCell& cell)
{
    const QString text = plain(cell);
    // "800" becomes "0800"; "2000", "ABC" and an empty cell come back unchanged.
    if (!text.isEmpty() && text.size() < 4 && IsAllDigits(text))
        return text.rightJustified(4, u'0');
    return text;
}

QString readTfn(const SheetCell& cell)
{
    const QString text = plain(cell);
    QString digits;
    // Spaces and hyphens are dropped; any other character returns the text as written. "123 456
    // 789" gives "123456789", but "123-456" has six digits and comes back unchanged.
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
        else if (c != u' ' && c != u'-')
            return text;
    }
    return digits.size() == 9 ? digits : text;
}

QString readText(const SheetCell& cell)
{
    QString text = plain(cell);
    // The apostrophe goes only before = + - or @: "'=SUM" gives "=SUM", while "'Brien" is kept.
    if (text.size() > 1 && text.front() == u'\'' && QStringView(u"=+-@").contains(text.at(1)))
        text.remove(0, 1);
    return text;
}

std::optional<QString> readDayOrMonth(const SheetCell& cell, int highest)
{
    const QString text = plain(cell);
    // With highest 12, "7" gives "07" and "13" gives nothing; three or more characters or any
    // non-digit are refused.
    if (text.isEmpty() || text.size() > 2 || !IsAllDigits(text) || text.toInt() > highest)
        return std::nullopt;
    return text.rightJustified(2, u'0');
}

std::optional<QString> readYear(const SheetCell& cell)
{
    const QString text = plain(cell);
    // Any four digits pass; the year's range is not checked here.
    if (text.size() != 4 || !IsAllDigits(text))
        return std::nullopt;
    return text;
}

} // namespace SheetValues
