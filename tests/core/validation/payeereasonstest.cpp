/*
 * Runs every payee rule against the sample payee with one field changed and compares the reason
 * text word for word. Each row names a rule number, the side it must fail on, a change and the
 * expected reason. The test copies the sample, applies the change, and builds a PreparedPayee with
 * the sample's date. It then looks the rule up in PayeeRules::Table, confirms it fails on that
 * side, and compares Reason. A last test matches the set of rule numbers used by the rows against
 * PayeeRules::RuleCount.
 */
#include "core/validation/payeerules.h"
#include "payeesamples.h"

#include <gtest/gtest.h>

// Every reason of the rule book, word for word: each rule (and each way a rule can fail) on the
// sample payee with one thing changed. The clerk reads these in the payee list and on screen,
// and the lodgement verifier gives them for a DATA record.

namespace {

using PayeeRules::Side;
// Short names keep the rows narrow; each row passes one of these two sides to Fails.
constexpr Side Screen = Side::OnScreen;
constexpr Side All = Side::CheckAll;

// rule is the 1-based rule number, change edits the copied payee in place, and reason is the exact
// text expected from Reason.
struct ReasonCase {
    int rule;
    Side side; // the side the rule fails on for this payee
    void (*change)(CCards&);
    const char16_t* reason;
};

// Gives the payee a matching overseas state, postcode and country, so the overseas rows can alter
// one of the three against the other two.
void overseas(CCards& p)
{
    p.SetState(u"OTH"_s);
    p.SetPostcode(u"9999"_s);
    p.SetCountry(u"NEW ZEALAND"_s);
}

class Reasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(Reasons, SayWhatFailedInTheClerksWords)
{
    const ReasonCase& c = GetParam();
    // A fresh copy per row, so each change starts from the same sample. The reasons show what the
    // sample holds where a row leaves it alone: a 2nd given name, birth year 1980, signing date
    // 01/06/2024, state VIC, name-changed No and tax-free threshold Yes.
    CCards payee = SamplePayee();
    c.change(payee);
    // The sample's own date serves as today, so the future-date row 01/07/2024 does not depend on
    // the real date.
    const PayeeRules::PreparedPayee prepared(payee, SampleNow().date());
    // Table is indexed from 0 while rules are numbered from 1. The ASSERT checks the table is in
    // rule order, for example that rule 5 sits at index 4.
    const PayeeRules::Rule& rule = PayeeRules::Table()[std::size_t(c.rule - 1)];
    ASSERT_EQ(rule.number, c.rule);
    // ASSERT rather than EXPECT: a rule that does not fail has no reason worth comparing.
    ASSERT_TRUE(PayeeRules::Fails(rule, prepared, c.side));
    // Reasons quote the value as the rules hold it, not as typed. Postcode 30 0 appears as 300,
    // and state and country appear in capitals, so Vict becomes VICT and aus becomes AUS. Both
    // sides are turned into std::string so gtest prints the full texts when they differ.
    EXPECT_EQ(PayeeRules::Reason(rule, prepared).toStdString(),
              QString::fromUtf16(c.reason).toStdString());
}

// clang-format off
const ReasonCase Cases[] = {
    {1,  All,    [](CCards& p) { p.SetTfn({}); }, u"TFN is empty"},
    {1,  Screen, [](CCards& p) { p.SetTfn(u"Choose"_s); }, u"TFN \"Choose\" is not a TFN or a declaration choice"},
    {2,  All,    [](CCards& p) { p.SetTfn(u"123456783"_s); }, u"TFN 123456783 is not a valid tax file number (its check digit does not match)"},
    {2,  All,    [](CCards& p) { p.SetTfn(u"12345678A"_s); }, u"TFN \"12345678A\" must be nine digits"},
    {3,  Screen, [](CCards& p) { p.SetTfn(u"000000000"_s); }, u"TFN 000000000 means the payee has not provided a TFN"},
    {3,  Screen, [](CCards& p) { p.SetTfn(u"987654321"_s); }, u"TFN 987654321 stands for a TFN that was not valid"},
    {4,  All,    [](CCards& p) { p.SetTfn(u"12345678"_s); }, u"TFN 12345678 has 8 digits; a TFN has 9"},
    {4,  All,    [](CCards& p) { p.SetTfn(u"Not given"_s); }, u"TFN \"Not given\" is neither nine digits nor a declaration choice"},
    {5,  All,    [](CCards& p) { p.SetTitle(u"Dr."_s); }, u"Title \"Dr.\" contains \".\", which a title may not contain"},
    {6,  All,    [](CCards& p) { p.SetSurname({}); }, u"Surname is empty"},
    {7,  All,    [](CCards& p) { p.SetSurname(u"Smith, J"_s); }, u"Surname \"Smith, J\" contains \",\", which a name may not contain"},
    {8,  All,    [](CCards& p) { p.SetSurname(u"S"_s); }, u"Surname \"S\" has only one character"},
    {9,  All,    [](CCards& p) { p.SetSurname(u"Smith & Jones"_s); }, u"Surname \"Smith & Jones\" contains \"&\""},
    {10, All,    [](CCards& p) { p.SetFirstName({}); p.SetSecondName({}); }, u"First Given Name is empty"},
    {11, All,    [](CCards& p) { p.SetFirstName(u"J"_s); }, u"First Given Name \"J\" has only one character"},
    {12, All,    [](CCards& p) { p.SetFirstName(u"Jo & Al"_s); }, u"First Given Name \"Jo & Al\" contains \"&\""},
    {13, All,    [](CCards& p) { p.SetFirstName(u"Jo,"_s); }, u"First Given Name \"Jo,\" contains \",\", which a name may not contain"},
    {14, All,    [](CCards& p) { p.SetFirstName({}); }, u"2nd Given Name \"Paul\" is given but First Given Name is empty"},
    {15, All,    [](CCards& p) { p.SetSecondName(u"Pa;ul"_s); }, u"2nd Given Name \"Pa;ul\" contains \";\", which a name may not contain"},
    {16, All,    [](CCards& p) { p.SetPrevSurname(u"Jo*nes"_s); }, u"Previous Surname \"Jo*nes\" contains \"*\", which a name may not contain"},
    {17, All,    [](CCards& p) { p.SetPrevSurname(u"J"_s); }, u"Previous Surname \"J\" has only one character"},
    {18, All,    [](CCards& p) { p.SetPrevFirstName(u"A"_s); }, u"Previous First Given Name \"A\" has only one character"},
    {19, Screen, [](CCards& p) { p.SetPrevFirstName(u"A&B"_s); }, u"Previous First Given Name \"A&B\" contains \"&\""},
    {20, All,    [](CCards& p) { p.SetPrevFirstName(u"An!n"_s); }, u"Previous First Given Name \"An!n\" contains \"!\", which a name may not contain"},
    {21, All,    [](CCards& p) { p.SetPrevSecondName(u"Lee"_s); }, u"Previous First Given Name is empty but Previous 2nd Given Name \"Lee\" is given"},
    {21, Screen, [](CCards& p) { p.SetPrevSurname(u"Jones"_s); }, u"Previous First Given Name is empty but Previous Surname \"Jones\" is given"},
    {22, All,    [](CCards& p) { p.SetPrevSecondName(u"Le?e"_s); }, u"Previous 2nd Given Name \"Le?e\" contains \"?\", which a name may not contain"},
    {23, Screen, [](CCards& p) { p.SetNameChanged({}); }, u"Name changed answer is not chosen (Yes or No)"},
    {23, Screen, [](CCards& p) { p.SetNameChanged(u"2"_s); }, u"Name changed answer \"2\" is neither Yes (1) nor No (0)"},
    {24, All,    [](CCards& p) { p.SetPrevSurname(u"Jones"_s); p.SetPrevFirstName(u"Ann"_s); }, u"Previous Surname \"Jones\" is given but the name-changed answer is No"},
    {24, All,    [](CCards& p) { p.SetPrevFirstName(u"Ann"_s); }, u"Previous First Given Name \"Ann\" is given but the name-changed answer is No"},
    {24, All,    [](CCards& p) { p.SetPrevFirstName(u"Ann"_s); p.SetPrevSecondName(u"Lee"_s); p.SetPrevFirstName({}); }, u"Previous 2nd Given Name \"Lee\" is given but the name-changed answer is No"},
    {25, All,    [](CCards& p) { p.SetDobDay(u"00"_s); }, u"Date of Birth day 00 is not a day of the month"},
    {25, All,    [](CCards& p) { p.SetDobDay(u"x1"_s); }, u"Date of Birth day x1 is not a day of the month"},
    {25, All,    [](CCards& p) { p.SetDobMonth({}); }, u"Date of Birth month 00 is not a month"},
    {26, All,    [](CCards& p) { p.SetDobYear({}); }, u"Date of Birth year 0000 is not a year"},
    {26, All,    [](CCards& p) { p.SetDobYear(u"19x0"_s); }, u"Date of Birth year 19x0 is not a year"},
    {27, All,    [](CCards& p) { p.SetDobYear(u"1900"_s); }, u"Date of Birth year 1900 is 1900 or earlier"},
    {27, All,    [](CCards& p) { p.SetDobYear(u"2009"_s); }, u"Date of Birth year 2009 is 2009 or later"},
    {28, All,    [](CCards& p) { p.SetDobDay(u"31"_s); p.SetDobMonth(u"04"_s); }, u"Date of Birth 31/04/1980 is not a real date"},
    {29, All,    [](CCards& p) { p.SetAddress1({}); }, u"Address Line 1 is empty"},
    {29, All,    [](CCards& p) { p.SetAddress1(u"12 High St."_s); }, u"Address Line 1 \"12 High St.\" contains \".\", which an address may not contain"},
    {30, All,    [](CCards& p) { p.SetAddress2(u"Unit 1, Rear"_s); }, u"Address Line 2 \"Unit 1, Rear\" contains \",\", which an address may not contain"},
    {30, Screen, [](CCards& p) { p.SetAddress1({}); p.SetAddress2(u"Unit 1"_s); }, u"Address Line 2 is given but Address Line 1 is empty"},
    {31, All,    [](CCards& p) { p.SetSuburb({}); }, u"Suburb is empty"},
    {31, All,    [](CCards& p) { p.SetSuburb(u"Kew, East"_s); }, u"Suburb \"Kew, East\" contains \",\", which an address may not contain"},
    {32, All,    [](CCards& p) { p.SetPostcode(u" "_s); }, u"Postcode is empty"},
    {32, All,    [](CCards& p) { p.SetPostcode(u"30 0"_s); }, u"Postcode \"300\" must be four digits"},
    {33, All,    [](CCards& p) { p.SetPostcode(u"0800"_s); }, u"Postcode 0800 is only valid in the Northern Territory"},
    {34, All,    [](CCards& p) { p.SetState({}); }, u"State is empty"},
    {34, All,    [](CCards& p) { p.SetState(u"Vict"_s); }, u"State \"VICT\" is not one of ACT, NSW, NT, QLD, SA, TAS, VIC, WA or OTH"},
    {35, All,    [](CCards& p) { p.SetPostcode(u"9999"_s); }, u"Postcode 9999 is for overseas addresses, which need State OTH, not \"VIC\""},
    {35, All,    [](CCards& p) { overseas(p); p.SetPostcode(u"3000"_s); }, u"State OTH is for overseas addresses, which need Postcode 9999, not \"3000\""},
    {36, All,    [](CCards& p) { overseas(p); p.SetCountry({}); }, u"Country is empty, but State OTH needs the overseas country"},
    {36, All,    [](CCards& p) { overseas(p); p.SetCountry(u"aus"_s); }, u"Country \"AUS\" is not an overseas country, but State is OTH"},
    {37, All,    [](CCards& p) { p.SetCountry(u"New Zealand"_s); }, u"Country \"NEW ZEALAND\" must be empty or AUSTRALIA for State VIC"},
    {38, All,    [](CCards& p) { overseas(p); p.SetCountry(u"U.K."_s); }, u"Country \"U.K.\" contains \".\", which an address may not contain"},
    {39, All,    [](CCards& p) { p.SetEmail(u"john@example"_s); }, u"Email \"john@example\" is not a valid e-mail address"},
    {39, All,    [](CCards& p) { p.SetEmail(QString(71, u'j') + u"@b.com"_s); }, u"Email \"jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj@b.com\" has 77 characters; at most 76 are allowed"},
    {40, All,    [](CCards& p) { p.SetBasisOfPayment({}); }, u"Basis of payment is not chosen"},
    {40, All,    [](CCards& p) { p.SetBasisOfPayment(u"Hourly"_s); }, u"Basis of payment \"Hourly\" is not one of the accepted choices"},
    {41, All,    [](CCards& p) { p.SetSignaturePresent(u"Y"_s); }, u"Payee Signature Present \"Y\" is neither 1 (signed) nor 0"},
    {42, All,    [](CCards& p) { p.SetSignedDay(u"x1"_s); }, u"Date Signed x1/06/2024 is not a date (each part must be a number)"},
    {42, All,    [](CCards& p) { p.SetSignedYear(u"24"_s); }, u"Date Signed year \"24\" must have four digits"},
    {42, All,    [](CCards& p) { p.SetSignedYear(u"2000"_s); }, u"Date Signed year 2000 is outside 2001 to 2032"},
    {42, All,    [](CCards& p) { p.SetSignedDay(u"00"_s); }, u"Date Signed 00/06/2024 has no day"},
    {42, All,    [](CCards& p) { p.SetSignedDay(u"31"_s); }, u"Date Signed 31/06/2024 is not a real date"},
    {42, All,    [](CCards& p) { p.SetSignedMonth(u"07"_s); }, u"Date Signed 01/07/2024 is in the future"},
    {43, All,    [](CCards& p) { p.SetPayrollNumber(u"E.100"_s); }, u"Employee/Payroll No \"E.100\" contains \".\", which an address may not contain"},
    {44, All,    [](CCards& p) { p.SetResidency({}); }, u"Residency is not chosen"},
    {44, All,    [](CCards& p) { p.SetResidency(u"Resident"_s); }, u"Residency \"Resident\" is not one of the accepted choices"},
    {45, All,    [](CCards& p) { p.SetTaxFreeThreshold({}); }, u"Tax-free threshold answer is not chosen (Yes or No)"},
    {45, All,    [](CCards& p) { p.SetTaxFreeThreshold(u"Yes"_s); }, u"Tax-free threshold answer \"Yes\" is neither Yes (1) nor No (0)"},
    {46, All,    [](CCards& p) { p.SetHelpDebt(u"N"_s); }, u"HELP debt answer \"N\" is neither Yes (1) nor No (0)"},
    {47, All,    [](CCards& p) { p.SetResidency(u"A foreign resident for tax purposes"_s); }, u"A foreign resident claims the tax-free threshold (answer Yes)"},
    {48, All,    [](CCards& p) { p.SetResidency(u"A working holiday maker"_s); }, u"A working holiday maker cannot claim the tax-free threshold (answer Yes)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryRule, Reasons, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReasonCase>& test) {
                             // Several rows share a rule, so the name joins the rule number and
                             // the row index, keeping names unique. The second row, a rule 1 case
                             // at index 1, becomes Rule1_1.
                             return "Rule" + std::to_string(test.param.rule) + "_" +
                                    std::to_string(test.index);
                         });

TEST(Reasons, EveryRuleHasACase)
{
    // A set, so a rule with several rows counts once.
    std::set<int> covered;
    for (const ReasonCase& c : Cases)
        covered.insert(c.rule);
    // Fails when a rule has no row, and also when a row names a rule number outside the table,
    // since either changes the count.
    EXPECT_EQ(int(covered.size()), PayeeRules::RuleCount);
}

} // namespace
