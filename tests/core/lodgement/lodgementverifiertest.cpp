#include "lodgement/lodgementverifier.h"

#include "lodgement/lodgementproblemtext.h"
#include "lodgementfiledata.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using LodgementFileData::put;

namespace {

const QDate Today(2026, 6, 30);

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
    const QByteArray file = LodgementFileData::lodge(report);
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    EXPECT_TRUE(verification.problems.empty()) << listed(verification);
    EXPECT_EQ(verification.records, report.PayeeCount() + 6);
    EXPECT_TRUE(verification.clean());
}

INSTANTIATE_TEST_SUITE_P(Reports, CleanFile, testing::ValuesIn(LodgementFileData::variants()),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QRegularExpression(u"[^A-Za-z]"_s));
                             return name.toStdString();
                         });

// One fault put into the sample's file, and where it must be found.
struct Corruption {
    const char* name;
    std::function<void(QByteArray&)> corrupt;
    int record;
    const char16_t* type;
    const char16_t* field;
    int first;
};

std::ostream& operator<<(std::ostream& out, const Corruption& corruption)
{
    return out << corruption.name;
}

// The sample's file: IDENTREGISTER1 to SOFTWARE are records 1 to 5, the seven payees 6 to 12,
// FILE-TOTAL 13.
const std::vector<Corruption>& corruptions()
{
    static const std::vector<Corruption> table = {
        {"constant", [](QByteArray& f) { put(f, 1, 29, "X"); }, 1, u"IDENTREGISTER1", u"Run type",
         29},
        {"format version", [](QByteArray& f) { put(f, 1, 50, "5"); }, 1, u"IDENTREGISTER1",
         u"Format version", 41},
        {"filler", [](QByteArray& f) { put(f, 4, 800, "x"); }, 4, u"IDENTITY", u"Filler", 701},
        {"not left-justified", [](QByteArray& f) { put(f, 2, 18, " "); }, 2, u"IDENTREGISTER2",
         u"Supplier name", 18},
        {"telephone past 12", [](QByteArray& f) { put(f, 2, 269, "5"); }, 2, u"IDENTREGISTER2",
         u"Supplier contact telephone", 256},
        {"end date", [](QByteArray& f) { put(f, 1, 30, "3102"); }, 1, u"IDENTREGISTER1",
         u"Report end date", 30},
        {"end dates differ", [](QByteArray& f) { put(f, 4, 20, "23"); }, 4, u"IDENTITY",
         u"Report end date", 20},
        {"supplier ABN", [](QByteArray& f) { put(f, 1, 28, "4"); }, 1, u"IDENTREGISTER1",
         u"Supplier ABN/WPN", 18},
        {"payer ABN empty", [](QByteArray& f) { put(f, 4, 28, "00000000000"); }, 4, u"IDENTITY",
         u"Payer ABN/WPN", 28},
        {"payer branch", [](QByteArray& f) { put(f, 4, 39, "0A1"); }, 4, u"IDENTITY",
         u"Payer branch", 39},
        {"payer state", [](QByteArray& f) { put(f, 4, 545, "XYZ"); }, 4, u"IDENTITY",
         u"Payer state", 545},
        {"payer e-mail", [](QByteArray& f) { put(f, 4, 625, QByteArray(76, ' ')); }, 4, u"IDENTITY",
         u"Payer e-mail", 625},
        {"software blank", [](QByteArray& f) { put(f, 5, 12, QByteArray(80, ' ')); }, 5,
         u"SOFTWARE", u"Software product", 12},
        {"TFN check digit", [](QByteArray& f) { put(f, 8, 16, "9"); }, 8, u"DATA", u"TFN", 8},
        {"TFN letters", [](QByteArray& f) { put(f, 8, 8, "A"); }, 8, u"DATA", u"TFN", 8},
        {"surname character", [](QByteArray& f) { put(f, 6, 20, ","); }, 6, u"DATA", u"Surname",
         17},
        {"date of birth", [](QByteArray& f) { put(f, 6, 137, "3002"); }, 6, u"DATA",
         u"Date of Birth", 137},
        {"state", [](QByteArray& f) { put(f, 9, 248, "XY "); }, 9, u"DATA", u"State", 248},
        {"postcode", [](QByteArray& f) { put(f, 9, 253, "A"); }, 9, u"DATA", u"Postcode", 251},
        {"residency", [](QByteArray& f) { put(f, 10, 296, "X"); }, 10, u"DATA", u"Residency", 296},
        {"basis", [](QByteArray& f) { put(f, 10, 297, "Z"); }, 10, u"DATA", u"Basis of Payment",
         297},
        {"threshold", [](QByteArray& f) { put(f, 11, 298, "Q"); }, 11, u"DATA",
         u"Tax-free threshold", 298},
        {"threshold unanswered", [](QByteArray& f) { put(f, 11, 298, " "); }, 11, u"DATA",
         u"Tax-free threshold", 298},
        {"HELP", [](QByteArray& f) { put(f, 11, 299, "1"); }, 11, u"DATA", u"HELP debt", 299},
        {"signature", [](QByteArray& f) { put(f, 12, 376, "y"); }, 12, u"DATA",
         u"Payee Signature Present", 376},
        {"e-mail", [](QByteArray& f) { put(f, 12, 300, "@"); }, 12, u"DATA", u"Email", 300},
        {"date signed in the future", [](QByteArray& f) { put(f, 12, 377, "01012032"); }, 12,
         u"DATA", u"Date Signed", 377},
        {"count wrong", [](QByteArray& f) { put(f, 13, 14, "00000014"); }, 13, u"FILE-TOTAL",
         u"Number of records", 14},
        {"count not a number", [](QByteArray& f) { put(f, 13, 21, "X"); }, 13, u"FILE-TOTAL",
         u"Number of records", 14},
        {"unknown identifier", [](QByteArray& f) { put(f, 7, 4, "DATX"); }, 7, u"unknown",
         u"Record identifier", 1},
        {"record cut short", [](QByteArray& f) { f.remove(2 * 996 + 500, 496); }, 3,
         u"IDENTREGISTER3", u"Record", 1},
        {"last record cut short", [](QByteArray& f) { f.chop(100); }, 13, u"FILE-TOTAL", u"Record",
         1},
        {"record missing", [](QByteArray& f) { f.remove(996, 996); }, 2, u"IDENTREGISTER3",
         u"Record identifier", 1},
        {"SOFTWARE missing", [](QByteArray& f) { f.remove(4 * 996, 996); }, 5, u"DATA",
         u"Record identifier", 1},
        {"FILE-TOTAL missing", [](QByteArray& f) { f.chop(996); }, 13, u"FILE-TOTAL", u"Record", 1},
        {"record after FILE-TOTAL", [](QByteArray& f) { f.append(f.mid(5 * 996, 996)); }, 14,
         u"DATA", u"Record identifier", 1},
        {"header among payees", [](QByteArray& f) { f.insert(7 * 996, f.mid(4 * 996, 996)); }, 8,
         u"SOFTWARE", u"Record identifier", 1},
        {"line break", [](QByteArray& f) { f.insert(996, "\r\n"); }, 1, u"IDENTREGISTER1",
         u"Record separator", 997},
        {"non-ASCII name", [](QByteArray& f) { f.replace(6 * 996 + 16, 3, "Zo\xc3\xab"); }, 7,
         u"DATA", u"Surname", 17},
        {"byte outside ASCII", [](QByteArray& f) { put(f, 4, 460, "\xe9"); }, 4, u"IDENTITY",
         u"Payer address line 1", 442},
        {"empty file", [](QByteArray& f) { f.clear(); }, 1, u"IDENTREGISTER1", u"Record", 1},
    };
    return table;
}

class CorruptFile : public testing::TestWithParam<Corruption> {};

TEST_P(CorruptFile, FoundAtItsRecordAndField)
{
    QByteArray file = LodgementFileData::sampleFile();
    GetParam().corrupt(file);
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    EXPECT_FALSE(verification.clean()) << listed(verification);
    ASSERT_FALSE(verification.problems.empty());
    // Found where it was put.
    const LodgementProblem* found = nullptr;
    for (const LodgementProblem& problem : verification.problems) {
        if (problem.record == GetParam().record &&
            problem.field == QString::fromUtf16(GetParam().field))
            found = &problem;
    }
    ASSERT_NE(found, nullptr) << listed(verification);
    EXPECT_EQ(found->type, QString::fromUtf16(GetParam().type)) << listed(verification);
    EXPECT_EQ(found->first, GetParam().first) << listed(verification);
    EXPECT_FALSE(found->rule.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OneFault, CorruptFile, testing::ValuesIn(corruptions()),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QRegularExpression(u"[^A-Za-z]"_s));
                             return name.toStdString();
                         });

TEST(LodgementVerifier, GrownRecordNamesTheFieldAndItsExtraBytes)
{
    QByteArray file = LodgementFileData::sampleFile();
    file.replace(6 * 996 + 16, 3, "Zo\xc3\xab"); // "O'C" becomes "Zoë": one byte more
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    ASSERT_EQ(verification.problems.size(), 1u) << listed(verification);
    EXPECT_EQ(verification.problems[0].value.left(3), u"Zo\u00eb"_s);
    EXPECT_TRUE(verification.problems[0].rule.contains(u"1 more byte in the file"_s));
    EXPECT_TRUE(verification.problems[0].rule.contains(u"997 bytes"_s));
}

TEST(LodgementVerifier, PayeeWarningIsListedButLeavesTheFileClean)
{
    Report report = LodgementFileData::sample();
    CCards payee = *report.FindPayee(1);
    payee.SetFirstName(u"S"_s); // one character: a warning Check All accepts when ignored
    report.PutPayee(payee);
    const LodgementVerification verification =
        LodgementVerifier::verify(LodgementFileData::lodge(report), Today);
    ASSERT_EQ(verification.problems.size(), 1u) << listed(verification);
    EXPECT_TRUE(verification.problems[0].warning);
    EXPECT_EQ(verification.problems[0].field, u"First Given Name"_s);
    EXPECT_TRUE(verification.clean());
}

TEST(LodgementVerifier, ListsAtMostTheLimitAndCountsTheRest)
{
    // Every DATA record with a bad TFN, a bad residency and a bad basis: three problems each.
    Report report = LodgementFileData::sample();
    const CCards model = *report.FindPayee(1);
    report.ClearPayees();
    for (int id = 1; id <= 3400; ++id) {
        CCards payee = model;
        payee.SetPayeeId(id);
        report.PutPayee(payee);
    }
    QByteArray file = LodgementFileData::lodge(report);
    for (int record = 6; record < 6 + 3400; ++record) {
        put(file, record, 16, "0");
        put(file, record, 296, "XX");
    }
    const LodgementVerification verification = LodgementVerifier::verify(file, Today);
    EXPECT_EQ(qsizetype(verification.problems.size()), LodgementVerifier::MaxListedProblems);
    EXPECT_EQ(verification.unlisted, 3 * 3400 - LodgementVerifier::MaxListedProblems);
    EXPECT_EQ(verification.errorCount, 3 * 3400);
}

TEST(LodgementProblemText, LineAndJsonCarryEveryPart)
{
    LodgementVerification verification;
    verification.records = 13;
    verification.problems.push_back(
        {7, u"DATA"_s, u"Surname"_s, 17, 46, u"Zo\u00eb"_s, u"holds text outside ASCII"_s});
    verification.problems.push_back({10, u"DATA"_s, u"Residency"_s, 296, 296, {}, u"bad"_s, true});
    verification.errorCount = 1;
    EXPECT_EQ(LodgementProblemText::line(verification.problems[0]),
              u"record 7 (DATA) Surname, columns 17-46, value \"Zo\u00eb\": holds text outside "
              u"ASCII"_s);
    EXPECT_EQ(LodgementProblemText::line(verification.problems[1]),
              u"record 10 (DATA) Residency, column 296: warning: bad"_s);
    EXPECT_EQ(LodgementProblemText::summary(verification),
              u"13 records, 1 problem and 1 warning."_s);
    EXPECT_EQ(
        QString::fromUtf8(LodgementProblemText::json(verification)),
        u"{\"errors\":1,\"problems\":[{\"columns\":[17,46],\"field\":\"Surname\",\"record\":7,"
        u"\"rule\":\"holds text outside ASCII\",\"type\":\"DATA\",\"value\":\"Zo\u00eb\","
        u"\"warning\":false},{\"columns\":[296,296],\"field\":\"Residency\",\"record\":10,"
        u"\"rule\":\"bad\",\"type\":\"DATA\",\"value\":\"\",\"warning\":true}],\"records\":13,"
        u"\"unlisted\":0}"_s);
    EXPECT_EQ(LodgementProblemText::summary(LodgementVerification{6, {}, 0, 0}),
              u"The file is clean: 6 records."_s);
}

TEST(LodgementVerifier, UnreadableFileFails)
{
    EXPECT_FALSE(LodgementVerifier::verifyFile(u"/nonexistent/TFNDEC.N01"_s, Today).ok());
}

} // namespace
