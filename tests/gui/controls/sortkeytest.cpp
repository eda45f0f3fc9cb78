#include "gui/controls/sortkey.h"

#include "gui/support/testshell.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text order is the user's; these tests fix it to Australian English.
int compare(const QString& a, const QString& b, bool* problem = nullptr)
{
    QCollator collator(QLocale(QLocale::English, QLocale::Australia));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return SortKey::compare(SortKey(a, collator), SortKey(b, collator), problem);
}

struct CompareCase {
    const char16_t* a;
    const char16_t* b;
    int expected;
};

class SortComparison : public ::testing::TestWithParam<CompareCase> {};

TEST_P(SortComparison, ChoosesTheRuleByTheLeftText)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(compare(QString::fromUtf16(c.a), QString::fromUtf16(c.b)), c.expected)
        << QString::fromUtf16(c.a).toStdString() << " vs " << QString::fromUtf16(c.b).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SortComparison,
    ::testing::Values(
        // Whole numbers compare by value, not character by character.
        CompareCase{u"9", u"10", -1}, CompareCase{u"10", u"9", 1}, CompareCase{u"007", u"7", 0},
        // An empty text counts as digits and as the number 0.
        CompareCase{u"", u"5", -1}, CompareCase{u"", u"", 0},
        // Eleven digits (an ABN) beyond the range of a 32-bit integer still compare exactly.
        CompareCase{u"51824753556", u"9999999999", 1},
        CompareCase{u"83914571673", u"51824753556", 1},
        // Dates compare by year, month, day.
        CompareCase{u"31/12/2019", u"01/01/2020", -1}, CompareCase{u"01/02/2020", u"31/01/2020", 1},
        CompareCase{u"15/07/2020", u"15/07/2020", 0},
        // Amounts compare by their whole part only.
        CompareCase{u"9.50", u"10.00", -1}, CompareCase{u"10.99", u"10.01", 0},
        // Text: locale-aware, upper and lower case distinct.
        CompareCase{u"apple", u"Banana", -1}, CompareCase{u"Smith", u"smith", 1},
        CompareCase{u"Smith", u"Smith", 0}));

TEST(SortComparison, AnAmountWhoseWholePartIsNotANumberIsReportedAndComparedAsText)
{
    bool problem = false;
    EXPECT_EQ(compare(u"1,234.50"_s, u"2,000.00"_s, &problem), -1);
    EXPECT_TRUE(problem);
    problem = false;
    (void)compare(u"1234.50"_s, u"2,000.00"_s, &problem);
    EXPECT_FALSE(problem);
}

TEST(SortComparison, LeadingNumbersReadLikeTheSystemDoes)
{
    const auto n = SortKey::leadingNumber(u"  -0042abc");
    EXPECT_TRUE(n.negative);
    EXPECT_EQ(n.digits, u"42"_s);
    EXPECT_TRUE(SortKey::leadingNumber(u"abc").digits.isEmpty());
    EXPECT_FALSE(SortKey::leadingNumber(u"-0").negative);
    EXPECT_EQ(SortKey::compareNumbers(SortKey::leadingNumber(u"-5"), SortKey::leadingNumber(u"3")),
              -1);
    EXPECT_EQ(
        SortKey::compareNumbers(SortKey::leadingNumber(u"-5"), SortKey::leadingNumber(u"-30")), 1);
}

} // namespace
