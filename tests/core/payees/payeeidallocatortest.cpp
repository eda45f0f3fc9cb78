/*
 * Tests PayeeIdAllocator, which turns the id column of an imported line into a payee id.
 * requestedId parses the column, and allocate keeps that id when it is free or picks another. It
 * also raises the report's highest payee id when needed. The tests call allocate and then store
 * each payee before the next call, as importOne does, and check ids, the highest id and the payee
 * count.
 */
#include "core/payees/payeeidallocator.h"

#include "core/model/report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RequestedCase {
    QString column;
    int id;
};

void PrintTo(const RequestedCase& c, std::ostream* os)
{
    *os << "'" << c.column.toStdString() << "'";
}

class PayeeIdRequested : public ::testing::TestWithParam<RequestedCase> {};

// Allocates and stores a payee, as the import does line by line.
int importOne(Report& report, PayeeIdAllocator& allocator, const QString& column)
{
    const int id = allocator.allocate(column);
    // Storing before the next allocate is the order that the duplicate tests below rely on.
    report.PutPayee(CCards(id));
    return id;
}

} // namespace

TEST_P(PayeeIdRequested, ReadsTheFirstColumn)
{
    EXPECT_EQ(PayeeIdAllocator::requestedId(GetParam().column), GetParam().id);
}

// Blank columns read as 0. Inner spaces and leading zeros are ignored, so "1 2 3" gives 123 and
// "00042" gives 42. Every row expecting 100000 is a column the parser does not accept, including
// letters, decimals, a minus sign and ten or more digits.
INSTANTIATE_TEST_SUITE_P(
    Columns, PayeeIdRequested,
    ::testing::Values(RequestedCase{QString(), 0}, RequestedCase{u"   "_s, 0},
                      RequestedCase{u"17"_s, 17}, RequestedCase{u" 17 "_s, 17},
                      RequestedCase{u"1 2 3"_s, 123}, RequestedCase{u"00042"_s, 42},
                      RequestedCase{u"999999999"_s, 999999999}, RequestedCase{u"12a"_s, 100000},
                      RequestedCase{u"A1"_s, 100000}, RequestedCase{u"1.5"_s, 100000},
                      RequestedCase{u"99999"_s, 100000}, RequestedCase{u"-5"_s, 100000},
                      RequestedCase{u"1000000000"_s, 100000},
                      RequestedCase{u"99999999999999999999"_s, 100000}));

// Requested 10 is free and above the highest of 3, so it is kept and becomes the highest. 5 is
// also free, but it leaves the highest at 10.
TEST(PayeeIdAllocator, FreeIdIsKeptAndRaisesTheHighest)
{
    Report report;
    report.SetHighestPayeeId(3);
    PayeeIdAllocator allocator(report);
    EXPECT_EQ(importOne(report, allocator, u"10"_s), 10);
    EXPECT_EQ(report.GetHighestPayeeId(), 10);
    EXPECT_EQ(importOne(report, allocator, u"5"_s), 5);
    EXPECT_EQ(report.GetHighestPayeeId(), 10);
}

// 4 is already in the report, so the new payee gets 20 + 1 = 21. A count of 2 shows it was added
// rather than replacing payee 4.
TEST(PayeeIdAllocator, IdInTheReportGetsTheNextAboveTheHighest)
{
    Report report;
    report.PutPayee(CCards(4));
    report.SetHighestPayeeId(20);
    PayeeIdAllocator allocator(report);
    EXPECT_EQ(importOne(report, allocator, u"4"_s), 21);
    EXPECT_EQ(report.GetHighestPayeeId(), 21);
    EXPECT_EQ(report.PayeeCount(), 2);
}

// The first 7 is kept. Later 7s get 8 and 9, one above the highest each time. Then 8 is taken, so
// it becomes 10.
TEST(PayeeIdAllocator, DuplicatesWithinOneFileGetFreshIds)
{
    Report report;
    PayeeIdAllocator allocator(report);
    EXPECT_EQ(importOne(report, allocator, u"7"_s), 7);
    EXPECT_EQ(importOne(report, allocator, u"7"_s), 8);
    EXPECT_EQ(importOne(report, allocator, u"7"_s), 9);
    EXPECT_EQ(importOne(report, allocator, u"8"_s), 10);
    EXPECT_EQ(report.GetHighestPayeeId(), 10);
}

// Unreadable columns ask for 100000; once that is taken, the next gets 100001. A free low id like
// 2 is still kept without lowering the highest.
TEST(PayeeIdAllocator, UnreadableIdsBecome100000ThenTheNextFree)
{
    Report report;
    PayeeIdAllocator allocator(report);
    EXPECT_EQ(importOne(report, allocator, u"x"_s), 100000);
    EXPECT_EQ(importOne(report, allocator, u"y"_s), 100001);
    EXPECT_EQ(importOne(report, allocator, u"2"_s), 2);
    EXPECT_EQ(report.GetHighestPayeeId(), 100001);
}

// Blank columns ask for 0, so a second blank line moves on to 1.
TEST(PayeeIdAllocator, EmptyIdsStartAtZero)
{
    Report report;
    PayeeIdAllocator allocator(report);
    EXPECT_EQ(importOne(report, allocator, QString()), 0);
    EXPECT_EQ(importOne(report, allocator, QString()), 1);
}

TEST(PayeeIdAllocator, NeverReplacesWhenTheHighestIsBelowThePayees)
{
    // A report written elsewhere may hold a HighestPayeeId lower than its payees.
    Report report;
    report.PutPayee(CCards(5));
    report.PutPayee(CCards(6));
    report.SetHighestPayeeId(1);
    PayeeIdAllocator allocator(report);
    // 5 is taken. The result is 7, one above the largest stored payee, not the stored highest plus
    // one (2), and the highest is corrected to 7.
    EXPECT_EQ(importOne(report, allocator, u"5"_s), 7);
    EXPECT_EQ(report.PayeeCount(), 3);
    EXPECT_EQ(report.GetHighestPayeeId(), 7);
}

TEST(PayeeIdAllocator, AtTheNineDigitCeilingTakesTheLowestFreeId)
{
    Report report;
    report.PutPayee(CCards(1));
    report.PutPayee(CCards(2));
    report.PutPayee(CCards(PayeeIdAllocator::MaxPayeeId));
    report.SetHighestPayeeId(PayeeIdAllocator::MaxPayeeId);
    PayeeIdAllocator allocator(report);
    // One above MaxPayeeId is not allowed, so the result is 3, the first gap after 1 and 2. The
    // highest stays at MaxPayeeId.
    EXPECT_EQ(importOne(report, allocator, u"999999999"_s), 3);
    EXPECT_EQ(report.GetHighestPayeeId(), PayeeIdAllocator::MaxPayeeId);
    EXPECT_EQ(report.PayeeCount(), 4);
}

TEST(PayeeIdAllocator, OverflowingHighestNeverWrapsNegative)
{
    Report report;
    report.SetHighestPayeeId(std::numeric_limits<qint32>::max());
    report.PutPayee(CCards(100000));
    PayeeIdAllocator allocator(report);
    // 100000 is taken, and one above the highest would pass the qint32 maximum. The test only
    // requires a positive id that is not 100000 and a new payee stored.
    const int id = importOne(report, allocator, u"x"_s);
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 100000);
    EXPECT_EQ(report.PayeeCount(), 2);
}
