#include "core/model/ccards.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;
using F = CCards::Field;

namespace {

// Every text distinct and named after its place, some of them long.
std::array<QString, CCards::TextCount> textsOfLengths(const std::vector<qsizetype>& lengths)
{
    std::array<QString, CCards::TextCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const qsizetype length = i < lengths.size() ? lengths[i] : 3;
        texts[i] = QString(length, QChar(u'a' + int(i % 26)));
        if (length > 0)
            texts[i][0] = QChar(char16_t(0x100 + i)); // a letter of its own for each place
    }
    return texts;
}

CCards::Texts viewsOf(const std::array<QString, CCards::TextCount>& texts)
{
    CCards::Texts views;
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = texts[i];
    return views;
}

struct LengthCase {
    const char* name;
    std::vector<qsizetype> lengths; // of the first texts; the others have 3 characters
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordLengths : public testing::TestWithParam<LengthCase> {};

// Whether the buffer notes the ends of the texts in one code unit or two, every text reads
// back, built at once or one text at a time, and a changed text leaves the others as they were.
TEST_P(RecordLengths, EveryTextReadsBackHoweverItWasBuilt)
{
    const auto texts = textsOfLengths(GetParam().lengths);
    const CCards atOnce = CCards::fromTexts(7, viewsOf(texts));
    CCards oneByOne(7);
    for (int i = 0; i < CCards::TextCount; ++i)
        oneByOne.setText(i, texts[std::size_t(i)]);
    for (int i = 0; i < CCards::TextCount; ++i) {
        ASSERT_EQ(atOnce.text(i), texts[std::size_t(i)]) << "text " << i;
        ASSERT_EQ(oneByOne.text(i), texts[std::size_t(i)]) << "text " << i;
    }
    EXPECT_TRUE(atOnce == oneByOne);
    EXPECT_EQ(atOnce.GetPayeeId(), 7);

    for (const int changed : {0, 17, CCards::TextCount - 1}) {
        CCards payee = atOnce;
        payee.setText(changed, u"changed");
        for (int i = 0; i < CCards::TextCount; ++i)
            ASSERT_EQ(payee.text(i), i == changed ? u"changed"_s : texts[std::size_t(i)]) << i;
        EXPECT_FALSE(payee == atOnce);
        payee.setText(changed, texts[std::size_t(changed)]);
        EXPECT_TRUE(payee == atOnce) << "changed " << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CCards, RecordLengths,
    testing::Values(LengthCase{"Short", {}}, LengthCase{"SomeEmpty", {0, 5, 0, 0, 1}},
                    // The texts come to 65,535 code units, the most one unit per end holds...
                    LengthCase{"LongestNarrow", {65535 - 35 * 3}},
                    // ...and one more, which needs two.
                    LengthCase{"ShortestWide", {65536 - 35 * 3}},
                    LengthCase{"OneLongTextLast", std::vector<qsizetype>(35, 2)},
                    LengthCase{"SeveralLongTexts", {70000, 0, 131072, 65536, 1}}),
    [](const testing::TestParamInfo<LengthCase>& test) { return std::string(test.param.name); });

TEST(CCards, ANewRecordIsEmptyAndEqualToOneWithEveryTextEmptied)
{
    const CCards empty(3);
    for (int i = 0; i < CCards::TextCount; ++i)
        EXPECT_TRUE(empty.text(i).isEmpty());
    CCards emptied(3);
    emptied.SetSurname(u"Nguyen");
    emptied.SetSurname(u"");
    EXPECT_TRUE(emptied == empty);
    EXPECT_TRUE(CCards::fromTexts(3, CCards::Texts{}) == empty);
    EXPECT_FALSE(CCards(4) == empty);
}

// A text may be set from a view into the record's own buffer, which the change replaces.
TEST(CCards, ATextSetFromTheRecordItselfIsCopiedFirst)
{
    CCards payee(1);
    payee.SetSurname(u"O'Connor");
    payee.SetFirstName(u"Liam");
    payee.setText(F::PrevSurname, payee.text(F::Surname));
    payee.setText(F::Surname, payee.text(F::Surname).sliced(2));
    payee.setText(F::FirstName, payee.text(F::FirstName).first(1));
    EXPECT_EQ(payee.GetPrevSurname(), u"O'Connor"_s);
    EXPECT_EQ(payee.GetSurname(), u"Connor"_s);
    EXPECT_EQ(payee.GetFirstName(), u"L"_s);
}

TEST(CCards, CopiesShareUntilOneOfThemChanges)
{
    CCards first(1);
    first.SetTfn(u"123456782");
    CCards second = first;
    const QString before = first.GetTfn();
    second.SetTfn(u"999999999");
    EXPECT_EQ(first.GetTfn(), before);
    EXPECT_EQ(second.GetTfn(), u"999999999"_s);
    // A copy handed out by Get...() outlives a change to the record.
    first.SetTfn(u"");
    EXPECT_EQ(before, u"123456782"_s);
}

// A record of its own is changed where it stands while it has the room; crossing between the
// one-unit and two-unit ends builds it again. Either way the other texts stay as they were.
TEST(CCards, ChangesInPlaceAndAcrossTheLayoutsKeepTheOtherTexts)
{
    auto texts = textsOfLengths({65536 - 35 * 3}); // two units an end, one more unit to spare
    CCards payee = CCards::fromTexts(2, viewsOf(texts));
    const auto change = [&](int position, const QString& value) {
        payee.setText(position, value);
        texts[std::size_t(position)] = value;
        for (int i = 0; i < CCards::TextCount; ++i)
            ASSERT_EQ(payee.text(i), texts[std::size_t(i)])
                << "text " << i << " after " << position;
        EXPECT_TRUE(payee == CCards::fromTexts(2, viewsOf(texts)));
    };
    change(0, texts[0].left(100)); // narrow now
    change(20, u"a longer text than before"_s);
    change(20, u"short"_s);        // in place
    change(20, u"longer again"_s); // in place, in the room the shorter one left
    change(35, {});
    change(0, QString(70000, u'w')); // wide again
    change(17, u"x"_s);
    change(0, {});
    for (int i = 0; i < CCards::TextCount; ++i)
        change(i, {});
    EXPECT_TRUE(payee == CCards(2));
}

TEST(CCards, BuildFillsEachTextInItsPlace)
{
    std::array<qsizetype, CCards::TextCount> lengths{};
    lengths[std::size_t(F::Surname)] = 3;
    lengths[std::size_t(F::WarningsIgnored)] = 2;
    const CCards payee = CCards::build(9, lengths, [](int position, char16_t* out) {
        const char16_t* text = position == int(F::Surname) ? u"Kim" : u"No";
        std::copy_n(text, position == int(F::Surname) ? 3 : 2, out);
    });
    EXPECT_EQ(payee.GetSurname(), u"Kim"_s);
    EXPECT_EQ(payee.GetWarningsIgnored(), u"No"_s);
    EXPECT_TRUE(payee.GetTfn().isEmpty());
    EXPECT_EQ(payee.GetPayeeId(), 9);
}

} // namespace
