/*
 * Tests LodgementVerifier, which reads a lodgement file back and reports each problem with its
 * record, record type, field, columns and rule. It also tests LodgementProblemText, which words
 * the result as lines, a summary and JSON. CleanFile runs each report variant through lodge and
 * expects no problems. CorruptFile plants one fault per case in the sample file and expects a
 * problem at the named record and field. Further cases check that a warning leaves the file clean,
 * that listing stops at MaxListedProblems while the rest are counted, and that an unreadable path
 * fails.
 */
#include "core/lodgement/lodgementverifier.h"

#include "core/lodgement/lodgementproblemtext.h"
#include "lodgementfiledata.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using LodgementFileData::put;

namespace {

// A fixed today, so that a date signed in 2032 is always in the future for these checks.
const QDate Today(2026, 6, 30);

// One line per problem, attached to failed checks so the whole list shows.
std::string listed(const LodgementVerification& verification)
{
    std::string text;
    for (const LodgementProblem& problem : verification.problems)
        text += LodgementProblemText::line(problem).toStdString() + '\n';
    return text;
}

// Every file the program writes verifies clean.
class CleanFile : public testing::TestWithParam<LodgementFileData::Variant> {};

TEST_P(CleanFile, VerifiesClean)
{
    Report report = LodgementFileData::sample();
    GetParam().change(report);
    const LodgementVerification verification =
        LodgementVerifier::verify(LodgementFileData::lodge(report), Today);
    EXPECT_TRUE(verification.problems.empty()) << listed(verification);
    // Five records come before the payees and FILE-TOTAL ends the file, so the sample's seven
    // payees give 13.
    EXPECT_EQ(verification.records, report.PayeeCount() + 6);
    EXPECT_TRUE(verification.clean());
}

INSTANTIATE_TEST_SUITE_P(Reports, CleanFile, testing::ValuesIn(LodgementFileData::variants()),
                         LodgementFileData::caseName);

// One fault put into the sample's file, and where it must be found.
struct Corruption {
    const char* name;
    std::function<void(QByteArray&)> corrupt;
    // The 1-based record at which the problem must be reported, counted in the file as it is after
    // the fault: RecordMissing drops record 2, so record 2 is then IDENTREGISTER3.
    int record;
    const char16_t* type;
    const char16_t* field;
    // The first column of the field reported, which can lie before the column changed.
    // TelephonePast12 writes at 269 yet expects 256, and SupplierAbn writes at 28 yet expects 18.
    int first;
    // The empty default is contained in any rule, so cases that give none only require the rule to
    // be non-empty.
    const char16_t* rule = u"";
};

// Builds a fault that overwrites the file at the given record and column with text.
std::function<void(QByteArray&)> at(int record, int column, const QByteArray& text)
{
    return [=](QByteArray& file) { put(file, record, column, text); };
}

// The sample's file: IDENTREGISTER1 to SOFTWARE are records 1 to 5, the seven payees 6 to 12,
// FILE-TOTAL 13.
const std::vector<Corruption> Corruptions = {
    {"Constant", at(1, 29, "X"), 1, u"IDENTREGISTER1", u"Run type", 29},
    {"Filler", at(4, 800, "x"), 4, u"IDENTITY", u"Filler", 701},
    {"NotLeftJustified", at(2, 18, " "), 2, u"IDENTREGISTER2", u"Supplier name", 18},
    {"TelephonePast12", at(2, 269, "5"), 2, u"IDENTREGISTER2", u"Supplier contact telephone", 256},
    {"EndDate", at(1, 30, "3102"), 1, u"IDENTREGISTER1", u"Report end date", 30},
    {"EndDatesDiffer", at(4, 20, "23"), 4, u"IDENTITY", u"Report end date", 20},
    {"SupplierAbn", at(1, 28, "4"), 1, u"IDENTREGISTER1", u"Supplier ABN/WPN", 18},
    {"PayerAbnZeros", at(4, 28, "00000000000"), 4, u"IDENTITY", u"Payer ABN/WPN", 28},
    {"PayerBranch", at(4, 39, "0A1"), 4, u"IDENTITY", u"Payer branch", 39},
    {"PayerState", at(4, 545, "XYZ"), 4, u"IDENTITY", u"Payer state", 545},
    {"PayerEmailBlank", at(4, 625, QByteArray(76, ' ')), 4, u"IDENTITY", u"Payer e-mail", 625,
     u"is missing"},
    {"PayerEmailWithoutAt", at(4, 625, QByteArray("payroll.example.com").leftJustified(76)), 4,
     u"IDENTITY", u"Payer e-mail", 625, u"has no \"@\""},
    {"TfnCheckDigit", at(8, 16, "9"), 8, u"DATA", u"TFN", 8},
    {"SurnameCharacter", at(6, 20, ","), 6, u"DATA", u"Surname", 17},
    {"DateOfBirth", at(6, 137, "3002"), 6, u"DATA", u"Date of Birth", 137},
    {"Postcode", at(9, 253, "A"), 9, u"DATA", u"Postcode", 251},
    {"Residency", at(10, 296, "X"), 10, u"DATA", u"Residency", 296},
    {"ThresholdUnanswered", at(11, 298, " "), 11, u"DATA", u"Tax-free threshold", 298},
    {"Help", at(11, 299, "1"), 11, u"DATA", u"HELP debt", 299},
    {"Email", at(12, 300, "@"), 12, u"DATA", u"Email", 300},
    {"SignedInTheFuture", at(12, 377, "01012032"), 12, u"DATA", u"Date Signed", 377},
    {"CountWrong", at(13, 14, "00000014"), 13, u"FILE-TOTAL", u"Number of records", 14},
    {"CountNotANumber", at(13, 21, "X"), 13, u"FILE-TOTAL", u"Number of records", 14},
    {"UnknownIdentifier", at(7, 4, "DATX"), 7, u"unknown", u"Record identifier", 1},
    {"RecordCutShort", [](QByteArray& f) { f.remove(2 * 996 + 500, 496); }, 3, u"IDENTREGISTER3",
     u"Record", 1},
    {"LastRecordCutShort", [](QByteArray& f) { f.chop(100); }, 13, u"FILE-TOTAL", u"Record", 1},
    {"RecordMissing", [](QByteArray& f) { f.remove(996, 996); }, 2, u"IDENTREGISTER3",
     u"Record identifier", 1},
    {"FileTotalMissing", [](QByteArray& f) { f.chop(996); }, 13, u"FILE-TOTAL", u"Record", 1},
    {"RecordAfterFileTotal", [](QByteArray& f) { f.append(f.mid(5 * 996, 996)); }, 14, u"DATA",
     u"Record identifier", 1},
    {"HeaderAmongPayees", [](QByteArray& f) { f.insert(7 * 996, f.mid(4 * 996, 996)); }, 8,
     u"SOFTWARE", u"Record identifier", 1},
    {"LineBreak", [](QByteArray& f) { f.insert(996, "\r\n"); }, 1, u"IDENTREGISTER1",
     u"Record separator", 997},
    // "O'C" becomes "Zoë": the record grows by a byte, and the field that grew is named.
    {"NonAsciiName", [](QByteArray& f) { f.replace(6 * 996 + 16, 3, "Zo\xc3\xab"); }, 7, u"DATA",
     u"Surname", 17, u"1 more byte in the file"},
    {"ByteOutsideAscii", at(4, 460, "\xe9"), 4, u"IDENTITY", u"Payer address line 1", 442},
    {"EmptyFile", [](QByteArray& f) { f.clear(); }, 1, u"IDENTREGISTER1", u"Record", 1},
};

class CorruptFile : public testing::TestWithParam<Corruption> {};

TEST_P(CorruptFile, FoundAtItsRecordAndField)
{
    const Corruption& corruption = GetParam();
    QByteArray file = LodgementFileData::sampleFile();
    // Offsets in the cases are multiples of 996, the length of one record. remove(996, 996) drops
    // record 2, insert(7 * 996, ...) puts a copy of record 5 before record 8, and a CRLF at 996 is
    // reported at column 997 of record 1.
    corruption.corrupt(file);
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    EXPECT_FALSE(verification.clean()) << listed(verification);
    // A fault can bring further problems, such as records shifted by a removal, so one match on
    // record and field is enough.
    const auto found = std::find_if(
        verification.problems.begin(), verification.problems.end(), [&](const auto& problem) {
            return problem.record == corruption.record &&
                   problem.field == QString::fromUtf16(corruption.field);
        });
    ASSERT_NE(found, verification.problems.end()) << listed(verification);
    EXPECT_EQ(found->type, QString::fromUtf16(corruption.type)) << listed(verification);
    EXPECT_EQ(found->first, corruption.first) << listed(verification);
    EXPECT_FALSE(found->rule.isEmpty());
    EXPECT_TRUE(found->rule.contains(QString::fromUtf16(corruption.rule))) << listed(verification);
}

INSTANTIATE_TEST_SUITE_P(OneFault, CorruptFile, testing::ValuesIn(Corruptions),
                         LodgementFileData::caseName);

TEST(LodgementVerifier, PayeeWarningIsListedButLeavesTheFileClean)
{
    Report report = LodgementFileData::sample();
    report.FindPayee(1)->SetFirstName(u"S"_s); // one character: a warning Check All lets pass
    const LodgementVerification verification =
        LodgementVerifier::verify(LodgementFileData::lodge(report), Today);
    // The one-character first name gives a single problem, marked as a warning, and the file stays
    // clean.
    ASSERT_EQ(verification.problems.size(), 1u) << listed(verification);
    EXPECT_TRUE(verification.problems[0].warning);
    EXPECT_EQ(verification.problems[0].field, u"First Given Name"_s);
    EXPECT_TRUE(verification.clean());
}

TEST(LodgementVerifier, ListsAtMostTheLimitAndCountsTheRest)
{
    // Every DATA record with a bad TFN, a bad residency and a bad basis: three problems each.
    const int payees = 3400;
    Report report = LodgementFileData::sample();
    const CCards model = *report.FindPayee(1);
    report.ClearPayees();
    for (int id = 1; id <= payees; ++id) {
        CCards payee = model;
        payee.SetPayeeId(id);
        report.PutPayee(payee);
    }
    QByteArray file = LodgementFileData::lodge(report);
    for (int record = 6; record < 6 + payees; ++record) {
        // A 0 at column 16 breaks the TFN, and "XX" from column 296 overwrites the residency and
        // the column after it.
        put(file, record, 16, "0");
        put(file, record, 296, "XX");
    }
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    EXPECT_EQ(qsizetype(verification.problems.size()), LodgementVerifier::MaxListedProblems);
    // Each problem found is either listed or counted as unlisted, and errorCount counts both.
    EXPECT_EQ(verification.unlisted, 3 * payees - LodgementVerifier::MaxListedProblems);
    EXPECT_EQ(verification.errorCount, 3 * payees);
}

TEST(LodgementProblemText, LineSummaryAndJsonCarryEveryPart)
{
    // The verification is built by hand: 13 records, no problems yet, none unlisted, and an error
    // count of 1 to match the one non-warning problem pushed below.
    LodgementVerification verification{13, {}, 0, 1};
    verification.problems.push_back(
        {7, u"DATA"_s, u"Surname"_s, 17, 46, u"Zo\u00eb"_s, u"holds text outside ASCII"_s});
    verification.problems.push_back({10, u"DATA"_s, u"Residency"_s, 296, 296, {}, u"bad"_s, true});
    EXPECT_EQ(LodgementProblemText::line(verification.problems[0]),
              u"record 7 (DATA) Surname, columns 17-46, value \"Zo\u00eb\": holds text outside "
              u"ASCII"_s);
    // When first and last are the same column it is named once, and an empty value is left out of
    // the line.
    EXPECT_EQ(LodgementProblemText::line(verification.problems[1]),
              u"record 10 (DATA) Residency, column 296: warning: bad"_s);
    EXPECT_EQ(LodgementProblemText::summary(verification),
              u"13 records, 1 problem and 1 warning."_s);
    // The JSON keys come in alphabetical order, columns are a pair, and an empty value is written
    // as "".
    EXPECT_EQ(
        QString::fromUtf8(LodgementProblemText::json(verification)),
        u"{\"errors\":1,\"problems\":[{\"columns\":[17,46],\"field\":\"Surname\",\"record\":7,"
        u"\"rule\":\"holds text outside ASCII\",\"type\":\"DATA\",\"value\":\"Zo\u00eb\","
        u"\"warning\":false},{\"columns\":[296,296],\"field\":\"Residency\",\"record\":10,"
        u"\"rule\":\"bad\",\"type\":\"DATA\",\"value\":\"\",\"warning\":true}],\"records\":13,"
        u"\"unlisted\":0}"_s);
    // With no problems the summary states the file is clean and gives the record count.
    EXPECT_EQ(LodgementProblemText::summary(LodgementVerification{6, {}, 0, 0}),
              u"The file is clean: 6 records."_s);
}

TEST(LodgementVerifier, UnreadableFileFails)
{
    // A path that cannot be read gives a failure rather than an empty verification.
    EXPECT_FALSE(LodgementVerifier::verifyFile(u"/nonexistent/TFNDEC.N01"_s, Today).ok());
}

} // namespace
