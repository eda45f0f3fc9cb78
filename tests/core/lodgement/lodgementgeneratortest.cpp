/*
 * Tests that LodgementGenerator turns a Report into one string of fixed 996-character records with
 * no separators. The order is three IDENTREGISTER records, IDENTITY, SOFTWARE, one DATA record per
 * payee and FILE-TOTAL. The tests also cover the size check and count message the generator
 * derives from the character count, the UTF-8 bytes written, and the order of refusal checks. They
 * check the fixed generation-time format and that equal input gives identical bytes. Each test
 * builds a report from LodgementTestData, optionally alters it, and generates with one fixed time
 * so results are comparable.
 */
#include "core/lodgement/lodgementgenerator.h"

#include "core/lodgement/lodgementmessages.h"
#include "lodgementtestdata.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using LodgementTestData::positions;

namespace {

// A fixed generation time keeps every generated file and its generatedAt text reproducible across
// runs.
const QDateTime GenerationTime(QDate(2021, 1, 15), QTime(9, 5));

// Generates with the fixed time and reports the failure message in the test output. Otherwise
// value() would be reached on a failed result with no hint why.
LodgementFile generated(const Report& report)
{
    auto result = LodgementGenerator::generate(report, GenerationTime);
    // message() is only read when the result failed, so a successful result never has its message
    // asked for.
    EXPECT_TRUE(result.ok()) << (result.ok() ? std::string() : result.message().toStdString());
    return std::move(result).value();
}

// Returns the record at a zero-based index by slicing the joined character text at 996-character
// boundaries. Index 5 covers characters 4980 to 5975.
QString recordNumber(const LodgementFile& file, int index)
{
    return file.records().mid(qsizetype(index) * 996, 996);
}

TEST(LodgementGenerator, ReportWithoutPayeesGivesSixRecords)
{
    const LodgementFile file = generated(LodgementTestData::report());
    // Six fixed records of 996 characters give 6 × 996 = 5976, and plain ASCII makes the byte
    // count equal.
    EXPECT_EQ(file.characterCount(), 5976);
    EXPECT_EQ(file.bytes().size(), 5976);
    EXPECT_FALSE(file.hasSizeProblem());
    EXPECT_TRUE(file.sizeWarning().isEmpty());
    // Positions are 1-based and inclusive. 1–21 holds "996", "FILE-TOTAL" and an eight-digit count
    // that includes the six fixed records themselves.
    EXPECT_EQ(positions(recordNumber(file, 5), 1, 21), u"996FILE-TOTAL00000006"_s);
}

TEST(LodgementGenerator, JoinsTheRecordsInOrderWithPayeesByAscendingId)
{
    Report report = LodgementTestData::report({12, 3, 7});
    const LodgementFile file = generated(report);
    // Three payees plus six fixed records give 9 × 996 = 8964.
    EXPECT_EQ(file.characterCount(), 8964);
    EXPECT_EQ(file.payeeCount(), 3);
    const QStringList identifiers = {
        u"996IDENTREGISTER1"_s, u"996IDENTREGISTER2"_s, u"996IDENTREGISTER3"_s,
        u"996IDENTITY"_s,       u"996SOFTWARE"_s,       u"996DATA"_s,
        u"996DATA"_s,           u"996DATA"_s,           u"996FILE-TOTAL00000009"_s};
    // Only each record's prefix is compared: the three DATA records share one identifier, and
    // FILE-TOTAL also carries its count of 9.
    for (int i = 0; i < identifiers.size(); ++i)
        EXPECT_TRUE(recordNumber(file, i).startsWith(identifiers[i])) << i;
    // The report was built with ids 12, 3, 7, yet the DATA records come out in ascending id order.
    // Columns 275–295 hold the payroll number.
    EXPECT_EQ(positions(recordNumber(file, 5), 275, 295).trimmed(), u"EMP-3"_s);
    EXPECT_EQ(positions(recordNumber(file, 6), 275, 295).trimmed(), u"EMP-7"_s);
    EXPECT_EQ(positions(recordNumber(file, 7), 275, 295).trimmed(), u"EMP-12"_s);
    // No separators anywhere: the file is the bare records.
    EXPECT_FALSE(file.bytes().contains('\n'));
    EXPECT_FALSE(file.bytes().contains('\r'));
}

TEST(LodgementGenerator, EveryPayeeIsLodgedWhateverItsCheckedState)
{
    Report report = LodgementTestData::report({1, 2});
    // Neither "Error" nor "No" in the checked state removes a payee from the file.
    report.FindPayee(1)->SetChecked(u"Error"_s);
    report.FindPayee(2)->SetChecked(u"No"_s);
    EXPECT_EQ(generated(report).payeeCount(), 2);
}

TEST(LodgementGenerator, CountMessageGivesPayeesAndDerivedCount)
{
    const LodgementFile file = generated(LodgementTestData::report({1, 2, 3}));
    // The derived count is the character count divided by 996, printed with six decimals: 8964 /
    // 996 gives 9.000000.
    EXPECT_EQ(file.countMessage(),
              u"Summary of File: \r\n\r\nTotal Payees Count = 3\r\n\r\nDerived Total Count = "
              u"9.000000\r\n\r\nThe Derived Total Count is the size of the \nfile divided by 996. "
              u"This should be exactly \n6 more than the Total Payees Count."_s);
}

TEST(LodgementGenerator, ShortRecordGivesTheSizeWarningButStillAFile)
{
    Report report = LodgementTestData::report({1});
    // A one-digit birth day is written as given, so the DATA record is 995 characters and the file
    // 7 × 996 − 1 = 6971.
    report.FindPayee(1)->SetDobDay(u"7"_s);
    const LodgementFile file = generated(report);
    EXPECT_EQ(file.characterCount(), 7 * 996 - 1);
    EXPECT_TRUE(file.hasSizeProblem());
    EXPECT_EQ(file.sizeWarning(), LodgementMessages::SizeProblem);
    // 6971 / 996 = 6.998996..., which is why the count shows a fractional value when a record is
    // short.
    EXPECT_TRUE(file.countMessage().contains(u"Derived Total Count = 6.998996\r\n"_s))
        << file.countMessage().toStdString();
}

TEST(LodgementGenerator, EmptyDatesAreNotRefusedButShortenTheRecords)
{
    Report report = LodgementTestData::report();
    report.SetEndDate({});
    const LodgementFile file = generated(report);
    // Clearing the end date drops eight characters from each of three records, so the size check
    // fires even though generation succeeds.
    EXPECT_EQ(file.characterCount(), 5976 - 3 * 8);
    EXPECT_TRUE(file.hasSizeProblem());
}

TEST(LodgementGenerator, CharactersOutsideAsciiTakeMoreBytesThanCharacters)
{
    Report report = LodgementTestData::report({1});
    report.FindPayee(1)->SetSurname(u"Ñúñez"_s);
    const LodgementFile file = generated(report);
    EXPECT_EQ(file.characterCount(), 7 * 996);
    // Ñ, ú and ñ each take two bytes in UTF-8. Characters stay at 6972, but bytes grow by three.
    EXPECT_EQ(file.bytes().size(), 7 * 996 + 3); // three two-byte characters
    EXPECT_FALSE(file.hasSizeProblem());         // the check counts characters
    EXPECT_TRUE(file.bytes().contains("\xc3\x91\xc3\xba\xc3\xb1"
                                      "ez"));
    EXPECT_FALSE(file.bytes().startsWith("\xef\xbb\xbf")); // no byte-order mark
}

// One refusal scenario: a test-name label, a change applied to the well-formed two-payee report,
// and the user-facing message expected back.
struct RefusalCase {
    const char* name;
    std::function<void(Report&)> change;
    QString message;
};

// Lets gtest print the case by its label instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class LodgementRefusals : public testing::TestWithParam<RefusalCase> {};

// A refusal must produce no file, exactly the expected message, and a non-empty detail explaining
// it.
TEST_P(LodgementRefusals, StopWithTheMessageAndNoFile)
{
    Report report = LodgementTestData::report({1, 2});
    GetParam().change(report);
    const auto result = LodgementGenerator::generate(report, GenerationTime);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message().toStdString(), GetParam().message.toStdString());
    EXPECT_FALSE(result.failure().detail.isEmpty());
}

// The cases fix the check order. Payer status is checked first, then the payer e-mail (empty or
// lacking '@'), then each payee's residency. A report failing two checks reports the earlier one.
INSTANTIATE_TEST_SUITE_P(
    LodgementGenerator, LodgementRefusals,
    testing::Values(RefusalCase{"PayerNotInList", [](Report& r) { r.SetPayerStatus(2); },
                                LodgementMessages::PayerNotInList},
                    // The payer check comes first, even when the e-mail is missing too.
                    RefusalCase{"PayerNotInListBeforeEmail",
                                [](Report& r) {
                                    r.SetPayerStatus(2);
                                    r.SetPayerEmail({});
                                },
                                LodgementMessages::PayerNotInList},
                    RefusalCase{"EmptyPayerEmail", [](Report& r) { r.SetPayerEmail({}); },
                                LodgementMessages::PayerEmailMissing},
                    RefusalCase{"PayerEmailWithoutAt",
                                [](Report& r) { r.SetPayerEmail(u"payroll.orrindale.com.au"_s); },
                                LodgementMessages::PayerEmailMissing},
                    // The e-mail is checked before any payee.
                    RefusalCase{"EmailBeforeResidency",
                                [](Report& r) {
                                    r.SetPayerEmail({});
                                    r.FindPayee(1)->SetResidency({});
                                },
                                LodgementMessages::PayerEmailMissing},
                    RefusalCase{"UnknownResidency",
                                [](Report& r) { r.FindPayee(2)->SetResidency(u"Resident"_s); },
                                LodgementMessages::PayeeResidencyUnknown}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.name); });

// The e-mail check only looks for an '@', so "@" alone is accepted.
TEST(LodgementGenerator, AnyEmailWithAnAtPasses)
{
    Report report = LodgementTestData::report();
    report.SetPayerEmail(u"@"_s);
    EXPECT_TRUE(LodgementGenerator::generate(report, GenerationTime).ok());
    // Status 1 passes as well, because only status 2 is refused.
    report.SetPayerStatus(1); // only 2 means "not in the payer list"
    EXPECT_TRUE(LodgementGenerator::generate(report, GenerationTime).ok());
}

TEST(LodgementGenerator, ResidencyRefusalNamesThePayee)
{
    Report report = LodgementTestData::report({4, 9});
    report.FindPayee(9)->SetResidency(u"Resident"_s);
    const auto result = LodgementGenerator::generate(report, GenerationTime);
    ASSERT_FALSE(result.ok());
    // The detail identifies the payee by its id (9), not by its position among the payees.
    EXPECT_TRUE(result.failure().detail.contains(u"payee 9"_s));
}

TEST(LodgementGenerator, GenerationTimeIsDayMonthYearHoursMinutes)
{
    // The format is dd/MM/yyyy HH:mm with zero padding and a 24-hour clock: 9:05 becomes "09:05"
    // and 3 December becomes "03/12".
    EXPECT_EQ(generated(LodgementTestData::report()).generatedAt(), u"15/01/2021 09:05"_s);
    EXPECT_EQ(
        LodgementGenerator::formatGenerationTime(QDateTime(QDate(2021, 12, 3), QTime(17, 45))),
        u"03/12/2021 17:45"_s);
}

TEST(LodgementGenerator, SameReportAndTimeGiveTheSameBytes)
{
    // Generating twice from one report and time must match byte for byte, including the completed
    // summary for the same path.
    const Report report = LodgementTestData::report({1, 2, 3});
    LodgementFile first = generated(report);
    LodgementFile second = generated(report);
    EXPECT_EQ(first.bytes(), second.bytes());
    EXPECT_EQ(first.completeSummary(u"/x/TFNDEC.N01"_s),
              second.completeSummary(u"/x/TFNDEC.N01"_s));
}

} // namespace
