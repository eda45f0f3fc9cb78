/*
 * Checks RecordBuilder, which appends fixed-width fields to a QString it is handed. A table of
 * cases fills a fresh record through one lambda each and compares the whole text. Two further
 * tests check that the builder remembers where each field starts and that it clears its buffer
 * first. Alpha fields are space-filled on the right and cut to keep their first characters, or
 * their last in the Right form. Numeric fields are zero-filled on the left.
 */
#include "core/lodgement/recordbuilder.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One row of the table: the name gtest shows for the case, the calls that fill the record, and the
// full text those calls must leave behind.
struct FillCase {
    const char* name;
    std::function<void(RecordBuilder&)> build;
    QString expected;
};

// Lets gtest print a failing case by its name rather than by the bytes of its lambda.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case fills its own empty record, so no case sees another's output. The builder writes
// straight into that record, which is returned once the lambda has run.
QString build(const std::function<void(RecordBuilder&)>& fill)
{
    QString record;
    RecordBuilder builder(record);
    fill(builder);
    return record;
}

class FillRules : public testing::TestWithParam<FillCase> {};

TEST_P(FillRules, FillsAndCutsAsTheTaxOfficeRequires)
{
    // Both sides are converted to std::string, so a mismatch prints the two records as text.
    EXPECT_EQ(build(GetParam().build).toStdString(), GetParam().expected.toStdString());
}

// Ten distinct letters, so a cut shows which end was kept: four from the front give ABCD, four
// from the back give GHIJ.
const QString Abc = QStringLiteral("ABCDEFGHIJ");

// Worked cases: a third argument to alpha caps the text before padding, so 13 characters with cap
// 12 and width 15 give 12 characters and 3 spaces. Joined numeric texts are run together and then
// filled or cut as one: 2, 1 and 2021 give 212021, zero-filled to 00212021, while 002, 001 and
// 2021 give ten digits cut to their first eight.
INSTANTIATE_TEST_SUITE_P(
    RecordBuilder, FillRules,
    testing::Values(
        FillCase{"AlphaPadsWithSpaces", [](auto& r) { r.alpha(u"800", 4); }, u"800 "_s},
        FillCase{"AlphaKeepsFirstCharacters", [](auto& r) { r.alpha(Abc, 4); }, u"ABCD"_s},
        FillCase{"AlphaOfEmptyIsAllSpaces", [](auto& r) { r.alpha(u"", 3); }, u"   "_s},
        FillCase{"AlphaExactWidth", [](auto& r) { r.alpha(u"ABC", 3); }, u"ABC"_s},
        FillCase{"AlphaLimitedUsesAtMostK", [](auto& r) { r.alpha(u"03 9654 12001", 15, 12); },
                 u"03 9654 1200   "_s},
        FillCase{"AlphaLimitedShortValue", [](auto& r) { r.alpha(u"12", 5, 3); }, u"12   "_s},
        FillCase{"AlphaRightKeepsLastCharacters", [](auto& r) { r.alphaRight(Abc, 4); }, u"GHIJ"_s},
        FillCase{"AlphaRightPadsOnTheRight", [](auto& r) { r.alphaRight(u"P7", 4); }, u"P7  "_s},
        FillCase{"NumericZeroFillsOnTheLeft", [](auto& r) { r.numeric(u"800", 4); }, u"0800"_s},
        FillCase{"NumericOfEmptyIsAllZeros", [](auto& r) { r.numeric(u"", 4); }, u"0000"_s},
        FillCase{"NumericKeepsFirstCharacters", [](auto& r) { r.numeric(u"123456", 4); },
                 u"1234"_s},
        FillCase{"NumericRightKeepsLastCharacters", [](auto& r) { r.numericRight(u"0012", 3); },
                 u"012"_s},
        FillCase{"NumericRightZeroFills", [](auto& r) { r.numericRight(u"1", 3); }, u"001"_s},
        FillCase{"NumericOfJoinedTexts", [](auto& r) { r.numeric(u"02", u"01", u"2021", 8); },
                 u"02012021"_s},
        FillCase{"NumericOfJoinedEmptyTexts", [](auto& r) { r.numeric(u"", u"", u"", 8); },
                 u"00000000"_s},
        FillCase{"NumericOfJoinedShortTexts", [](auto& r) { r.numeric(u"2", u"1", u"2021", 8); },
                 u"00212021"_s},
        FillCase{"NumericOfJoinedLongTexts", [](auto& r) { r.numeric(u"002", u"001", u"2021", 8); },
                 u"00200120"_s},
        FillCase{"DateAsEightDigits", [](auto& r) { r.date8(u"14/01/2021"); }, u"14012021"_s},
        FillCase{"DateIgnoresCharactersAfterTheYear", [](auto& r) { r.date8(u"14/01/2021 9"); },
                 u"14012021"_s},
        FillCase{"ShortDateAddsNothing", [](auto& r) { r.date8(u"4/01/2021"); }, QString()},
        FillCase{"ExactIsNotCut", [](auto& r) { r.exact(Abc); }, Abc},
        FillCase{"ExactJoinsPieces", [](auto& r) { r.exact(u"7", u"03", u"1988"); }, u"7031988"_s},
        FillCase{"SpacesAreSpaces", [](auto& r) { r.spaces(3); }, u"   "_s},
        FillCase{"ConstantAsShown", [](auto& r) { r.constant(u"996"); }, u"996"_s}),
    [](const testing::TestParamInfo<FillCase>& test) { return std::string(test.param.name); });

// Fields are numbered from 1, and every call counts as a field, even a date8 that adds nothing.
// Four calls therefore give four fields, the third of them empty, and the record is the other
// three run together.
TEST(RecordBuilder, RemembersWhereEachFieldStarts)
{
    QString record;
    RecordBuilder builder(record);
    builder.constant(u"996");
    builder.alpha(u"AB", 4);
    builder.date8(u"bad");
    builder.numeric(u"7", 3);
    EXPECT_EQ(record, u"996AB  007"_s);
    ASSERT_EQ(builder.fieldCount(), 4);
    EXPECT_EQ(builder.field(1), u"996");
    EXPECT_EQ(builder.field(2), u"AB  ");
    EXPECT_TRUE(builder.field(3).isEmpty()); // a short date leaves its field empty
    EXPECT_EQ(builder.field(4), u"007");
}

// Construction empties the buffer, so a buffer reused for the next payee carries nothing over.
TEST(RecordBuilder, EmptiesTheBufferItIsGiven)
{
    QString record = QStringLiteral("left over from the previous payee");
    RecordBuilder builder(record);
    builder.constant(u"DATA");
    EXPECT_EQ(record, u"DATA"_s);
}

} // namespace
