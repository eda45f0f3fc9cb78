/*
 * Exercises PayeeDates, which turns the typed day, month and year of a payee date into text parts
 * with numeric values, then judges a signing date against a given today. Normalise must run first,
 * and CheckDateSigned reads only its result, as signedOn shows. Today is passed in, so each result
 * depends only on the test's own date and not on the clock.
 */
#include "core/validation/payeedates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PayeeDates::SignedFault;

namespace {

// Chains the two steps in their required order: Normalise, then CheckDateSigned on the parts it
// returns.
SignedFault signedOn(const QString& day, const QString& month, const QString& year, QDate today)
{
    return PayeeDates::CheckDateSigned(PayeeDates::Normalise(day, month, year), today);
}

TEST(DateParts, EmptyPartsBecomeZerosAndSpacesGo)
{
    // Empty parts are filled with zeros to their width, two for day and month and four for year,
    // and spaces are removed, so " 0 6" becomes 06 with value 6.
    const PayeeDates::DateParts parts = PayeeDates::Normalise({}, u" 0 6"_s, {});
    EXPECT_EQ(parts.day, u"00"_s);
    EXPECT_EQ(parts.month, u"06"_s);
    EXPECT_EQ(parts.year, u"0000"_s);
    EXPECT_EQ(parts.monthValue, 6);
    // Text that is not a number gives a value of 99999 rather than failing.
    EXPECT_EQ(PayeeDates::Normalise(u"x"_s, {}, {}).dayValue, 99999);
}

// The usual parts come from a shared table; every other text as it always did.
TEST(DateParts, EveryPartReadsAsTyped)
{
    // Non-empty parts keep their typed width and only spaces are taken out. So 7 stays 7 rather
    // than 07, and 1 9 80 becomes 1980. A sign stays in the text while +07 reads as 7, and
    // full-width digits read as 99999 like other non-numbers.
    const struct {
        const char16_t* typed;
        const char16_t* part;
        int value;
    } cases[] = {{u"07", u"07", 7},        {u"7", u"7", 7},           {u"99", u"99", 99},
                 {u"1899", u"1899", 1899}, {u"1900", u"1900", 1900},  {u"2099", u"2099", 2099},
                 {u"2100", u"2100", 2100}, {u"０７", u"０７", 99999}, {u"1 9 80", u"1980", 1980},
                 {u"-1", u"-1", -1},       {u"+07", u"+07", 7},       {u"0000", u"0000", 0}};
    for (const auto& c : cases) {
        const auto parts = PayeeDates::Normalise(c.typed, c.typed, c.typed);
        for (const QString& part : {parts.day, parts.month, parts.year})
            EXPECT_EQ(part, QString::fromUtf16(c.part))
                << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(parts.dayValue, c.value) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(parts.yearValue, c.value) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(DateParts, DayFitsMonthWithoutAYear)
{
    // With no year to go on, 29 February passes; days or months outside any calendar, negative
    // ones included, fail.
    EXPECT_TRUE(PayeeDates::DayFitsMonth(29, 2));
    EXPECT_FALSE(PayeeDates::DayFitsMonth(30, 2));
    EXPECT_FALSE(PayeeDates::DayFitsMonth(31, 4));
    EXPECT_TRUE(PayeeDates::DayFitsMonth(30, 4));
    EXPECT_TRUE(PayeeDates::DayFitsMonth(31, 12));
    // Parts an import may carry but no calendar has.
    EXPECT_FALSE(PayeeDates::DayFitsMonth(45, 1));
    EXPECT_FALSE(PayeeDates::DayFitsMonth(1, 13));
    EXPECT_FALSE(PayeeDates::DayFitsMonth(-5, 1));
}

TEST(DateSigned, TodayPassesTomorrowFails)
{
    const QDate today(2024, 6, 15);
    // A date equal to today is allowed; one day later is Future, as is any date in a later year.
    EXPECT_EQ(signedOn(u"15"_s, u"06"_s, u"2024"_s, today), SignedFault::None);
    EXPECT_EQ(signedOn(u"16"_s, u"06"_s, u"2024"_s, today), SignedFault::Future);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"2025"_s, today), SignedFault::Future);
}

// The bounds depend on the year alone: 31/12/2000 fails and 01/01/2001 passes. Today is the last
// day of 2032, so no in-range date is Future and 2033 fails only on the range.
TEST(DateSigned, YearsAllowedAre2001To2032)
{
    const QDate farAhead(2032, 12, 31);
    EXPECT_EQ(signedOn(u"31"_s, u"12"_s, u"2000"_s, farAhead), SignedFault::YearRange);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"2000"_s, farAhead), SignedFault::YearRange);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"2001"_s, farAhead), SignedFault::None);
    EXPECT_EQ(signedOn(u"31"_s, u"12"_s, u"2032"_s, farAhead), SignedFault::None);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"2033"_s, farAhead), SignedFault::YearRange);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"0001"_s, farAhead), SignedFault::YearRange);
}

// A wholly blank date, or all zeros, counts as not dated and passes.
TEST(DateSigned, NotDatedIsAllowedButHalfDatedIsNot)
{
    const QDate today(2024, 6, 15);
    EXPECT_EQ(signedOn({}, {}, {}, today), SignedFault::None);
    EXPECT_EQ(signedOn(u"00"_s, u"00"_s, u"0000"_s, today), SignedFault::None);
    // Once a year is given, a zero day is DayZero, and it is reported ahead of a zero month. A
    // zero month, or an empty year with a day and month, is NotADate. A two-digit year is
    // YearLength, a letter O in place of 0 is NotANumber, and 29 February needs a leap year.
    EXPECT_EQ(signedOn({}, u"06"_s, u"2024"_s, today), SignedFault::DayZero);
    EXPECT_EQ(signedOn(u"00"_s, u"00"_s, u"2024"_s, today), SignedFault::DayZero);
    EXPECT_EQ(signedOn(u"15"_s, u"00"_s, u"2024"_s, today), SignedFault::NotADate);
    EXPECT_EQ(signedOn(u"15"_s, u"06"_s, {}, today), SignedFault::NotADate);
    EXPECT_EQ(signedOn(u"15"_s, u"06"_s, u"24"_s, today), SignedFault::YearLength);
    EXPECT_EQ(signedOn(u"1O"_s, u"06"_s, u"2024"_s, today), SignedFault::NotANumber);
    EXPECT_EQ(signedOn(u"29"_s, u"02"_s, u"2023"_s, today), SignedFault::NotADate);
    EXPECT_EQ(signedOn(u"29"_s, u"02"_s, u"2024"_s, today), SignedFault::None);
}

} // namespace
