/*
 * Exercises the dialog side beyond single rules. CheckPayeeOnScreen's counts and markers are
 * checked when several rules fire together. SavePayee's decision, messages and icons are checked
 * along with what it writes into the Report. TFN text normalisation, new payee ID checks and
 * defaults, and the conversion between stored CCards records and PayeeEntry dialog entries are
 * also covered. Most tests start from sampleEntry, change a few fields and check one call; the
 * save tests also check the report's payee count, modified flag and highest ID afterwards.
 */
#include "core/validation/screencheck.h"

#include "core/validation/fieldchecks.h"
#include "core/validation/payeesave.h"
#include "core/validation/tfncodes.h"
#include "payeesamples.h"

#include <gtest/gtest.h>
#include <set>

// The dialog side: warnings counted per group, warnings withdrawn by the errors that make them
// pointless, the Save/PDF decision with "Ignore Warnings", and what gets stored.

namespace {

using P = PayeeField;

// The dialog entry for the sample payee, which raises no finding or marker (see
// SamplePayeePassesBothSides).
PayeeEntry sampleEntry()
{
    return PayeeEntryFromRecord(SamplePayee());
}

// Counts the findings for one rule number, so a test can prove that a withdrawn warning left no
// finding behind.
int findingsFor(const ScreenCheck& check, int rule)
{
    int count = 0;
    for (const PayeeFinding& finding : check.findings)
        count += finding.rule == rule ? 1 : 0;
    return count;
}

// The warning count counts groups, not findings: TFN, surname and first name each fire two rules,
// so there are more than 7 findings, yet only 7 groups are counted. The checkbox marker comes on
// top of the seven field markers.
TEST(ScreenCheck, CountsAtMostOneWarningPerGroup)
{
    PayeeEntry entry = sampleEntry();
    entry.tfn.clear();            // TFN: rules 1 and 4
    entry.surname = u"&"_s;       // Surname: one character and "&"
    entry.firstName = u"&"_s;     // First Given Name: one character and "&"
    entry.prevSurname = u"J"_s;   // previous Surname: one character
    entry.prevFirstName = u"A"_s; // previous First Given Name: one character
    // A Yes answer keeps the previous-name warnings; a No answer turns them into errors (see
    // NameChangedNoWithdrawsPreviousNameWarnings).
    entry.nameChanged = YesNo::Yes;
    entry.dobYear = u"1900"_s;                                  // Date of Birth year
    entry.residency = u"A foreign resident for tax purposes"_s; // claiming the threshold
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.errorCount, 0);
    EXPECT_EQ(check.warningCount, 7);
    EXPECT_GT(check.findings.size(), 7u);
    EXPECT_TRUE(check.blocked);
    EXPECT_TRUE(check.showIgnoreWarnings);
    for (PayeeField field : {P::Tfn, P::Surname, P::FirstName, P::PrevSurname, P::PrevFirstName,
                             P::DateOfBirth, P::TaxFreeThreshold, P::IgnoreWarnings})
        EXPECT_EQ(check.markers.kind(field), MarkerKind::Warning)
            << PayeeFieldName(field).toStdString();

    // With warnings ignored the same entry saves, and the record keeps the group count "7".
    entry.ignoreWarnings = true;
    Report report;
    const PayeeSaveOutcome saved =
        SavePayee(report, entry, NewPayee{u"1"_s}, SaveButton::Save, SampleNow());
    ASSERT_TRUE(saved.stored) << saved.message.toStdString();
    EXPECT_EQ(report.FindPayee(1)->GetWarningCount(), u"7"_s);
    EXPECT_EQ(report.FindPayee(1)->GetWarningsIgnored(), u"Yes"_s);
}

// One field can hold both an error and a warning marker; kind() reports Error, and each counter
// still goes up by one.
TEST(ScreenCheck, ErrorAndWarningMarkersOnOneField)
{
    PayeeEntry entry = sampleEntry();
    entry.surname = u"#"_s; // not a name character, and only one character
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_TRUE(check.markers.hasError(P::Surname));
    EXPECT_TRUE(check.markers.hasWarning(P::Surname));
    EXPECT_EQ(check.markers.kind(P::Surname), MarkerKind::Error);
    EXPECT_EQ(check.errorCount, 1);
    EXPECT_EQ(check.warningCount, 1);
}

// The rule 14 error on SecondName withdraws the rule 10 empty-first-name warning. That leaves no
// warning count and no checkbox, but the error still blocks.
TEST(ScreenCheck, SecondNameWithoutFirstWithdrawsTheFirstNameWarning)
{
    PayeeEntry entry = sampleEntry();
    entry.firstName.clear();
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.markers.kind(P::SecondName), MarkerKind::Error);
    EXPECT_EQ(check.markers.kind(P::FirstName), MarkerKind::None);
    EXPECT_EQ(check.warningCount, 0);
    EXPECT_EQ(findingsFor(check, 10), 0);
    EXPECT_FALSE(check.showIgnoreWarnings);
    EXPECT_TRUE(check.blocked);
}

// Answering No while previous names are filled makes those fields errors, replacing their
// one-letter and missing-first-name warnings. PrevFirstName stays unmarked because it is empty.
TEST(ScreenCheck, NameChangedNoWithdrawsPreviousNameWarnings)
{
    PayeeEntry entry = sampleEntry();
    entry.nameChanged = YesNo::No;
    entry.prevSurname = u"J"_s;      // one character: a warning, until the answer contradicts it
    entry.prevSecondName = u"Lee"_s; // no previous first name: another warning
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.warningCount, 0);
    EXPECT_EQ(check.markers.kind(P::NameChanged), MarkerKind::Error);
    EXPECT_EQ(check.markers.kind(P::PrevSurname), MarkerKind::Error);
    EXPECT_FALSE(check.markers.hasWarning(P::PrevSurname));
    EXPECT_EQ(check.markers.kind(P::PrevSecondName), MarkerKind::Error);
    EXPECT_EQ(check.markers.kind(P::PrevFirstName), MarkerKind::None);
    EXPECT_FALSE(check.showIgnoreWarnings);
}

// An unanswered change is an error, but it does not contradict the previous names, so their
// warnings stay and are counted.
TEST(ScreenCheck, NameChangedUnansweredKeepsPreviousNameWarnings)
{
    PayeeEntry entry = sampleEntry();
    entry.nameChanged = YesNo::None;
    entry.prevSurname = u"J"_s;
    entry.prevFirstName = u"Ann"_s;
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.markers.kind(P::NameChanged), MarkerKind::Error);
    EXPECT_EQ(check.markers.kind(P::PrevSurname), MarkerKind::Warning);
    EXPECT_EQ(check.warningCount, 1);
}

// An impossible day and month is an error that replaces the 1900 year warning on the same field.
TEST(ScreenCheck, ImpossibleBirthDateWithdrawsTheYearWarning)
{
    PayeeEntry entry = sampleEntry();
    entry.dobDay = u"31"_s;
    entry.dobMonth = u"04"_s;
    entry.dobYear = u"1900"_s;
    ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.markers.kind(P::DateOfBirth), MarkerKind::Error);
    EXPECT_FALSE(check.markers.hasWarning(P::DateOfBirth));
    EXPECT_EQ(check.warningCount, 0);

    entry.dobYear = u"0"_s; // the year an import may leave: only the pairing is checked
    check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.markers.kind(P::DateOfBirth), MarkerKind::Error);
    EXPECT_EQ(check.warningCount, 0);

    // 30 April is a real date, so only the year 0 warning remains and no error is counted.
    entry.dobDay = u"30"_s;
    check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.markers.kind(P::DateOfBirth), MarkerKind::Warning);
    EXPECT_EQ(check.errorCount, 0);
}

// A warning and an error together: ignoring warnings hides the checkbox prompt, but the error
// still blocks and the warning marker stays visible.
TEST(ScreenCheck, ErrorsBlockEvenWithWarningsIgnored)
{
    PayeeEntry entry = sampleEntry();
    entry.surname = u"X"_s;   // warning
    entry.email = u"john@"_s; // error
    entry.ignoreWarnings = false;
    ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_TRUE(check.blocked);
    EXPECT_TRUE(check.showIgnoreWarnings);

    entry.ignoreWarnings = true;
    check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_TRUE(check.blocked);
    EXPECT_FALSE(check.showIgnoreWarnings);
    EXPECT_FALSE(check.markers.hasWarning(P::IgnoreWarnings));
    EXPECT_TRUE(check.markers.hasWarning(P::Surname)); // still shown, just not blocking
}

// The first save is refused with a message naming the pressed button and an exclamation icon.
// Nothing is stored and the report stays unmodified. Saving again with warnings ignored stores the
// payee with its warning count and the ignored flag.
TEST(ScreenCheck, OneWarningThenIgnoredIsStored)
{
    Report report;
    PayeeEntry entry = sampleEntry();
    entry.dobYear = u"2009"_s;
    PayeeSaveOutcome first =
        SavePayee(report, entry, NewPayee{u"1"_s}, SaveButton::Save, SampleNow());
    EXPECT_FALSE(first.stored);
    EXPECT_EQ(first.message, u"Please correct all highlighted entries and press Save again."_s);
    EXPECT_EQ(first.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(first.check.showIgnoreWarnings);
    EXPECT_TRUE(first.check.markers.hasWarning(P::IgnoreWarnings));
    EXPECT_EQ(report.PayeeCount(), 0);
    EXPECT_FALSE(report.IsModified());

    PayeeSaveOutcome pdf = SavePayee(report, entry, NewPayee{u"1"_s}, SaveButton::Pdf, SampleNow());
    EXPECT_EQ(pdf.message, u"Please correct all highlighted entries and press PDF again."_s);

    entry.ignoreWarnings = true;
    const PayeeSaveOutcome second =
        SavePayee(report, entry, NewPayee{u"1"_s}, SaveButton::Save, SampleNow());
    ASSERT_TRUE(second.stored);
    EXPECT_TRUE(second.message.isEmpty());
    const CCards* stored = report.FindPayee(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetChecked(), u"Yes"_s);
    EXPECT_EQ(stored->GetWarningCount(), u"1"_s);
    EXPECT_EQ(stored->GetWarningsIgnored(), u"Yes"_s);
    EXPECT_TRUE(report.IsModified());
    EXPECT_EQ(report.GetPayeesChanged(), 1);
    EXPECT_TRUE(ShowIgnoreWarningsAtOpen(*stored));
}

// An eight-digit TFN is only a warning on screen. Once ignored, it is stored as the same code that
// the normalisation table gives every unrecognised input.
TEST(ScreenCheck, EightDigitTfnIsAWarningAndStoredAsInvalid)
{
    Report report;
    PayeeEntry entry = sampleEntry();
    entry.tfn = u"12345678"_s;
    entry.ignoreWarnings = true;
    const PayeeSaveOutcome saved =
        SavePayee(report, entry, NewPayee{u"5"_s}, SaveButton::Save, SampleNow());
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(saved.check.markers.kind(P::Tfn), MarkerKind::Warning);
    EXPECT_EQ(report.FindPayee(5)->GetTfn(), u"987654321"_s);
}

// UTF-16 literals, turned into QString with fromUtf16 in the test body.
struct TfnCase {
    const char16_t* typed;
    const char16_t* stored;
};

class TfnNormalisation : public ::testing::TestWithParam<TfnCase> {};

// The typed text goes through CleanText and then Normalise. For example, " 123456782 " becomes
// "123456782".
TEST_P(TfnNormalisation, StoresTheCode)
{
    const QString typed = QString::fromUtf16(GetParam().typed);
    EXPECT_EQ(TfnCodes::Normalise(CleanText(typed)), QString::fromUtf16(GetParam().stored))
        << typed.toStdString();
}

// Blank, placeholder and "not provided" texts become 000000000, and valid numbers lose their
// spaces. Bad check digits, wrong lengths and unknown sentences become 987654321. Some declaration
// sentences map to the codes listed beside them, and 111111111 and 444444444 are kept as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, TfnNormalisation,
    ::testing::Values(
        TfnCase{u"", u"000000000"}, TfnCase{u" ", u"000000000"}, TfnCase{u"Choose", u"000000000"},
        TfnCase{u"(enter TFN here)", u"000000000"}, TfnCase{u"123 456 782", u"123456782"},
        TfnCase{u" 123456782 ", u"123456782"}, TfnCase{u"123456783", u"987654321"},
        TfnCase{u"12345678", u"987654321"}, TfnCase{u"12345678A", u"987654321"},
        TfnCase{u"111111111", u"111111111"}, TfnCase{u"444444444", u"444444444"},
        TfnCase{u"I am not providing a TFN", u"000000000"},
        TfnCase{u"I have made a separate application/enquiry to the ATO for a new or existing "
                u"TFN",
                u"111111111"},
        TfnCase{u"I am claiming an exemption because I am under 18 years of age and do not earn "
                u"enough to pay tax",
                u"333333333"},
        TfnCase{u"I am claiming an exemption because I am in receipt of a pension, benefit or "
                u"allowance",
                u"444444444"},
        TfnCase{u"Payee has not provided a TFN", u"000000000"},
        TfnCase{u"I am claiming something else entirely", u"987654321"},
        TfnCase{u"No TFN was given to us", u"987654321"}));

// There are six items, and the first is a single space, which is a TFN warning. Every other item
// must pass unblocked and normalise to a substitute code other than Invalid.
TEST(TfnCombo, EveryItemIsAcceptedAndStoredAsACode)
{
    const QStringList& items = TfnCodes::ComboItems();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.front(), u" "_s);
    for (qsizetype i = 1; i < items.size(); ++i) {
        PayeeEntry entry = sampleEntry();
        entry.tfn = items[i];
        const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
        EXPECT_FALSE(check.blocked) << items[i].toStdString();
        EXPECT_TRUE(TfnCodes::IsSubstitute(TfnCodes::Normalise(items[i])));
        EXPECT_NE(TfnCodes::Normalise(items[i]), TfnCodes::Invalid);
    }
    PayeeEntry blank = sampleEntry();
    blank.tfn = items.front();
    EXPECT_EQ(CheckPayeeOnScreen(blank, SampleNow()).markers.kind(P::Tfn), MarkerKind::Warning);
}

// Messages are checked in this order of cases: empty or blank, ten or more digits, not a positive
// integer (zero, sign, letter, inner space), then an ID already used. Surrounding spaces are
// trimmed, so " 42 " gives 42.
TEST(PayeeId, NewPayeeMessages)
{
    Report report;
    report.PutPayee(SamplePayee(7));
    report.SetHighestPayeeId(7);
    // Returns an empty string on success, so a message can be compared directly with its expected
    // text.
    const auto message = [&report](const QString& text) {
        const Result<int> id = CheckNewPayeeId(text, report);
        return id ? QString() : id.message();
    };
    EXPECT_EQ(message({}), u"You must provide a unique ID number."_s);
    EXPECT_EQ(message(u"   "_s), u"You must provide a unique ID number."_s);
    EXPECT_EQ(message(u"1234567890"_s), u"The unique ID number must be less than 10 digits."_s);
    const QString notPositive =
        u"Unique ID number must be a valid positive integer, max 9 digits."_s;
    EXPECT_EQ(message(u"0"_s), notPositive);
    EXPECT_EQ(message(u"-5"_s), notPositive);
    EXPECT_EQ(message(u"12a"_s), notPositive);
    EXPECT_EQ(message(u"1 2"_s), notPositive);
    EXPECT_EQ(message(u"7"_s), u"This Unique ID already exists - please choose another."_s);
    EXPECT_EQ(*CheckNewPayeeId(u" 42 "_s, report), 42);
    EXPECT_EQ(*CheckNewPayeeId(u"123456789"_s, report), 123456789);
    // 99999 is an ID like any other, although TextToInt cannot tell it from a non-number.
    EXPECT_EQ(*CheckNewPayeeId(u"99999"_s, report), 99999);
}

// Empty and too-long IDs come with an Information icon and a non-number with none. No failed save
// adds a payee.
TEST(PayeeId, MessagesComeWithTheirIcons)
{
    Report report;
    const auto save = [&report](const QString& id) {
        return SavePayee(report, sampleEntry(), NewPayee{id}, SaveButton::Save, SampleNow());
    };
    EXPECT_EQ(save({}).icon, MessageIcon::Information);
    EXPECT_EQ(save(u"1234567890"_s).icon, MessageIcon::Information);
    EXPECT_EQ(save(u"12a"_s).icon, MessageIcon::None);
    EXPECT_FALSE(save(u"12a"_s).stored);
    EXPECT_EQ(report.PayeeCount(), 0);
}

// The default is the highest issued ID plus one. A lower manual ID does not change it, and
// removing the payee with the highest ID does not lower it, so 41 is offered after 40 is removed.
TEST(PayeeId, DefaultIdFollowsTheHighestIssued)
{
    Report report;
    EXPECT_EQ(DefaultNewPayeeId(report), u"1"_s);
    const auto save = [&report](const QString& id) {
        return SavePayee(report, sampleEntry(), NewPayee{id}, SaveButton::Save, SampleNow());
    };
    ASSERT_TRUE(save(DefaultNewPayeeId(report)).stored);
    EXPECT_EQ(DefaultNewPayeeId(report), u"2"_s);
    ASSERT_TRUE(save(u"40"_s).stored);
    EXPECT_EQ(report.GetHighestPayeeId(), 40);
    ASSERT_TRUE(save(u"12"_s).stored); // a lower manual ID leaves the highest alone
    EXPECT_EQ(DefaultNewPayeeId(report), u"41"_s);
    report.RemovePayee(40);
    EXPECT_EQ(DefaultNewPayeeId(report), u"41"_s);
    EXPECT_EQ(save(u"12"_s).message, u"This Unique ID already exists - please choose another."_s);
}

// Editing keeps ID 9 and tidies the text: the surname's spaces are collapsed, the state is
// upper-cased and the postcode's space is removed. The checked status and warning fields are
// rewritten, the legacy answers and financial supplement are cleared, and the highest ID and payee
// count are unchanged.
TEST(PayeeSave, EditOverwritesThePayeeAndClearsLegacyAnswers)
{
    Report report;
    CCards old = SamplePayee(9);
    old.SetLegacyAnswer1(u"1"_s);
    old.SetFinancialSupplement(u"0"_s);
    old.SetChecked(u"Error"_s);
    report.PutPayee(old);
    report.SetHighestPayeeId(20);
    PayeeEntry entry = PayeeEntryFromRecord(old);
    entry.surname = u"  Van   Dyke "_s;
    entry.state = u"vic"_s;
    entry.postcode = u"30 00"_s;
    const PayeeSaveOutcome saved =
        SavePayee(report, entry, ExistingPayee{9}, SaveButton::Save, SampleNow());
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(saved.payeeId, 9);
    const CCards& stored = *report.FindPayee(9);
    EXPECT_EQ(stored.GetSurname(), u"Van Dyke"_s);
    EXPECT_EQ(stored.GetState(), u"VIC"_s);
    EXPECT_EQ(stored.GetPostcode(), u"3000"_s);
    EXPECT_EQ(stored.GetChecked(), u"Yes"_s);
    EXPECT_EQ(stored.GetWarningCount(), u"0"_s);
    EXPECT_EQ(stored.GetWarningsIgnored(), u"No"_s);
    EXPECT_TRUE(stored.GetLegacyAnswer1().isEmpty());
    EXPECT_TRUE(stored.GetFinancialSupplement().isEmpty());
    EXPECT_EQ(report.GetHighestPayeeId(), 20);
    EXPECT_EQ(report.PayeeCount(), 1);
}

// Shows what BuildPayeeRecord writes: spaces removed from the TFN and email, an empty signed date
// as zeros, the other title trimmed, and the yes/no answers and signature flag as "0" or "1".
TEST(PayeeSave, RecordCarriesWhatWasChecked)
{
    PayeeEntry entry = sampleEntry();
    entry.tfn = u" 123 456 782 "_s;
    entry.email = u"john @example.com"_s;
    entry.signedDay.clear();
    entry.signedMonth.clear();
    entry.signedYear.clear();
    entry.titleChoice = TitleChoice::Other;
    entry.otherTitle = u" Dr "_s;
    entry.signaturePresent = false;
    entry.taxFreeThreshold = YesNo::No;
    entry.helpDebt = YesNo::Yes;
    const CCards record = BuildPayeeRecord(entry, 3, 0);
    EXPECT_EQ(record.GetPayeeId(), 3);
    EXPECT_EQ(record.GetTfn(), u"123456782"_s);
    EXPECT_EQ(record.GetEmail(), u"john@example.com"_s);
    EXPECT_EQ(record.GetSignedDay(), u"00"_s);
    EXPECT_EQ(record.GetSignedMonth(), u"00"_s);
    EXPECT_EQ(record.GetSignedYear(), u"0000"_s);
    EXPECT_EQ(record.GetTitle(), u"Dr"_s);
    EXPECT_EQ(record.GetSignaturePresent(), u"0"_s);
    EXPECT_EQ(record.GetTaxFreeThreshold(), u"0"_s);
    EXPECT_EQ(record.GetHelpDebt(), u"1"_s);
    EXPECT_EQ(record.GetNameChanged(), u"0"_s);
}

// A stored empty title opens as Other with empty text, and an unreadable name-changed value opens
// as unanswered. "Yes" in warnings-ignored opens the checkbox ticked.
TEST(PayeeEntry, OpensAStoredPayee)
{
    CCards payee = SamplePayee();
    payee.SetTitle({});
    payee.SetNameChanged(u"x"_s);
    payee.SetWarningsIgnored(u"Yes"_s);
    PayeeEntry entry = PayeeEntryFromRecord(payee);
    EXPECT_EQ(entry.titleChoice, TitleChoice::Other);
    EXPECT_TRUE(entry.otherTitle.isEmpty());
    EXPECT_EQ(entry.nameChanged, YesNo::None);
    EXPECT_EQ(entry.taxFreeThreshold, YesNo::Yes);
    EXPECT_EQ(entry.helpDebt, YesNo::No);
    EXPECT_TRUE(entry.signaturePresent);
    EXPECT_TRUE(entry.ignoreWarnings);

    // A title matching a choice selects it, and any other title falls to Other with its text kept.
    // EntryTitle returns the text in both cases.
    payee.SetTitle(u"Miss"_s);
    entry = PayeeEntryFromRecord(payee);
    EXPECT_EQ(entry.titleChoice, TitleChoice::Miss);
    EXPECT_EQ(EntryTitle(entry), u"Miss"_s);
    payee.SetTitle(u"Mx"_s);
    entry = PayeeEntryFromRecord(payee);
    EXPECT_EQ(entry.titleChoice, TitleChoice::Other);
    EXPECT_EQ(EntryTitle(entry), u"Mx"_s);
}

TEST(PayeeEntry, EveryFieldOnTheDialogMakesTheRoundTrip)
{
    using F = CCards::Field;
    // Not on the dialog: a record made from the entry leaves them empty.
    const std::set<F> notShown = {F::Spare1,        F::LegacyAnswer1,       F::LegacyAnswer2,
                                  F::LegacyAnswer3, F::FinancialSupplement, F::Checked,
                                  F::WarningCount};
    // Every text field gets distinct text, so a field copied into the wrong place shows up in the
    // comparison.
    CCards payee(5);
    for (int i = 0; i < CCards::TextCount; ++i)
        payee.setText(i, u"text %1"_s.arg(i));
    // The fields with a shape of their own hold what that shape can show.
    payee.SetNameChanged(u"1"_s);
    payee.SetTaxFreeThreshold(u"0"_s);
    payee.SetHelpDebt(u"1"_s);
    payee.SetSignaturePresent(u"1"_s);
    payee.SetWarningsIgnored(u"Yes"_s);
    const CCards back = EntryAsRecord(PayeeEntryFromRecord(payee), 5);
    for (int i = 0; i < CCards::TextCount; ++i) {
        // Fields not shown on the dialog come back empty; every other field must come back
        // unchanged.
        const QString expected = notShown.count(F(i)) ? QString() : payee.text(i).toString();
        EXPECT_EQ(back.text(i), expected) << "field " << i;
    }
}

// A choice sentence is saved as its code, so reopening the payee shows the code rather than the
// sentence.
TEST(PayeeEntry, ChoiceTextsOpenWithTheirCode)
{
    Report report;
    PayeeEntry entry = sampleEntry();
    entry.tfn = u"I am not providing a TFN"_s;
    ASSERT_TRUE(SavePayee(report, entry, NewPayee{u"1"_s}, SaveButton::Save, SampleNow()).stored);
    EXPECT_EQ(PayeeEntryFromRecord(*report.FindPayee(1)).tfn, u"000000000"_s);
}

} // namespace
