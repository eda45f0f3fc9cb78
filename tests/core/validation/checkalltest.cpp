/*
 * The reports are built from sample payees, and each check takes SampleNow() as the current time,
 * so date rules give fixed results. reportWith and mixedReport clear the modified flag, so each
 * IsModified assert sees only what the check did. The SavedThenChecked fixture stores payees
 * through SavePayee with the Save button before running Check All. The last test runs the same
 * large report with and without a progress callback and compares the two.
 */
#include "core/validation/checkall.h"

#include "core/model/reportfile.h"
#include "core/validation/payeesave.h"
#include "payeesamples.h"

#include <gtest/gtest.h>

// Check All over a whole report: the closing messages, what it writes back, the reasons it
// gives, and how it meets payees the dialog saved.

namespace {

// Payees are put in the order given; the check's own ordering is tested separately.
Report reportWith(std::initializer_list<CCards> payees)
{
    Report report;
    for (const CCards& payee : payees)
        report.PutPayee(payee);
    report.SetModified(false);
    return report;
}

// A function pointer, so the tests pass capture-free lambdas that edit one sample payee.
CCards changed(int id, void (*change)(CCards&))
{
    CCards payee = SamplePayee(id);
    change(payee);
    return payee;
}

TEST(CheckAll, NoPayeesToCheck)
{
    Report empty;
    // An empty report gives the no-payees message, a checked count of 0 and no modified flag.
    CheckAllResult result = CheckAllPayees(empty, SampleNow());
    EXPECT_EQ(result.message, u"There are no Payees to Check."_s);
    EXPECT_EQ(result.checkedCount, 0);
    EXPECT_FALSE(empty.IsModified());

    // Payees numbered 0 or below are never checked, so they count as none.
    Report zeroes = reportWith({SamplePayee(0), SamplePayee(-3)});
    result = CheckAllPayees(zeroes, SampleNow());
    EXPECT_EQ(result.message, u"There are no Payees to Check."_s);
    // Skipped ids come back in ascending order (-3 before 0) whatever their insertion order. Payee
    // 0 is left with Checked "No", and the report is not modified.
    EXPECT_EQ(result.skippedIds, (std::vector<int>{-3, 0}));
    EXPECT_EQ(zeroes.FindPayee(0)->GetChecked(), u"No"_s);
    EXPECT_FALSE(zeroes.IsModified());
}

TEST(CheckAll, ClosingMessages)
{
    Report good = reportWith({SamplePayee(1), SamplePayee(2)});
    // Both payees pass: the short closing message, two checked, no errors, and the report is
    // modified because the Checked column was written.
    CheckAllResult result = CheckAllPayees(good, SampleNow());
    EXPECT_EQ(result.message, u"Completed - there were no errors."_s);
    EXPECT_EQ(result.checkedCount, 2);
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_TRUE(good.IsModified());

    Report mixed = reportWith({SamplePayee(1), changed(2, [](CCards& p) { p.SetSurname({}); })});
    // A single error is enough for the longer message; the passing payee gets "Yes" and the
    // failing one "Error".
    result = CheckAllPayees(mixed, SampleNow());
    EXPECT_EQ(result.message,
              u"Completed - Errors were detected. \n\nPayee List has been sorted by the Checked "
              u"column to move all Payees that need to be Updated to the top of the List for "
              u"easy identification."_s);
    EXPECT_EQ(result.errorCount, 1);
    EXPECT_EQ(mixed.FindPayee(1)->GetChecked(), u"Yes"_s);
    EXPECT_EQ(mixed.FindPayee(2)->GetChecked(), u"Error"_s);
}

TEST(CheckAll, VisitsPayeesInAscendingIdOrder)
{
    // Inserted as 12, 3, 7; outcomes must come back sorted by ascending id.
    Report report = reportWith({SamplePayee(12), SamplePayee(3), SamplePayee(7)});
    const CheckAllResult result = CheckAllPayees(report, SampleNow());
    ASSERT_EQ(result.outcomes.size(), 3u);
    EXPECT_EQ(result.outcomes[0].payeeId, 3);
    EXPECT_EQ(result.outcomes[1].payeeId, 7);
    EXPECT_EQ(result.outcomes[2].payeeId, 12);
}

TEST(CheckAll, FirstFailingRuleDecides)
{
    Report report = reportWith({changed(1, [](CCards& p) {
        p.SetPostcode(u"0800"_s); // rule 33
        p.SetSurname({});         // rule 6 comes first
    })});
    const CheckAllResult result = CheckAllPayees(report, SampleNow());
    // Only the first failing rule is reported. The surname rule 6 comes before postcode rule 33,
    // so rule 6, its field and its reason are given.
    EXPECT_EQ(result.outcomes.front().rule, 6);
    EXPECT_EQ(result.outcomes.front().field, PayeeField::Surname);
    EXPECT_EQ(result.outcomes.front().reason, u"Surname is empty"_s);
}

TEST(CheckAll, ReasonsNameTheFieldAndValue)
{
    const auto reasonFor = [](void (*change)(CCards&)) {
        Report report = reportWith({changed(1, change)});
        return CheckAllPayees(report, SampleNow()).outcomes.front().reason;
    };
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetPostcode(u"0800"_s); }),
              u"Postcode 0800 is only valid in the Northern Territory"_s);
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetSurname(u"Smith & Jones"_s); }),
              u"Surname \"Smith & Jones\" contains \"&\""_s);
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetTfn(u"12345678"_s); }),
              u"TFN 12345678 has 8 digits; a TFN has 9"_s);
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetAddress1(u"12 High St."_s); }),
              u"Address Line 1 \"12 High St.\" contains \".\", which an address may not contain"_s);
    // The reason shows the whole date: day 16 with the sample's signed month and year falls after
    // SampleNow().
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetSignedDay(u"16"_s); }),
              u"Date Signed 16/06/2024 is in the future"_s);
    EXPECT_EQ(reasonFor([](CCards& p) {
                  p.SetState(u"OTH"_s);
                  p.SetPostcode(u"9999"_s);
                  p.SetCountry(u"AUST"_s);
              }),
              u"Country \"AUST\" is not an overseas country, but State is OTH"_s);
    // A warning that was not ignored says how to accept it.
    EXPECT_EQ(reasonFor([](CCards& p) { p.SetDobYear(u"1900"_s); }),
              u"Date of Birth year 1900 is 1900 or earlier (a warning: save the payee with "
              u"Ignore Warnings ticked to accept it)"_s);
}

TEST(CheckAll, ReasonsStayOutOfThePayeeAndTheFile)
{
    // The reason must live only in the outcome. The payee equals the sample except for its
    // postcode and Checked "Error", and the report file bytes do not contain the reason.
    Report report = reportWith({changed(1, [](CCards& p) { p.SetPostcode(u"0800"_s); })});
    const CheckAllResult result = CheckAllPayees(report, SampleNow());
    const QString reason = result.outcomes.front().reason;
    const CCards& payee = *report.FindPayee(1);
    for (int i = 0; i < CCards::TextCount; ++i)
        EXPECT_FALSE(payee.text(i).contains(u"Northern"_s)) << i;
    CCards expected = SamplePayee(1);
    expected.SetPostcode(u"0800"_s);
    expected.SetChecked(u"Error"_s);
    EXPECT_EQ(payee, expected);
    const QByteArray bytes = ReportFile::write(report);
    // The reason's UTF-16 code units as raw bytes, so the search would match the reason if the
    // file held it as UTF-16 text.
    const QByteArray utf16(reinterpret_cast<const char*>(reason.utf16()), reason.size() * 2);
    EXPECT_FALSE(bytes.contains(utf16));
}

TEST(CheckAll, WritesBackStateAndCountryEvenWhenThePayeeFails)
{
    // The state and country are written back upper-cased and trimmed even though the payee fails
    // at the surname. The date signed rules are never reached, so the empty day stays empty.
    Report report = reportWith({changed(1, [](CCards& p) {
        p.SetState(u" vic"_s);
        p.SetCountry(u"australia"_s);
        p.SetSurname({});
        p.SetSignedDay({});
        p.SetSignedMonth({});
        p.SetSignedYear({});
    })});
    (void)CheckAllPayees(report, SampleNow());
    const CCards& payee = *report.FindPayee(1);
    EXPECT_EQ(payee.GetState(), u"VIC"_s);
    EXPECT_EQ(payee.GetCountry(), u"AUSTRALIA"_s);
    // The check stopped at the surname, before the date signed rules.
    EXPECT_TRUE(payee.GetSignedDay().isEmpty());
    EXPECT_EQ(payee.GetChecked(), u"Error"_s);
}

TEST(CheckAll, WritesBackTheNormalisedDateSignedOnceItGetsThere)
{
    // Empty signed date parts become "00", "00" and "0000" once the check gets past the date
    // signed rules. Payroll number "E.1" makes it fail later, showing that the write-back does not
    // depend on passing.
    Report report = reportWith({changed(1, [](CCards& p) {
        p.SetSignedDay({});
        p.SetSignedMonth({});
        p.SetSignedYear({});
        p.SetPayrollNumber(u"E.1"_s); // fails after the date signed rules
    })});
    (void)CheckAllPayees(report, SampleNow());
    const CCards& payee = *report.FindPayee(1);
    EXPECT_EQ(payee.GetSignedDay(), u"00"_s);
    EXPECT_EQ(payee.GetSignedMonth(), u"00"_s);
    EXPECT_EQ(payee.GetSignedYear(), u"0000"_s);
    EXPECT_EQ(payee.GetChecked(), u"Error"_s);
}

TEST(CheckAll, PassingPayeeKeepsTheValuesThatWereChecked)
{
    // A passing payee has spaces removed from its TFN, postcode and email, and keeps those values.
    Report report = reportWith({changed(1, [](CCards& p) {
        p.SetTfn(u"123 456 782"_s);
        p.SetPostcode(u"30 00"_s);
        p.SetEmail(u"john @example.com"_s);
    })});
    (void)CheckAllPayees(report, SampleNow());
    const CCards& payee = *report.FindPayee(1);
    EXPECT_EQ(payee.GetChecked(), u"Yes"_s);
    EXPECT_EQ(payee.GetTfn(), u"123456782"_s);
    EXPECT_EQ(payee.GetPostcode(), u"3000"_s);
    EXPECT_EQ(payee.GetEmail(), u"john@example.com"_s);
}

TEST(CheckAll, FailingPayeeKeepsItsTfnAndLongChoicesStayAsTheyAre)
{
    Report report =
        reportWith({changed(1,
                            [](CCards& p) {
                                p.SetTfn(u"123 456 782"_s);
                                p.SetSurname({});
                            }),
                    changed(2, [](CCards& p) { p.SetTfn(u"I am not providing a TFN"_s); })});
    (void)CheckAllPayees(report, SampleNow());
    // The failing payee keeps its spaced TFN. Payee 2's long TFN choice text passes and stays as
    // typed.
    EXPECT_EQ(report.FindPayee(1)->GetTfn(), u"123 456 782"_s);
    EXPECT_EQ(report.FindPayee(2)->GetTfn(), u"I am not providing a TFN"_s);
    EXPECT_EQ(report.FindPayee(2)->GetChecked(), u"Yes"_s);
}

TEST(CheckAll, LeavesWarningCountAndFlagAlone)
{
    // The birth year 1850 passes here because warnings are ignored. Check All leaves the warning
    // count and the ignore flag as they were.
    Report report = reportWith({changed(1, [](CCards& p) {
        p.SetWarningCount(u"2"_s);
        p.SetWarningsIgnored(u"Yes"_s);
        p.SetDobYear(u"1850"_s);
    })});
    (void)CheckAllPayees(report, SampleNow());
    const CCards& payee = *report.FindPayee(1);
    EXPECT_EQ(payee.GetChecked(), u"Yes"_s);
    EXPECT_EQ(payee.GetWarningCount(), u"2"_s);
    EXPECT_EQ(payee.GetWarningsIgnored(), u"Yes"_s);
}

TEST(CheckAll, BirthYearZeroPassesOnlyWithWarningsIgnoredAndAFittingDay)
{
    // Year 0 with April: if warnings are not ignored, rule 27 fails. With warnings ignored, day 30
    // passes, while day 31 (past April's end) or 45 fails rule 28.
    const auto checked = [](const QString& day, const QString& ignored) {
        Report report = reportWith({changed(1, [](CCards& p) { p.SetDobYear(u"0"_s); })});
        report.FindPayee(1)->SetDobDay(day);
        report.FindPayee(1)->SetDobMonth(u"04"_s);
        report.FindPayee(1)->SetWarningsIgnored(ignored);
        return CheckAllPayees(report, SampleNow()).outcomes.front();
    };
    EXPECT_EQ(checked(u"30"_s, u"No"_s).rule, 27);
    EXPECT_TRUE(checked(u"30"_s, u"Yes"_s).passed);
    EXPECT_EQ(checked(u"31"_s, u"Yes"_s).rule, 28);
    EXPECT_EQ(checked(u"45"_s, u"Yes"_s).rule, 28);
}

TEST(CheckStoredPayee, ChecksOnePayee)
{
    Report report = reportWith({changed(4, [](CCards& p) { p.SetPostcode(u"0800"_s); })});
    // Checks only payee 4 and marks the report modified. Id 5 is not in the report, so its check
    // is not ok.
    const Result<PayeeCheckOutcome> outcome = CheckStoredPayee(report, 4, SampleNow());
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome->passed);
    EXPECT_EQ(outcome->rule, 33);
    EXPECT_EQ(report.FindPayee(4)->GetChecked(), u"Error"_s);
    EXPECT_TRUE(report.IsModified());
    EXPECT_FALSE(CheckStoredPayee(report, 5, SampleNow()).ok());
}

// The dialog and Check All on the same payee, where the two sides part ways.
class SavedThenChecked : public ::testing::Test {
protected:
    PayeeSaveOutcome save(PayeeEntry entry, bool ignoreWarnings)
    {
        entry.ignoreWarnings = ignoreWarnings;
        // Each save takes a new id from DefaultNewPayeeId, so payees in one test never overwrite
        // each other.
        return SavePayee(m_report, entry, NewPayee{DefaultNewPayeeId(m_report)}, SaveButton::Save,
                         SampleNow());
    }
    // Runs Check All over the whole report and returns one payee's Checked column.
    QString checkAll(int id)
    {
        (void)CheckAllPayees(m_report, SampleNow());
        return m_report.FindPayee(id)->GetChecked();
    }
    Report m_report;
};

// Surname "X" saves with one warning accepted. Check All passes it only while WarningsIgnored is
// "Yes"; setting it to "No" turns the result into "Error".
TEST_F(SavedThenChecked, IgnoredWarningPassesCheckAllOnlyWithItsFlag)
{
    PayeeEntry entry = PayeeEntryFromRecord(SamplePayee());
    entry.surname = u"X"_s;
    const PayeeSaveOutcome saved = save(entry, true);
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(m_report.FindPayee(saved.payeeId)->GetWarningCount(), u"1"_s);
    EXPECT_EQ(checkAll(saved.payeeId), u"Yes"_s);
    m_report.FindPayee(saved.payeeId)->SetWarningsIgnored(u"No"_s);
    EXPECT_EQ(checkAll(saved.payeeId), u"Error"_s);
}

// The dialog stores a surname with "&", but Check All refuses it even with warnings ignored.
TEST_F(SavedThenChecked, AmpersandInSurnameSavesButAlwaysFailsCheckAll)
{
    PayeeEntry entry = PayeeEntryFromRecord(SamplePayee());
    entry.surname = u"Smith & Jones"_s;
    const PayeeSaveOutcome saved = save(entry, true);
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(checkAll(saved.payeeId), u"Error"_s);
}

// The dialog accepts State OTH with Country "AUST", but Check All refuses that country for an
// overseas state.
TEST_F(SavedThenChecked, OverseasAustSavesButFailsCheckAll)
{
    PayeeEntry entry = PayeeEntryFromRecord(SamplePayee());
    entry.state = u"OTH"_s;
    entry.postcode = u"9999"_s;
    entry.country = u"AUST"_s;
    const PayeeSaveOutcome saved = save(entry, false);
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(checkAll(saved.payeeId), u"Error"_s);
}

// The dialog accepts an NT postcode with the sample's state, but Check All fails it on rule 33.
TEST_F(SavedThenChecked, NorthernTerritoryPostcodeInVictoriaSavesButFailsCheckAll)
{
    PayeeEntry entry = PayeeEntryFromRecord(SamplePayee());
    entry.postcode = u"0800"_s;
    const PayeeSaveOutcome saved = save(entry, false);
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(checkAll(saved.payeeId), u"Error"_s);
}

// Put straight into the report without the dialog, as an import would. An eight-digit TFN fails
// even with warnings ignored.
TEST_F(SavedThenChecked, ImportedEightDigitTfnFailsEvenWithWarningsIgnored)
{
    CCards imported = SamplePayee(1);
    imported.SetTfn(u"12345678"_s);
    imported.SetWarningsIgnored(u"Yes"_s);
    m_report.PutPayee(imported);
    EXPECT_EQ(checkAll(1), u"Error"_s);
}

// Payees that Check All changes in different ways: passes, errors, lower-case states written
// back upper-cased, spaced TFNs written back without spaces.
Report mixedReport(int count)
{
    // Multiples of 3 lose their surname, multiples of 5 get " nsw" and multiples of 7 get a spaced
    // TFN. Ids such as 15 and 21 mix a failure with a write-back.
    Report report;
    for (int id = 1; id <= count; ++id) {
        CCards payee = SamplePayee(id);
        if (id % 3 == 0)
            payee.SetSurname({});
        if (id % 5 == 0)
            payee.SetState(u" nsw"_s);
        if (id % 7 == 0)
            payee.SetTfn(u"123 456 782"_s);
        report.PutPayee(payee);
    }
    report.SetModified(false);
    return report;
}

// Progress comes at the start and after 1024 and 2048 payees; a cancel at any of them puts every
// payee back, and a run that goes on checks as one without progress.
TEST(CheckAll, CancelPutsEveryPayeeBackAndProgressChangesNothingElse)
{
    const Report original = mixedReport(2500);
    Report unwatched = original;
    // The run without a callback gives the expected result: payee 5's state is upper-cased and
    // payee 7's TFN has its spaces removed.
    const CheckAllResult expected = CheckAllPayees(unwatched, SampleNow());
    EXPECT_EQ(unwatched.FindPayee(5)->GetState(), u"NSW"_s);
    EXPECT_EQ(unwatched.FindPayee(7)->GetTfn(), u"123456782"_s);
    const struct {
        qint64 cancelAt;
        int reports;
    } cases[] = {{0, 1}, {1024, 2}, {2048, 3}, {2500, 3}};
    for (const auto& c : cases) {
        Report report = original;
        int reports = 0;
        const CheckAllResult result =
            CheckAllPayees(report, SampleNow(), [&](qint64 done, qint64 total) {
                EXPECT_EQ(total, 2500);
                ++reports;
                return done < c.cancelAt;
            });
        const bool cancelled = c.cancelAt < 2500;
        EXPECT_EQ(reports, c.reports) << c.cancelAt;
        EXPECT_EQ(result.cancelled, cancelled) << c.cancelAt;
        // A cancelled run leaves the report equal to the original, not modified, with no errors
        // and an empty message. A completed run matches the run without a callback.
        EXPECT_TRUE(report == (cancelled ? original : unwatched)) << c.cancelAt;
        EXPECT_EQ(report.IsModified(), unwatched.IsModified() && !cancelled) << c.cancelAt;
        EXPECT_EQ(result.errorCount, cancelled ? 0 : expected.errorCount);
        EXPECT_EQ(result.message, cancelled ? QString() : expected.message);
    }
}

} // namespace
