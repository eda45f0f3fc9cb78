/*
 * Tests the checks that run when a payer is saved. CheckNewPayer and CheckEditedPayer mark each
 * field that breaks a rule and give it a reason, collect messages with matching icons, and return
 * the cleaned text. AddPayer and EditPayer then apply an accepted entry to a PayerList, and
 * ShowEditedPayerInReport copies an edited record into the report that uses it. Every case starts
 * from PayerTestData::validEntry and changes only some fields, so any mark comes from those
 * changes. The rules run in a fixed order, and a duplicate key stops the rules that come after it.
 */
#include "core/payers/payerentrycheck.h"

#include "core/model/report.h"
#include "core/payers/payermessages.h"
#include "core/validation/fieldchecks.h"
#include "payertestdata.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using F = PayerEntry::Field;

namespace {

// One field set to one typed text, applied on top of the valid entry.
struct Change {
    F field;
    QString value;
};

// A named rule case: the changes to make and the exact set of fields the check must mark.
struct RuleCase {
    const char* name;
    std::vector<Change> changes;
    std::set<F> marked; // empty: accepted
};

// Changes are applied in order, so a later change to the same field wins; with no changes the
// valid entry is returned unchanged.
PayerEntry entryWith(const std::vector<Change>& changes)
{
    PayerEntry entry = PayerTestData::validEntry();
    for (const Change& change : changes)
        entry.setText(change.field, change.value);
    return entry;
}

// Parameterised over RuleCase, so each case runs as its own named test.
class PayerSaveRules : public ::testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(PayerSaveRules, MarksExactlyTheFailingFields)
{
    const RuleCase& c = GetParam();
    // Each case runs through both the add check and the edit check and must mark the same fields
    // on both paths; the add check gets an empty PayerList, so a duplicate key can never be the
    // cause of a mark.
    for (const bool adding : {true, false}) {
        const PayerEntry typed = entryWith(c.changes);
        const PayerEntryCheck check =
            adding ? CheckNewPayer(typed, PayerList()) : CheckEditedPayer(typed);
        EXPECT_EQ(check.marked, c.marked) << (adding ? "add" : "edit");
        // Each marked field says why; nothing else has a reason.
        for (int i = 0; i < PayerEntry::FieldCount; ++i)
            EXPECT_EQ(check.reasonFor(F(i)).isEmpty(), !check.isMarked(F(i))) << i;
        // Messages and icons are parallel lists, with one icon per message.
        EXPECT_EQ(check.messageIcons.size(), std::size_t(check.messages.size()));
        if (c.marked.empty()) {
            EXPECT_TRUE(check.accepted());
            EXPECT_TRUE(check.messages.isEmpty());
        } else {
            // Any marked field gives the FieldsMarked verdict, and the summary asking the clerk to
            // correct the marked fields comes last.
            EXPECT_EQ(check.verdict, PayerSaveVerdict::FieldsMarked);
            ASSERT_FALSE(check.messages.isEmpty());
            EXPECT_EQ(check.messages.last(),
                      u"Please correct all fields marked with an 'E' and press Save again."_s);
        }
    }
}

// The lambda at the end turns each case name into its test name. The cases spell out the rules: a
// comma, full stop or accented letter marks the name and address fields tried; the ABN may carry
// blanks but needs 11 digits that pass its check; branch 000 needs a WPN; OTH goes only with
// postcode 9999 and a country other than Australia; a phone needs single blanks in the 02 1234
// 5678 or 0412 345 678 groups; an email of 77 characters (71 letters plus @b.com) is refused as
// too long.
INSTANTIATE_TEST_SUITE_P(
    Fields, PayerSaveRules,
    ::testing::Values(
        RuleCase{"ValidEntry", {}, {}},
        RuleCase{"LegalNameEmpty", {{F::LegalName, u"   "_s}}, {F::LegalName}},
        RuleCase{"LegalNameWithComma", {{F::LegalName, u"Smith, J"_s}}, {F::LegalName}},
        RuleCase{"LegalNameWithAccent", {{F::LegalName, u"Caf\u00e9 Pty Ltd"_s}}, {F::LegalName}},
        RuleCase{"LegalNameWithAddressSigns", {{F::LegalName, u"A & B (Vic) #2 <x>"_s}}, {}},
        RuleCase{"TradingNameMayBeEmpty", {{F::TradingName, u""_s}}, {}},
        RuleCase{"TradingNameWithFullStop", {{F::TradingName, u"A.B. Books"_s}}, {F::TradingName}},
        RuleCase{"AbnEmpty", {{F::Abn, u""_s}}, {F::Abn}},
        RuleCase{"AbnSingleBlank", {{F::Abn, u" "_s}}, {F::Abn}},
        RuleCase{"AbnTenDigits", {{F::Abn, u"5182475355"_s}}, {F::Abn}},
        RuleCase{"AbnTwelveDigits", {{F::Abn, u"518247535560"_s}}, {F::Abn}},
        RuleCase{"AbnBadCheckDigit", {{F::Abn, u"51824753557"_s}}, {F::Abn}},
        RuleCase{"AbnTypedWithBlanks", {{F::Abn, u"51 824 753 556"_s}}, {}},
        RuleCase{"AbnWithIrregularBlanks", {{F::Abn, u" 5182 4753556 "_s}}, {}},
        RuleCase{"WpnWithBranch000", {{F::Abn, u"00123456782"_s}, {F::Branch, u"000"_s}}, {}},
        RuleCase{"WpnFailingTfnCheck", {{F::Abn, u"00123456783"_s}}, {F::Abn}},
        RuleCase{"AbnWithBranch000", {{F::Branch, u"000"_s}}, {F::Branch}},
        RuleCase{"BranchOneDigit", {{F::Branch, u"1"_s}}, {F::Branch}},
        RuleCase{"Branch010", {{F::Branch, u"010"_s}}, {}},
        RuleCase{"Branch999", {{F::Branch, u"999"_s}}, {}},
        RuleCase{"BranchEmpty", {{F::Branch, u""_s}}, {F::Branch}},
        RuleCase{"BranchLetters", {{F::Branch, u"0A1"_s}}, {F::Branch}},
        RuleCase{"BranchWithSign", {{F::Branch, u"+01"_s}}, {F::Branch}},
        RuleCase{"BranchWithInnerBlank", {{F::Branch, u"0 1"_s}}, {F::Branch}},
        RuleCase{"BranchTrimmed", {{F::Branch, u" 002 "_s}}, {}},
        RuleCase{"Address1Empty", {{F::Address1, u""_s}}, {F::Address1}},
        RuleCase{"Address1WithFullStop", {{F::Address1, u"12 Main St."_s}}, {F::Address1}},
        RuleCase{"Address2WithoutAddress1",
                 {{F::Address1, u""_s}, {F::Address2, u"Level 2"_s}},
                 {F::Address1, F::Address2}},
        RuleCase{"Address2WithComma", {{F::Address2, u"Level 2, Rear"_s}}, {F::Address2}},
        RuleCase{"Address2Valid", {{F::Address2, u"Level 2"_s}}, {}},
        RuleCase{"SuburbEmpty", {{F::Suburb, u""_s}}, {F::Suburb}},
        RuleCase{"SuburbWithComma", {{F::Suburb, u"Kew, East"_s}}, {F::Suburb}},
        RuleCase{"PostcodeThreeDigits", {{F::Postcode, u"300"_s}}, {F::Postcode}},
        RuleCase{"PostcodeLetter", {{F::Postcode, u"30A0"_s}}, {F::Postcode}},
        RuleCase{"PostcodeWithSign", {{F::Postcode, u"+300"_s}}, {F::Postcode}},
        RuleCase{"PostcodeEmpty", {{F::Postcode, u""_s}}, {F::Postcode}},
        RuleCase{"PostcodeWithInnerBlank", {{F::Postcode, u"30 00"_s}}, {F::Postcode}},
        RuleCase{"StateUnknown", {{F::State, u"XYZ"_s}}, {F::State}},
        RuleCase{"StateEmpty", {{F::State, u""_s}}, {F::State}},
        RuleCase{"StateLowerCase", {{F::State, u"nsw"_s}, {F::Postcode, u"2000"_s}}, {}},
        RuleCase{"Postcode9999WithoutOth",
                 {{F::State, u"NSW"_s}, {F::Postcode, u"9999"_s}},
                 {F::Postcode, F::State}},
        RuleCase{"OthWithoutPostcode9999",
                 {{F::State, u"OTH"_s}, {F::Postcode, u"3000"_s}, {F::Country, u"NZ"_s}},
                 {F::Postcode, F::State}},
        RuleCase{"OthWithoutCountry",
                 {{F::State, u"OTH"_s}, {F::Postcode, u"9999"_s}},
                 {F::Postcode, F::State, F::Country}},
        RuleCase{"OthInAustralia",
                 {{F::State, u"OTH"_s}, {F::Postcode, u"9999"_s}, {F::Country, u"Australia"_s}},
                 {F::Postcode, F::State, F::Country}},
        RuleCase{"OthOverseasLowerCase",
                 {{F::State, u"oth"_s}, {F::Postcode, u"9999"_s}, {F::Country, u"new zealand"_s}},
                 {}},
        RuleCase{"AustralianStateWithForeignCountry", {{F::Country, u"NZ"_s}}, {F::Country}},
        RuleCase{"AustralianStateWithAustralia", {{F::Country, u"australia"_s}}, {}},
        RuleCase{"CountryWithFullStop",
                 {{F::State, u"OTH"_s}, {F::Postcode, u"9999"_s}, {F::Country, u"U.K"_s}},
                 {F::Country}},
        RuleCase{"ContactNameEmpty", {{F::ContactName, u""_s}}, {F::ContactName}},
        RuleCase{"ContactNameWithComma", {{F::ContactName, u"Clerk, Pat"_s}}, {F::ContactName}},
        RuleCase{"PhoneEmpty", {{F::ContactPhone, u""_s}}, {F::ContactPhone}},
        RuleCase{"PhoneLandline", {{F::ContactPhone, u"03 9123 4567"_s}}, {}},
        RuleCase{"PhoneMobile", {{F::ContactPhone, u"0412 345 678"_s}}, {}},
        RuleCase{"PhoneWithoutBlanks", {{F::ContactPhone, u"0391234567"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneBlanksMisplaced", {{F::ContactPhone, u"039 123 4567"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneWithHyphens", {{F::ContactPhone, u"03-9123-4567"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneNineDigits", {{F::ContactPhone, u"03 9123 456"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneShort", {{F::ContactPhone, u"9123 4567"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneLetters", {{F::ContactPhone, u"03 9123 45X7"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneWithSign", {{F::ContactPhone, u"+3 9123 4567"_s}}, {F::ContactPhone}},
        RuleCase{"PhoneOnlyBlanks", {{F::ContactPhone, u"   "_s}}, {F::ContactPhone}},
        RuleCase{"PhoneExtraBlanksCollapsed", {{F::ContactPhone, u" 03  9123   4567 "_s}}, {}},
        RuleCase{"EmailShortest", {{F::Email, u"a@b.c"_s}}, {}},
        RuleCase{"EmailEmpty", {{F::Email, u" "_s}}, {F::Email}},
        RuleCase{"EmailAtFirst", {{F::Email, u"@b.c"_s}}, {F::Email}},
        RuleCase{"EmailNoFullStopAfterAt", {{F::Email, u"ab@c"_s}}, {F::Email}},
        RuleCase{"EmailEndsWithFullStop", {{F::Email, u"a@b.c."_s}}, {F::Email}},
        RuleCase{"EmailFullStopOnlyBeforeAt", {{F::Email, u"a.b@c"_s}}, {F::Email}},
        RuleCase{"EmailNoAt", {{F::Email, u"ab.c"_s}}, {F::Email}},
        RuleCase{"EmailTwoFullStops", {{F::Email, u"a@b.c.d"_s}}, {}},
        RuleCase{"EmailWithBlanks", {{F::Email, u" a @ b.c "_s}}, {}},
        RuleCase{"EmailLongerThanTheLodgementField",
                 {{F::Email, QString(71, u'a') + u"@b.com"_s}},
                 {F::Email}},
        RuleCase{"RefIsFree", {{F::Ref, u"anything, at all."_s}}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// What a clerk is told of the branch, postcode and phone, which must read as digits: an empty
// text counts as none, and a text with a sign as no number.
TEST(PayerSaveRules, DigitFieldsSayWhatIsWrong)
{
    // Branch and postcode each use one reason for empty and signed text alike; only branch 000 has
    // its own reason.
    const QString needsBranch = u"A branch number is 3 digits, such as 001."_s;
    const QString phoneForm = u"Use the form 02 1234 5678 or 0412 345 678."_s;
    const QString postcode = u"A postcode is 4 digits."_s;
    // clang-format off
    const struct {
        F field;
        QString value;
        QString reason;
    } cases[] = {
        {F::Branch,       u""_s,             needsBranch},
        {F::Branch,       u"+01"_s,          needsBranch},
        {F::Branch,       u"000"_s,          u"Branch 000 is for a WPN only."_s},
        {F::Postcode,     u""_s,             postcode},
        {F::Postcode,     u"+300"_s,         postcode},
        {F::ContactPhone, u""_s,             u"This field must be filled in."_s},
        {F::ContactPhone, u"0391234567"_s,   phoneForm},
        {F::ContactPhone, u"+3 9123 4567"_s, phoneForm},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The edit check is used so that no payer list is needed, and each case changes just one
        // field of the valid entry.
        const PayerEntryCheck check = CheckEditedPayer(entryWith({{c.field, c.value}}));
        EXPECT_EQ(check.reasonFor(c.field), c.reason) << c.value.toStdString();
    }
}

TEST(PayerSaveRules, CleanedValuesAreWrittenBack)
{
    PayerEntry typed = PayerTestData::validEntry();
    typed.setText(F::LegalName, u"  Orrindale   Pty  Ltd "_s);
    typed.setText(F::Abn, u"51824753556"_s);
    typed.setText(F::State, u" oth"_s);
    typed.setText(F::Postcode, u"9999"_s);
    typed.setText(F::Country, u"new  zealand"_s);
    typed.setText(F::Email, u" pay @ example.com "_s);
    typed.setText(F::ContactPhone, u"0412  345 678"_s);
    // An accepted entry comes back cleaned: outer blanks are trimmed and inner runs become one,
    // the 11 ABN digits are grouped 2-3-3-3, state and country are upper-cased, every blank is
    // dropped from the email, and the phone keeps single blanks between its groups.
    const PayerEntryCheck check = CheckNewPayer(typed, PayerList());
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.cleaned.text(F::LegalName), u"Orrindale Pty Ltd"_s);
    EXPECT_EQ(check.cleaned.text(F::Abn), u"51 824 753 556"_s);
    EXPECT_EQ(check.cleaned.text(F::State), u"OTH"_s);
    EXPECT_EQ(check.cleaned.text(F::Country), u"NEW ZEALAND"_s);
    EXPECT_EQ(check.cleaned.text(F::Email), u"pay@example.com"_s);
    EXPECT_EQ(check.cleaned.text(F::ContactPhone), u"0412 345 678"_s); // stored with its blanks
    // The first report date passes through cleaning unchanged.
    EXPECT_EQ(check.cleaned.firstReportDate(), typed.firstReportDate());
}

TEST(PayerSaveRules, AbnTypedWithBlanksKeysOnItsDigits)
{
    PayerEntry typed = PayerTestData::validEntry();
    typed.setText(F::Abn, u"51 824 753 556"_s);
    PayerList list;
    // AddPayer builds the key from the ABN's digits and the valid entry's branch 001, giving
    // 51824753556001, and stores the record's ABN without blanks.
    const PayerEntryCheck check = AddPayer(typed, list);
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.key, u"51824753556001"_s);
    ASSERT_NE(list.find(u"51824753556001"_s), nullptr);
    EXPECT_EQ(list.find(u"51824753556001"_s)->GetAbn(), u"51824753556"_s);
}

TEST(PayerSaveRules, AbnThatIsNotDigitsShowsTheFormatMessageFirst)
{
    PayerEntry typed = PayerTestData::validEntry();
    // The ABN has eleven characters, one of them a letter, so it fails on format rather than
    // length.
    typed.setText(F::Abn, u"5182475355X"_s);
    const PayerEntryCheck check = CheckNewPayer(typed, PayerList());
    EXPECT_EQ(check.marked, std::set<F>{F::Abn});
    EXPECT_EQ(check.messages, (QStringList{u"ABN must be 11 digits, no spaces."_s,
                                           PayerMessages::CorrectMarkedFields}));
    // The rule chooses each icon: the format note informs, the summary warns.
    EXPECT_EQ(check.messageIcons,
              (std::vector<MessageIcon>{MessageIcon::Information, MessageIcon::Exclamation}));
}

TEST(PayerSaveRules, WrongLengthAbnIsMarkedWithoutTheFormatMessage)
{
    PayerEntry typed = PayerTestData::validEntry();
    // The ABN has only eight digits once the blanks go, so it is marked with only the summary
    // shown, and its cleaned text loses the blanks without being regrouped.
    typed.setText(F::Abn, u"51 824 753"_s);
    const PayerEntryCheck check = CheckEditedPayer(typed);
    EXPECT_EQ(check.messages, QStringList{PayerMessages::CorrectMarkedFields});
    EXPECT_EQ(check.cleaned.text(F::Abn), u"51824753"_s);
}

TEST(PayerSaveRules, DuplicateKeyComesBeforeTheRemainingRules)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, PayerTestData::payer(u"Existing"_s));
    PayerEntry typed = PayerTestData::validEntry();
    typed.setText(F::Abn, u"51 824 753 556"_s);
    typed.setText(F::LegalName, u"Bad, name"_s); // checked before the key
    typed.setText(F::Address1, u""_s);           // checked after the key
    typed.setText(F::State, u"vic"_s);
    typed.setText(F::Email, u" not an email "_s);

    // The key 51824753556001 is already in the list, so checking stops there. Only the duplicate
    // message is shown, with no summary, and only the fields checked earlier, here the legal name,
    // are marked.
    const PayerEntryCheck check = CheckNewPayer(typed, list);
    EXPECT_EQ(check.verdict, PayerSaveVerdict::DuplicateKey);
    EXPECT_EQ(check.messages,
              QStringList{u"A Payer with this ABN/Branch combination already exists in the "
                          u"Payer List.\r\n\r\nYou should use or edit the existing Payer."_s});
    EXPECT_EQ(check.marked, std::set<F>{F::LegalName});
    EXPECT_EQ(check.messageIcons, std::vector<MessageIcon>{MessageIcon::Information});
    EXPECT_EQ(check.reasonFor(F::LegalName),
              u"Only letters, digits, blanks and the characters ( ) & / ' \" - # @ < > may be "
              u"used."_s);
    EXPECT_EQ(check.key, u"51824753556001"_s);
    // Written back so far: cleaned, the ABN grouped; the later rules' changes are not made.
    EXPECT_EQ(check.cleaned.text(F::Abn), u"51 824 753 556"_s);
    // The state is not upper-cased and the email keeps its inner blanks, because those rules come
    // after the key; only the outer blanks were trimmed.
    EXPECT_EQ(check.cleaned.text(F::State), u"vic"_s);
    EXPECT_EQ(check.cleaned.text(F::Email), u"not an email"_s);

    // A refused add must leave a copy of the list exactly as it was.
    PayerList unchanged = list;
    EXPECT_FALSE(AddPayer(typed, unchanged).accepted());
    EXPECT_TRUE(unchanged == list);
}

TEST(PayerSaveRules, SameAbnWithAnotherBranchIsNoDuplicate)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, PayerTestData::payer(u"Existing"_s));
    PayerEntry typed = PayerTestData::validEntry();
    // Branch 002 gives the key 51824753556002, which differs from the stored 51824753556001, so
    // the same ABN is not a duplicate.
    typed.setText(F::Branch, u"002"_s);
    EXPECT_TRUE(CheckNewPayer(typed, list).accepted());
}

TEST(PayerSaveRules, EditDoesNotRefuseItsOwnKey)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, PayerTestData::payer(u"Existing"_s));
    // The entry's key matches the record being edited, and that record must not count as a
    // duplicate of itself.
    EXPECT_TRUE(EditPayer(u"51824753556001"_s, PayerTestData::validEntry(), list).accepted());
}

TEST(PayerRecords, NewRecordHasEmptyReservedTextsAndTheAbnWithoutBlanks)
{
    PayerEntry typed = PayerTestData::validEntry();
    typed.setText(F::Abn, u"51 824 753 556"_s);
    PayerList list;
    ASSERT_TRUE(AddPayer(typed, list).accepted());
    const CPayers& record = *list.find(u"51824753556001"_s);
    EXPECT_EQ(record.GetAbn(), u"51824753556"_s);
    EXPECT_EQ(record.GetRef(), u"Own ref"_s);
    EXPECT_EQ(record.GetLegalName(), u"Orrindale Pty Ltd"_s);
    EXPECT_EQ(record.GetBranch(), u"001"_s);
    EXPECT_EQ(record.GetFirstReportDate(), 1609459200);
    for (const auto reserved :
         {CPayers::Field::Reserved5, CPayers::Field::Reserved6, CPayers::Field::Reserved7})
        EXPECT_TRUE(record.text(reserved).isEmpty());
}

TEST(PayerRecords, EditKeepsTheKeyAndReservedText5)
{
    PayerList list;
    CPayers existing = PayerTestData::payer(u"Existing"_s);
    existing.setText(CPayers::Field::Reserved5, u"five"_s);
    existing.setText(CPayers::Field::Reserved6, u"six"_s);
    existing.setText(CPayers::Field::Reserved7, u"seven"_s);
    list.insertOrReplace(u"51824753556001"_s, existing);

    // fromRecord shows a stored 11-digit ABN grouped with blanks.
    PayerEntry typed = PayerEntry::fromRecord(existing);
    EXPECT_EQ(typed.text(F::Abn), u"51 824 753 556"_s);
    typed.setText(F::Abn, u"53 004 085 616"_s);
    typed.setText(F::Branch, u"002"_s);
    // The edit changes the ABN and branch, but the record stays under its old key, so the list
    // still holds one entry.
    const PayerEntryCheck check = EditPayer(u"51824753556001"_s, typed, list);
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.key, u"51824753556001"_s);
    ASSERT_EQ(list.size(), 1);
    const CPayers& record = *list.find(u"51824753556001"_s);
    EXPECT_EQ(record.GetAbn(), u"53004085616"_s);
    EXPECT_EQ(record.GetBranch(), u"002"_s);
    // Of the reserved texts, only Reserved5 survives an edit; Reserved6 and Reserved7 are cleared.
    EXPECT_EQ(record.text(CPayers::Field::Reserved5), u"five"_s);
    EXPECT_TRUE(record.text(CPayers::Field::Reserved6).isEmpty());
    EXPECT_TRUE(record.text(CPayers::Field::Reserved7).isEmpty());
    // A fresh report does not use this key, so showing the edited record there leaves the report
    // unmodified.
    Report report;
    ShowEditedPayerInReport(check.key, record, report);
    EXPECT_FALSE(report.IsModified()); // not the report's payer
}

TEST(PayerRecords, RefusedEditChangesNothing)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, PayerTestData::payer(u"Existing"_s));
    const PayerList before = list;
    PayerEntry typed = PayerEntry::fromRecord(*list.find(u"51824753556001"_s));
    // An invalid email makes EditPayer refuse, and the list must still compare equal to the copy
    // taken before.
    typed.setText(F::Email, u"broken"_s);
    EXPECT_FALSE(EditPayer(u"51824753556001"_s, typed, list).accepted());
    EXPECT_TRUE(list == before);
}

TEST(PayerRecords, TheEditedReportsPayerIsShownInTheReport)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, PayerTestData::payer(u"Existing"_s));
    Report report;
    // The report uses the payer being edited, so it is the one that should follow the edit.
    report.SetPayerKey(u"51824753556001"_s);
    report.SetPayerAbn(PayerTestData::Abn);
    report.SetPayerName(u"Existing"_s);

    PayerEntry typed = PayerEntry::fromRecord(*list.find(u"51824753556001"_s));
    typed.setText(F::Abn, u"53004085616"_s);
    typed.setText(F::LegalName, u"Renamed Pty Ltd"_s);
    ASSERT_TRUE(EditPayer(u"51824753556001"_s, typed, list).accepted());
    // EditPayer alone touches only the list. The report changes only when ShowEditedPayerInReport
    // is called with the matching key, which copies the ABN and name, keeps the key and marks the
    // report modified.
    EXPECT_FALSE(report.IsModified()); // not before the list is saved
    ShowEditedPayerInReport(u"51824753556001"_s, *list.find(u"51824753556001"_s), report);
    EXPECT_EQ(report.GetPayerAbn(), u"53004085616"_s);
    EXPECT_EQ(report.GetPayerName(), u"Renamed Pty Ltd"_s);
    EXPECT_EQ(report.GetPayerKey(), u"51824753556001"_s);
    EXPECT_TRUE(report.IsModified());
}

TEST(PayerEntryOpening, NewPayerStartsOnBranch001AndTheGivenDate)
{
    const PayerEntry entry = PayerEntry::forNewPayer(1700000000);
    EXPECT_EQ(entry.text(F::Branch), u"001"_s);
    EXPECT_EQ(entry.firstReportDate(), 1700000000);
    EXPECT_TRUE(entry.text(F::LegalName).isEmpty());
}

TEST(PayerEntryOpening, StoredAbnOfOtherLengthIsShownAsStored)
{
    // A stored ABN that is not 11 digits is shown exactly as stored, without grouping.
    CPayers record = PayerTestData::payer(u"Odd"_s, u"1234"_s);
    EXPECT_EQ(PayerEntry::fromRecord(record).text(F::Abn), u"1234"_s);
    EXPECT_EQ(PayerEntry::fromRecord(record).text(F::Email), record.GetEmail());
}
