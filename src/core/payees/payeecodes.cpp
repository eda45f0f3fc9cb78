/*
 * Maps between the one-letter and yes/no codes of tab-delimited files and the stored payee texts.
 * Two static tables pair each code with a PayeeAnswers text, and fromCode and toCode walk them in
 * either direction. The remaining functions normalise flags and date parts. On import, a value
 * that is not a known code comes back upper-cased; on export, a text with no code is passed
 * through unchanged.
 */
#include "core/payees/payeecodes.h"

#include "core/model/payeeanswers.h"

#include <array>
#include <cstddef>
#include <utility>

using namespace Qt::StringLiterals;

namespace PayeeCodes {

namespace {

// Each entry holds a code and a pointer to the PayeeAnswers text it stands for.
template <std::size_t N> using CodeTable = std::array<std::pair<QStringView, const QString*>, N>;

const CodeTable<5>& basisCodes()
{
    // A function-local static, built on the first call and shared by every later one.
    static const CodeTable<5> table = {{
        {u"F", &PayeeAnswers::FullTime},
        {u"P", &PayeeAnswers::PartTime},
        {u"C", &PayeeAnswers::Casual},
        {u"L", &PayeeAnswers::LabourHire},
        {u"S", &PayeeAnswers::Superannuation},
    }};
    return table;
}

const CodeTable<3>& residencyCodes()
{
    // "F" appears in both tables with different meanings; each lookup searches only its own table.
    static const CodeTable<3> table = {{
        {u"A", &PayeeAnswers::AustralianResident},
        {u"F", &PayeeAnswers::ForeignResident},
        {u"H", &PayeeAnswers::WorkingHolidayMaker},
    }};
    return table;
}

template <std::size_t N> QString fromCode(const CodeTable<N>& table, const QString& value)
{
    // Codes are compared after upper-casing, so "f" matches "F". An unmatched value comes back
    // upper-cased, so "x" gives "X".
    const QString upper = upperCase(value);
    for (const auto& [code, text] : table) {
        if (upper == code)
            return *text;
    }
    return upper;
}

template <std::size_t N> QString toCode(const CodeTable<N>& table, const QString& stored)
{
    for (const auto& [code, text] : table) {
        // The match against the stored text is exact and case-sensitive.
        if (stored == *text)
            return code.toString();
    }
    return stored;
}

} // namespace

QString upperCase(const QString& text)
{
    QString upper = text;
    // QChar::toUpper maps each code unit to exactly one, so the length never changes.
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

QString residencyFromCode(const QString& value)
{
    return fromCode(residencyCodes(), value);
}

QString basisFromCode(const QString& value)
{
    return fromCode(basisCodes(), value);
}

QString flagFromYesNo(const QString& value)
{
    const QString upper = upperCase(value);
    if (upper == u"YES")
        return u"1"_s;
    if (upper == u"NO")
        return u"0"_s;
    return upper;
}

QString dayOrMonthFromText(const QString& value)
{
    if (value.isEmpty())
        return u"00"_s;
    // Only the length is checked: "5" becomes "05", while two or more characters, digits or not,
    // pass unchanged.
    if (value.size() == 1)
        return u'0' + value;
    return value;
}

QString yearFromText(const QString& value)
{
    return value.isEmpty() ? u"0000"_s : value;
}

QString residencyToCode(const QString& stored)
{
    return toCode(residencyCodes(), stored);
}

QString basisToCode(const QString& stored)
{
    return toCode(basisCodes(), stored);
}

QString flagToYesNo(const QString& stored)
{
    // Any value other than "0", including "" and "1", is written as "Yes".
    return stored == u"0" ? u"No"_s : u"Yes"_s;
}

} // namespace PayeeCodes
