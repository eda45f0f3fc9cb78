/*
 * Implements the field-level checks as free functions that keep no state apart from three
 * character sets, each built once on first use and then shared. The checksum tests work on the
 * characters as given, so spaces must already be gone; JudgeABNOrWPN and IsValidPostcode strip
 * them themselves. TextToInt parses by hand and returns its own marker for text that is not a
 * number.
 */
#include "core/validation/fieldchecks.h"

#include <QDate>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

CCharCheck makeAlnumSet()
{
    CCharCheck set;
    set.AddRange('a', 'z');
    set.AddRange('A', 'Z');
    set.AddChar(' ');
    set.AddRange('0', '9');
    return set;
}

// Takes the set by value, so the alphanumeric base is copied and each class gets a set of its own.
CCharCheck extend(CCharCheck set, const char* extra)
{
    for (const char* c = extra; *c != '\0'; ++c)
        set.AddChar(static_cast<unsigned char>(*c));
    return set;
}

int digit(QStringView text, int index)
{
    return text[index].unicode() - u'0';
}

} // namespace

const CCharCheck& AlnumCharSet()
{
    static const CCharCheck set = makeAlnumSet();
    return set;
}

const CCharCheck& NameCharSet()
{
    static const CCharCheck set = extend(makeAlnumSet(), "()&/'\"-.");
    return set;
}

const CCharCheck& AddressCharSet()
{
    static const CCharCheck set = extend(makeAlnumSet(), "()&/'\"-#@<>");
    return set;
}

int CheckAlnumChars(QStringView text)
{
    return AlnumCharSet().FindInvalidChar(text, 1);
}

int CheckNameChars(QStringView text)
{
    return NameCharSet().FindInvalidChar(text, 1);
}

int CheckAddressChars(QStringView text)
{
    return AddressCharSet().FindInvalidChar(text, 1);
}

bool IsAllDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    // Compares code units, so digits of other scripts and full-width digits fail.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool IsValidTFN(QStringView text)
{
    if (text.size() != 9 || !IsAllDigits(text))
        return false;
    static constexpr std::array<int, 9> Weights = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digit(text, i) * Weights[std::size_t(i)];
    // Example: 123456782 sums 10+14+24+16+30+18+35+16+2 = 165, which is 15 times 11, so it passes.
    return sum % 11 == 0;
}

AbnVerdict JudgeABN(const QString& text)
{
    if (text.size() != 11 || !IsAllDigits(text))
        return AbnVerdict::NotElevenDigits;
    static constexpr std::array<int, 11> Weights = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    int sum = 0;
    for (int i = 0; i < 11; ++i)
        sum += (digit(text, i) - (i == 0 ? 1 : 0)) * Weights[std::size_t(i)];
    return sum % 89 == 0 ? AbnVerdict::Valid : AbnVerdict::WrongCheckDigit;
}

AbnVerdict JudgeABNOrWPN(const QString& text)
{
    const QString entry = RemoveSpaces(text);
    if (entry.size() != 11)
        return AbnVerdict::NotElevenDigits;
    // Example: 00 123 456 782 loses its spaces, and 123456782 is then checked as a TFN and passes.
    if (entry.startsWith(u"00"))
        return IsValidTFN(entry.mid(2)) ? AbnVerdict::Valid : AbnVerdict::WrongCheckDigit;
    return JudgeABN(entry);
}

int TextToInt(QStringView text)
{
    if (text.isEmpty())
        return 0;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    qint64 value = 0;
    // Capping at one past INT_MAX lets -2147483648 come out exactly while larger magnitudes
    // saturate: a positive value is cut to INT_MAX and a negative one to INT_MIN.
    constexpr qint64 Limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = qMin(value * 10 + (text[i].unicode() - u'0'), Limit); // saturates like strtol
    // No digits, or anything after them (trailing white space included), gives NotANumber: " -12"
    // gives -12, while "12a", "-" and a text of only spaces give NotANumber.
    if (i == firstDigit || i != text.size())
        return NotANumber;
    if (negative)
        return int(-value);
    return int(qMin(value, Limit - 1));
}

QString IntToText(int value)
{
    return QString::number(value);
}

QString TrimText(QStringView text)
{
    return text.trimmed().toString();
}

QString CollapseSpaces(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : text) {
        // Only U+0020 is collapsed; tabs and other white space stay. Example: a, three spaces, b
        // becomes a b.
        if (c == u' ' && collapsed.endsWith(u' '))
            continue;
        collapsed.append(c);
    }
    return collapsed;
}

QString CleanText(QStringView text)
{
    // trimmed removes any white space at the ends, but inside only spaces are collapsed.
    return CollapseSpaces(text.trimmed());
}

QString RemoveSpaces(QStringView text)
{
    QString result = text.toString();
    result.remove(u' ');
    return result;
}

bool IsValidCalendarDate(int year, int month, int day)
{
    // The automation date type the rule comes from covers the years 100 to 9999.
    if (year < 100 || year > 9999)
        return false;
    return QDate::isValid(year, month, day);
}

bool IsValidEmail(QStringView text)
{
    const qsizetype length = text.size();
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0)
        return false;
    const qsizetype dot = text.indexOf(u'.', at + 1);
    if (dot < 0 || dot >= length - 1)
        return false;
    if (text.endsWith(u'.'))
        return false;
    return length <= MaxEmailLength;
}

const QStringList& AustralianStates()
{
    static const QStringList states = {u"ACT"_s, u"NSW"_s, u"NT"_s, u"QLD"_s, u"SA"_s,
                                       u"TAS"_s, u"VIC"_s, u"WA"_s, u"OTH"_s};
    return states;
}

bool IsValidState(QStringView state)
{
    return AustralianStates().contains(state.toString().toUpper());
}

bool IsFourDigitPostcode(QStringView postcode)
{
    return postcode.size() == 4 && IsAllDigits(postcode);
}

bool IsValidPostcode(QStringView postcode)
{
    return IsFourDigitPostcode(RemoveSpaces(postcode));
}

OverseasAddressFaults CheckOverseasAddress(QStringView state, QStringView postcode,
                                           QStringView country)
{
    // Exact comparisons, so the caller must upper-case first. Example: OTH with 9999 and an empty
    // country sets countryMissing; NSW with NEW ZEALAND sets countryNeedsOth.
    const bool overseasState = state == u"OTH";
    const bool overseasPostcode = postcode == u"9999";
    const bool australia = country.isEmpty() || country == u"AUSTRALIA";
    OverseasAddressFaults faults;
    faults.postcodeStateApart = overseasState != overseasPostcode;
    faults.countryMissing = overseasState && overseasPostcode && australia;
    faults.countryNeedsOth = !overseasState && !australia;
    return faults;
}

bool IsValidTelephone(const QString& text)
{
    // The length check comes first so the indices below are in range. Example: 02 1234 5678 is a
    // landline and 0412 345 678 a mobile.
    if (text.size() != 12)
        return false;
    const bool landline = text[2] == u' ' && text[7] == u' ';
    const bool mobile = text[4] == u' ' && text[8] == u' ';
    if (!landline && !mobile)
        return false;
    const QString digits = RemoveSpaces(text);
    return digits.size() == 10 && IsAllDigits(digits);
}

QString FormatAbn(const QString& abn)
{
    if (abn.size() != 11)
        return abn;
    return AbnGroups(abn).join(u' ');
}

QStringList AbnGroups(const QString& abn)
{
    if (abn.size() != 11)
        return {};
    // Example: 12345678901 gives 12, 345, 678 and 901, which FormatAbn joins as 12 345 678 901.
    return {abn.left(2), abn.mid(2, 3), abn.mid(5, 3), abn.mid(8, 3)};
}

QString Quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}
