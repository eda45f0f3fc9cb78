/*
 * Checks FortnightDates::candidates, which takes a first report date and today and returns nine
 * dd/MM/yyyy dates fourteen days apart, plus the index of the one to preselect. It also checks
 * localDate, which turns seconds since the epoch into a local date. The list is placed so that its
 * fifth entry, index 4, is the first cycle date on or after today. The preselected entry is the
 * one just before it.
 */
#include "core/model/fortnightdates.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the list candidates should return when its first date is first: from 22 May 2020, eight
// steps of 14 days end at 11 September 2020.
QStringList expectedFrom(QDate first)
{
    QStringList dates;
    for (int i = 0; i < 9; ++i)
        dates.append(first.addDays(14 * i).toString(u"dd/MM/yyyy"_s));
    return dates;
}

// The fifth date is 17 July, so the list starts four fortnights earlier on 22 May, and index 3
// holds 3 July.
TEST(FortnightDates, TheTaxOfficeExampleOfThirdJuly2020)
{
    // First report Friday 3 July 2020, today Wednesday 15 July 2020: the next cycle date is
    // Friday 17 July, and the last one before today, 3 July, is offered first.
    const auto offered = FortnightDates::candidates(QDate(2020, 7, 3), QDate(2020, 7, 15));
    ASSERT_EQ(offered.dates.size(), 9);
    EXPECT_EQ(offered.dates.constFirst(), u"22/05/2020"_s);
    EXPECT_EQ(offered.dates.constLast(), u"11/09/2020"_s);
    EXPECT_EQ(offered.dates, expectedFrom(QDate(2020, 5, 22)));
    EXPECT_EQ(offered.dates[4], u"17/07/2020"_s);
    ASSERT_EQ(offered.selected, 3);
    EXPECT_EQ(offered.dates[offered.selected], u"03/07/2020"_s);
}

TEST(FortnightDates, TodayOnACycleDatePreselectsTheOneBefore)
{
    const auto offered = FortnightDates::candidates(QDate(2020, 7, 3), QDate(2020, 7, 17));
    EXPECT_EQ(offered.dates[4], u"17/07/2020"_s);
    EXPECT_EQ(offered.dates[offered.selected], u"03/07/2020"_s);
}

// From 18 July the next cycle date is 31 July, 13 days ahead, and 17 July moves down to be
// preselected.
TEST(FortnightDates, TheDayAfterACycleDateLooksThirteenDaysAhead)
{
    const auto offered = FortnightDates::candidates(QDate(2020, 7, 3), QDate(2020, 7, 18));
    EXPECT_EQ(offered.dates[4], u"31/07/2020"_s);
    EXPECT_EQ(offered.dates[offered.selected], u"17/07/2020"_s);
}

// Only the date's place in the 14-day cycle counts, not whether it has come yet.
TEST(FortnightDates, AFirstReportDateInTheFutureKeepsItsCycle)
{
    const auto offered = FortnightDates::candidates(QDate(2030, 1, 4), QDate(2020, 7, 15));
    // 4 January 2030 falls on the same fortnightly cycle as 17 July 2020.
    EXPECT_EQ(offered.dates[4], u"17/07/2020"_s);
}

// 28 February plus 14 days is 13 March across the leap day, and four fortnights before 28 February
// is 3 January.
TEST(FortnightDates, CycleCrossesYearEndAndLeapDay)
{
    const auto offered = FortnightDates::candidates(QDate(2019, 12, 20), QDate(2020, 2, 20));
    EXPECT_EQ(offered.dates[4], u"28/02/2020"_s);
    EXPECT_EQ(offered.dates[5], u"13/03/2020"_s);
    EXPECT_EQ(offered.dates[0], u"03/01/2020"_s);
}

// An invalid first report date gives an empty list and selected -1. A time of 0 gives an invalid
// date.
TEST(FortnightDates, NoFirstReportDateOffersNothing)
{
    const auto offered = FortnightDates::candidates(QDate(), QDate(2020, 7, 15));
    EXPECT_TRUE(offered.dates.isEmpty());
    EXPECT_EQ(offered.selected, -1);
    EXPECT_FALSE(FortnightDates::localDate(0).isValid());
}

// The time is built and read back in local time, so the date does not shift with the time zone.
TEST(FortnightDates, LocalDateOfAPointInTime)
{
    const QDateTime sixInTheMorning(QDate(2020, 7, 3), QTime(6, 0));
    EXPECT_EQ(FortnightDates::localDate(sixInTheMorning.toSecsSinceEpoch()), QDate(2020, 7, 3));
}

} // namespace
