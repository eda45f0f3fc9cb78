/*
 * Tests the field checks used on form input. Character-class scanners report the first bad
 * character, and check-digit tests cover TFN, ABN and WPN numbers. Other tests cover whole-number
 * parsing, space trimming, calendar dates, e-mail, state, postcode, ABN display and telephone
 * layout. Most tests are tables of text and expected result: some run as gtest value-parameterised
 * suites so each row passes or fails on its own, others loop and stream the input into the failure
 * message. No test shares state with another.
 */
#include "core/validation/fieldchecks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row of the character-class table: a scanner, the text fed to it, and the result expected.
// The result is 0 when every character is allowed, otherwise the 1-based position of the first one
// that is not.
struct CharCase {
    int (*check)(QStringView);
    const char16_t* text;
    int expected;
};

class CharacterClasses : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharacterClasses, FindFirstInvalidPosition)
{
    const CharCase& c = GetParam();
    // The text is streamed after the check so a failing row names its input. For example, "Smith,
    // J" expects 6 because the comma sits at index 5.
    EXPECT_EQ(c.check(QString::fromUtf16(c.text)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

// The rows show that an empty text passes, and that ë and U+0100 are refused like any other
// character outside the set.
INSTANTIATE_TEST_SUITE_P(Table, CharacterClasses,
                         ::testing::Values(CharCase{CheckNameChars, u"O'Brien-Smith", 0},
                                           CharCase{CheckNameChars, u"Smith, J", 6},
                                           CharCase{CheckNameChars, u"Zoë", 3},
                                           CharCase{CheckNameChars, u"", 0},
                                           CharCase{CheckNameChars, u"J. (Jim) \"Jo\" & Co/1", 0},
                                           CharCase{CheckNameChars, u"a#b", 2},
                                           CharCase{CheckAddressChars, u"12 High St.", 11},
                                           CharCase{CheckAddressChars, u"Unit 4, 12 High St", 7},
                                           CharCase{CheckAddressChars, u"#4 @ <Tower>", 0},
                                           CharCase{CheckAlnumChars, u"Dr", 0},
                                           CharCase{CheckAlnumChars, u"Dr.", 3},
                                           CharCase{CheckAddressChars, u"\u0100", 1}));

TEST(CharCheck, AddRangeRefusesEmptyOrBackwardRanges)
{
    CCharCheck set;
    EXPECT_FALSE(set.AddRange('b', 'a'));
    // A range whose ends are equal is refused too, so AddRange needs the first end strictly below
    // the last, and a refused range leaves the set untouched.
    EXPECT_FALSE(set.AddRange('a', 'a'));
    EXPECT_TRUE(set.allowed().isEmpty());
    // An accepted range includes both ends: 'a' to 'c' gives abc.
    EXPECT_TRUE(set.AddRange('a', 'c'));
    // Adding 'b' again leaves allowed() as abc, so a character already in the set is not stored
    // twice.
    set.AddChar('b');
    EXPECT_EQ(set.allowed(), QByteArray("abc"));
    // FindInvalidChar also answers with a 1-based position: 'd' at index 3 gives 4.
    EXPECT_EQ(set.FindInvalidChar(u"abcd"_s, 0), 4);
    // Starting at 2 skips the leading 'd', nothing after it is refused, and 0 comes back.
    EXPECT_EQ(set.FindInvalidChar(u"dabc"_s, 2), 0);
}

// IsValidTFN wants exactly nine digits with a matching check digit, and changing only the last
// digit from 2 to 3 fails it. It does not drop spaces itself, so grouped input passes only after
// RemoveSpaces.
TEST(CheckDigits, Tfn)
{
    EXPECT_TRUE(IsValidTFN(u"123456782"_s));
    EXPECT_FALSE(IsValidTFN(u"123456783"_s));
    EXPECT_FALSE(IsValidTFN(u"12345678"_s));
    EXPECT_FALSE(IsValidTFN(u"1234567820"_s));
    EXPECT_FALSE(IsValidTFN(u"123 456 782"_s));
    EXPECT_TRUE(IsValidTFN(RemoveSpaces(u"123 456 782"_s)));
}

TEST(CheckDigits, Abn)
{
    EXPECT_EQ(JudgeABN(u"51824753556"_s), AbnVerdict::Valid);
    EXPECT_EQ(JudgeABN(u"51824753557"_s), AbnVerdict::WrongCheckDigit);
    EXPECT_FALSE(IsValidABN(u"00000000000"_s));
    EXPECT_EQ(JudgeABN(u"5182475355"_s), AbnVerdict::NotElevenDigits);
    // A letter in the eleventh place gives NotElevenDigits rather than a check-digit fault, so
    // length and digits-only are judged together before the check digit.
    EXPECT_EQ(JudgeABN(u"5182475355A"_s), AbnVerdict::NotElevenDigits);
    // JudgeABNOrWPN reaches the check-digit stage for a 00-led number whose last digit is off by
    // one.
    EXPECT_EQ(JudgeABNOrWPN(u"00123456783"_s), AbnVerdict::WrongCheckDigit);
}

TEST(CheckDigits, AbnOrWpn)
{
    // 00 followed by 123456782, the nine digits IsValidTFN accepts, passes here. Unlike
    // IsValidTFN, spaces anywhere are ignored, and a grouped ABN also passes.
    EXPECT_TRUE(CheckABNOrWPN(u"00123456782"_s));
    EXPECT_TRUE(CheckABNOrWPN(u"0 0 123 456 78 2"_s));
    EXPECT_FALSE(CheckABNOrWPN(u"00123456783"_s));
    EXPECT_TRUE(CheckABNOrWPN(u"51 824 753 556"_s));
    EXPECT_FALSE(CheckABNOrWPN(u"5182475355"_s));
}

TEST(TextToInt, ReadsWholeDecimalNumbersOnly)
{
    // Leading spaces and one sign are allowed. Trailing spaces, inner spaces, a lone sign or a
    // lone space give NotANumber. Empty text gives 0, and a value past the int range gives
    // 2147483647 rather than NotANumber.
    const std::vector<std::pair<QString, int>> cases = {{u""_s, 0},
                                                        {u"07"_s, 7},
                                                        {u"12a"_s, NotANumber},
                                                        {u"99999"_s, NotANumber},
                                                        {u" 42"_s, 42},
                                                        {u"-5"_s, -5},
                                                        {u"+3"_s, 3},
                                                        {u"42 "_s, NotANumber},
                                                        {u" "_s, NotANumber},
                                                        {u"-"_s, NotANumber},
                                                        {u"1 2"_s, NotANumber},
                                                        {u"99999999999"_s, 2147483647}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextToInt(text), expected) << text.toStdString();
}

// TrimText removes spaces and tabs only at the ends and keeps inner runs. CollapseSpaces shrinks
// each run to one space, CleanText does both, and RemoveSpaces drops every space.
TEST(TextNormalisation, TrimCollapseRemove)
{
    EXPECT_EQ(TrimText(u"  a  b \t"_s), u"a  b"_s);
    EXPECT_EQ(CollapseSpaces(u"a    b  c"_s), u"a b c"_s);
    EXPECT_EQ(CleanText(u"  Mary   Jane  "_s), u"Mary Jane"_s);
    EXPECT_EQ(RemoveSpaces(u" 1 2 3 "_s), u"123"_s);
}

// Leap years follow the Gregorian rule: 2000 counts as a multiple of 400, but 1900 does not, being
// a multiple of 100 only.
TEST(CalendarDate, Gregorian)
{
    EXPECT_FALSE(IsValidCalendarDate(2001, 2, 29));
    EXPECT_TRUE(IsValidCalendarDate(2000, 2, 29));
    EXPECT_FALSE(IsValidCalendarDate(1900, 2, 29));
    EXPECT_FALSE(IsValidCalendarDate(2020, 4, 31));
    EXPECT_FALSE(IsValidCalendarDate(2020, 13, 1));
    EXPECT_FALSE(IsValidCalendarDate(2020, 0, 1));
    EXPECT_FALSE(IsValidCalendarDate(2020, 1, 0));
    // Years are accepted from 100 upward, so 99 fails while 100 passes.
    EXPECT_FALSE(IsValidCalendarDate(99, 1, 1));
    EXPECT_TRUE(IsValidCalendarDate(100, 1, 1));
}

// The local part must not be empty, and the domain needs a dot with text on both sides and no
// trailing dot. A dot before the @ does not count, as a.b@c shows.
TEST(Email, Rules)
{
    EXPECT_TRUE(IsValidEmail(u"a@b.c"_s));
    EXPECT_TRUE(IsValidEmail(u"a@b.c.d"_s));
    EXPECT_FALSE(IsValidEmail(u"@b.c"_s));
    EXPECT_FALSE(IsValidEmail(u"a@bc"_s));
    EXPECT_FALSE(IsValidEmail(u"a@b.c."_s));
    EXPECT_FALSE(IsValidEmail(u"a.b@c"_s));
    EXPECT_FALSE(IsValidEmail(u"a@b."_s));
    // 71 x's plus @b.com make 77 characters, one over the 76 allowed; dropping one x brings it to
    // the limit and it passes.
    const QString long77 = QString(71, u'x') + u"@b.com"_s;
    ASSERT_EQ(long77.size(), 77);
    EXPECT_FALSE(IsValidEmail(long77));
    EXPECT_TRUE(IsValidEmail(long77.mid(1)));
}

// State is matched without regard to case. IsValidPostcode ignores spaces but refuses signs and
// needs four digits.
TEST(Address, StatePostcodeAndAbnDisplay)
{
    EXPECT_TRUE(IsValidState(u"vic"_s));
    EXPECT_FALSE(IsValidState(u"VICT"_s));
    EXPECT_TRUE(IsValidPostcode(u"08 00"_s));
    EXPECT_FALSE(IsValidPostcode(u"800"_s));
    EXPECT_FALSE(IsValidPostcode(u"08a0"_s));
    EXPECT_FALSE(IsValidPostcode(u"+800"_s));
    EXPECT_FALSE(IsValidPostcode(u"-800"_s));
    // FormatAbn groups eleven characters as 2-3-3-3 and returns any other length unchanged, while
    // AbnGroups returns no groups for other lengths, empty included.
    EXPECT_EQ(FormatAbn(u"51824753556"_s), u"51 824 753 556"_s);
    EXPECT_EQ(FormatAbn(u"5182475355"_s), u"5182475355"_s);
    EXPECT_EQ(AbnGroups(u"51824753556"_s), (QStringList{u"51"_s, u"824"_s, u"753"_s, u"556"_s}));
    EXPECT_TRUE(AbnGroups(u"518247535560"_s).isEmpty());
    EXPECT_TRUE(AbnGroups(QString()).isEmpty());
}

// Payer and supplier postcodes are checked as typed; the payee's loses its spaces first.
TEST(Address, FourDigitPostcodeAsTyped)
{
    // Unlike IsValidPostcode, spaces are not removed here, so 08 00 fails, and exactly four digits
    // are needed.
    EXPECT_TRUE(IsFourDigitPostcode(u"0800"));
    EXPECT_FALSE(IsFourDigitPostcode(u"08 00"));
    EXPECT_FALSE(IsFourDigitPostcode(u"+800"));
    EXPECT_FALSE(IsFourDigitPostcode(u""));
    EXPECT_FALSE(IsFourDigitPostcode(u"08000"));
}

TEST(Address, OverseasStatePostcodeAndCountryGoTogether)
{
    // clang-format off
    const struct {
        const char16_t* state;
        const char16_t* postcode;
        const char16_t* country;
        // Each row gives the three faults expected. Apart means only one of state OTH and postcode
        // 9999 is present. Missing means OTH has an empty or AUSTRALIA country. NeedsOth means a
        // non-Australian country sits under another state. The NSW 9999 NZ row shows two faults
        // raised at once.
        bool apart, missing, needsOth;
    } cases[] = {
        {u"VIC", u"3000", u"",            false, false, false},
        {u"VIC", u"3000", u"AUSTRALIA",   false, false, false},
        {u"OTH", u"9999", u"NEW ZEALAND", false, false, false},
        {u"NSW", u"9999", u"",            true,  false, false},
        {u"OTH", u"3000", u"NEW ZEALAND", true,  false, false},
        {u"OTH", u"9999", u"",            false, true,  false},
        {u"OTH", u"9999", u"AUSTRALIA",   false, true,  false},
        {u"VIC", u"3000", u"NEW ZEALAND", false, false, true},
        {u"NSW", u"9999", u"NZ",          true,  false, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const OverseasAddressFaults faults =
            CheckOverseasAddress(QString::fromUtf16(c.state), QString::fromUtf16(c.postcode),
                                 QString::fromUtf16(c.country));
        // The three inputs are joined into one label so a failing row can be told apart from the
        // other eight.
        const std::string where = QString::fromUtf16(c.state).toStdString() + " " +
                                  QString::fromUtf16(c.postcode).toStdString() + " " +
                                  QString::fromUtf16(c.country).toStdString();
        EXPECT_EQ(faults.postcodeStateApart, c.apart) << where;
        EXPECT_EQ(faults.countryMissing, c.missing) << where;
        EXPECT_EQ(faults.countryNeedsOth, c.needsOth) << where;
    }
}

struct PhoneCase {
    const char16_t* text;
    bool valid;
};

class Telephone : public ::testing::TestWithParam<PhoneCase> {};

// Only two layouts pass: two, four and four digits, or four, three and three digits, each group
// split by one space. Hyphens, missing or doubled spaces, other groupings, a letter, a leading
// sign or empty text all fail.
TEST_P(Telephone, LayoutAndDigits)
{
    EXPECT_EQ(IsValidTelephone(QString::fromUtf16(GetParam().text)), GetParam().valid)
        << QString::fromUtf16(GetParam().text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Telephone,
    ::testing::Values(PhoneCase{u"03 9123 4567", true}, PhoneCase{u"0412 345 678", true},
                      PhoneCase{u"0391234567", false}, PhoneCase{u"03-9123-4567", false},
                      PhoneCase{u"0412-345-678", false}, PhoneCase{u"03 9123 456X", false},
                      PhoneCase{u"039 123 4567", false}, PhoneCase{u"03 91234 567", false},
                      PhoneCase{u"03  9123 456", false}, PhoneCase{u"", false},
                      PhoneCase{u"+3 9123 4567", false}, PhoneCase{u"-412 345 678", false}));

// Quoted wraps the value in double quotes and turns an empty value into a bare pair of quotes, so
// a reason can show a blank value.
TEST(Reasons, QuotedShowsTheValueBetweenDoubleQuotes)
{
    EXPECT_EQ(Quoted(u"Smith, J"), u"\"Smith, J\""_s);
    EXPECT_EQ(Quoted(u""), u"\"\""_s);
}

} // namespace
