/*
 * Works out once per cell how a list cell compares: its kind, its leading number, and a year,
 * month and day. compare() then compares two keys by the left key's kind.
 */
#include "gui/controls/sortkey.h"

namespace {

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isDate(QStringView text)
{
    return text.size() == 10 && allDigits(text.mid(0, 2)) && text[2] == u'/' &&
           allDigits(text.mid(3, 2)) && text[5] == u'/' && allDigits(text.mid(6, 4));
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

// For example, "  -0042x" gives negative and "42", while "-0" and "abc" give no digits, which
// counts as 0.
SortKey::LeadingNumber SortKey::leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    LeadingNumber number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    while (i < text.size() && text[i] == u'0')
        ++i;
    const qsizetype first = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    number.digits = text.mid(first, i - first).toString();
    if (number.digits.isEmpty())
        number.negative = false; // minus zero is zero
    return number;
}

int SortKey::compareNumbers(const LeadingNumber& a, const LeadingNumber& b)
{
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    int magnitude = 0;
    // With leading zeros gone, more digits means a larger magnitude. Equal lengths compare digit
    // by digit, so "7" is below "12" and "12" is below "13".
    if (a.digits.size() != b.digits.size())
        magnitude = a.digits.size() < b.digits.size() ? -1 : 1;
    else
        magnitude = sign(a.digits.compare(b.digits));
    return a.negative ? -magnitude : magnitude;
}

SortKey::Kind SortKey::classify(const QString& text)
{
    // An empty text holds no non-digit, so it counts as Digits and compares as 0.
    if (allDigits(text))
        return Kind::Digits;
    if (isDate(text))
        return Kind::Date;
    // For example, "12.50" is an Amount with whole part 12, and "1a.50" is a BadAmount. Two
    // amounts with the same whole part compare equal.
    if (text.size() >= 3 && text[0] >= u'0' && text[0] <= u'9' && text[text.size() - 3] == u'.') {
        const qsizetype point = text.indexOf(u'.');
        return allDigits(QStringView(text).left(point)) ? Kind::Amount : Kind::BadAmount;
    }
    return Kind::Text;
}

SortKey::SortKey(const QString& text, const QCollator& collator)
    : m_kind(classify(text)), m_number(leadingNumber(text)),
      m_year(leadingNumber(QStringView(text).mid(6, 4))),
      m_month(leadingNumber(QStringView(text).mid(3, 2))),
      m_day(leadingNumber(QStringView(text).left(2))), m_text(text), m_collator(&collator)
{
}

int SortKey::compare(const SortKey& a, const SortKey& b, bool* conversionProblem)
{
    switch (a.m_kind) {
    case Kind::Digits:
    case Kind::Amount:
        return compareNumbers(a.m_number, b.m_number);
    case Kind::Date:
        // For example, "05/11/2023" compares year 2023 first, then month 11, then day 5.
        if (const int year = compareNumbers(a.m_year, b.m_year))
            return year;
        if (const int month = compareNumbers(a.m_month, b.m_month))
            return month;
        return compareNumbers(a.m_day, b.m_day);
    case Kind::BadAmount:
        if (conversionProblem)
            *conversionProblem = true;
        break;
    case Kind::Text:
        break;
    }
    // BadAmount and Text fall through to the collator; the right key's kind is never looked at.
    return sign(a.m_collator->compare(a.m_text, b.m_text));
}
