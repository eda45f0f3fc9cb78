#include "core/validation/payeedates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PayeeDates::SignedFault;

namespace {

SignedFault signedOn(const QString& day, const QString& month, const QString& year, QDate today)
{
    return PayeeDates::CheckDateSigned(PayeeDates::Normalise(day, month, year), today);
}

TEST(DateParts, EmptyPartsBecomeZerosAndSpacesGo)
{
    const PayeeDates::DateParts parts = PayeeDates::Normalise({}, u" 0 6"_s, {});
    EXPECT_EQ(parts.day, u"00"_s);
    EXPECT_EQ(parts.month, u"06"_s);
    EXPECT_EQ(parts.year, u"0000"_s);
    EXPECT_EQ(parts.monthValue, 6);
    EXPECT_EQ(PayeeDates::Normalise(u"x"_s, {}, {}).dayValue, 99999);
}

TEST(DateParts, DayFitsMonthWithoutAYear)
{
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
    EXPECT_EQ(signedOn(u"15"_s, u"06"_s, u"2024"_s, today), SignedFault::None);
    EXPECT_EQ(signedOn(u"16"_s, u"06"_s, u"2024"_s, today), SignedFault::Future);
    EXPECT_EQ(signedOn(u"01"_s, u"01"_s, u"2025"_s, today), SignedFault::Future);
}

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

TEST(DateSigned, NotDatedIsAllowedButHalfDatedIsNot)
{
    const QDate today(2024, 6, 15);
    EXPECT_EQ(signedOn({}, {}, {}, today), SignedFault::None);
    EXPECT_EQ(signedOn(u"00"_s, u"00"_s, u"0000"_s, today), SignedFault::None);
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
