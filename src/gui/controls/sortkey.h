#pragma once

#include <QCollator>
#include <QString>
#include <optional>

// One cell of a list prepared for sorting: everything the row comparison needs from its text,
// worked out once per sort instead of once per comparison.
//
// The comparison looks at the left-hand text only to choose how to compare:
// 1. a text of decimal digits only (or empty) compares by leading whole numbers;
// 2. a date DD/MM/YYYY compares by year, month and day;
// 3. an amount (starts with a digit, a point before two decimal places) compares by its whole
//    part, when that part is a whole number;
// 4. anything else compares as text, in the user's locale, upper and lower case distinct.
class SortKey {
public:
    // The collator must outlive the key.
    SortKey(const QString& text, const QCollator& collator);

    // -1, 0 or 1. Sets *conversionProblem when the left text looked like an amount whose whole
    // part is not a number (it is then compared as text).
    static int compare(const SortKey& a, const SortKey& b, bool* conversionProblem = nullptr);

    // Leading whole number of a text, as the list reads it: white space, an optional sign,
    // then digits; no digits count as 0. Held as sign and digits so that numbers of any length
    // (an 11-digit ABN) compare exactly.
    struct LeadingNumber {
        bool negative = false;
        QString digits; // without leading zeros; empty for 0
    };
    static LeadingNumber leadingNumber(QStringView text);
    static int compareNumbers(const LeadingNumber& a, const LeadingNumber& b);

private:
    enum class Kind { Digits, Date, Amount, BadAmount, Text };
    static Kind classify(const QString& text);

    Kind m_kind;
    LeadingNumber m_number;
    // Year, month and day read from characters 7-10, 4-5 and 1-2, whatever the text is.
    LeadingNumber m_year;
    LeadingNumber m_month;
    LeadingNumber m_day;
    // Texts are compared through the collator itself: the sort keys of Qt 6.4 on Windows leave
    // half of each key uninitialised, so equal texts would compare unequal.
    QString m_text;
    const QCollator* m_collator;
};
