/*
 * Runs the tool's lodge subcommand on the sample report, using the sample folder as the payer
 * list. It writes the lodgement file and an optional summary into a temporary folder and compares
 * them with LodgementGenerator's output for the same report and time. LodgeCommand::lodge fills in
 * --output, --summary, --generated-at and, unless the test gives its own, --folder, so each test
 * states only what it changes. Refusals exit with 1, usage errors with 2, and file errors with 3.
 * A size problem is a warning that still exits with 0. The lodgement file and the summary are
 * written together or not at all.
 */
#include "core/lodgement/lodgementmessages.h"
#include "reference/lodgementgenerator.h"
#include "reportcli.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;
using ReportCli::contents;
using ReportCli::run;
using ReportCli::samplePath;

namespace {

// A fixed generation time makes the file bytes and the summary the same on every run. Its
// dd/MM/yyyy HH:mm form is also how the test parses it for the generator.
const QString GeneratedAt = u"23/11/2024 10:15"_s;

class LodgeCommand : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The sample report with one change, saved where the test can hand it to the command.
    QString changedSample(const std::function<void(Report&)>& change)
    {
        Report report = ReportCli::sampleReport();
        change(report);
        // Always the same file name, so each test saves at most one changed report.
        const QString target = path(u"changed.tfnr"_s);
        EXPECT_TRUE(ReportFile::save(report, target).ok());
        return target;
    }

    // Unless the test names its own, the payer list is the sample's, which holds the sample
    // report's payer: the command never looks at the user's own settings in a test.
    ReportCli::Run lodge(const QString& report, QStringList more = {})
    {
        // --folder is added only when absent, so a test can point it at a missing folder instead.
        if (!more.contains(u"--folder"_s))
            more << u"--folder"_s << samplePath({});
        return run(QStringList{u"lodge"_s, report, u"--output"_s, path(u"TFNDEC.N01"_s),
                               u"--summary"_s, path(u"TFNDECSummary.txt"_s), u"--generated-at"_s,
                               GeneratedAt} +
                   more);
    }
};

TEST_F(LodgeCommand, WritesTheLodgementFileAndSummaryOfTheSample)
{
    // This passes the same folder lodge would add, and lodge sees it in the arguments and adds no
    // second one.
    const auto result = lodge(samplePath(u"sample.tfnr"_s), {u"--folder"_s, samplePath({})});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    // The sample's 7 payees give a file of 13 records of 996 bytes, which is 6 more than the payee
    // count. The derived count is that size divided by 996, 12948 / 996 = 13.000000.
    EXPECT_EQ(result.out.toStdString(),
              "Summary of File: \n\nTotal Payees Count = 7\n\nDerived Total Count = 13.000000\n\n"
              "The Derived Total Count is the size of the \nfile divided by 996. This should be "
              "exactly \n6 more than the Total Payees Count.\n"
              "TFNDEC lodgement file saved.\nSummary file saved.\n");

    // Exactly the bytes the program generates for the report, and its summary.
    auto expected = LodgementGenerator::generate(
        ReportCli::sampleReport(), QDateTime::fromString(GeneratedAt, u"dd/MM/yyyy HH:mm"_s));
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)), expected->bytes());
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)).size(), 13 * 996);
    EXPECT_EQ(QString::fromUtf8(contents(path(u"TFNDECSummary.txt"_s))),
              expected->completeSummary(QDir::toNativeSeparators(path(u"TFNDEC.N01"_s))));
}

// Two runs with the same report and time must give identical lodgement and summary files.
TEST_F(LodgeCommand, SameReportAndTimeGiveTheSameBytes)
{
    ASSERT_EQ(lodge(samplePath(u"sample.tfnr"_s)).exitCode, 0);
    const QByteArray firstFile = contents(path(u"TFNDEC.N01"_s));
    const QByteArray firstSummary = contents(path(u"TFNDECSummary.txt"_s));
    ASSERT_EQ(lodge(samplePath(u"sample.tfnr"_s)).exitCode, 0);
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)), firstFile);
    EXPECT_EQ(contents(path(u"TFNDECSummary.txt"_s)), firstSummary);
}

TEST_F(LodgeCommand, SummaryNamesTheLodgementFileByItsAbsolutePath)
{
    // Runs with m_dir as the working folder and relative output names. The summary must still name
    // the lodgement file by its absolute path, with CR LF line endings.
    const auto result = run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s,
                             u"TFNDEC.N02"_s, u"--summary"_s, u"summary.txt"_s, u"--generated-at"_s,
                             GeneratedAt, u"--folder"_s, samplePath({})},
                            m_dir.path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString summary = QString::fromUtf8(contents(path(u"summary.txt"_s)));
    const QString absolute =
        QDir::toNativeSeparators(QFileInfo(path(u"TFNDEC.N02"_s)).absoluteFilePath());
    EXPECT_TRUE(summary.startsWith(u"Summary of TFNDEC Report.\r\n\r\nFile Name = "_s + absolute +
                                   u"\r\n\r\nFile Generated = 23/11/2024 10:15\r\n\r\n"_s))
        << summary.left(200).toStdString();
}

TEST_F(LodgeCommand, WithoutATimeTheClockIsUsed)
{
    const auto result =
        run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, path(u"TFNDEC.N01"_s),
             u"--summary"_s, path(u"s.txt"_s), u"--folder"_s, samplePath({})});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString summary = QString::fromUtf8(contents(path(u"s.txt"_s)));
    // The generated time is read back from the summary. Without --generated-at it must be within
    // 120 seconds of the clock.
    const QRegularExpression generated(
        u"\r\n\r\nFile Generated = (\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d)\r\n"_s);
    const auto match = generated.match(summary);
    ASSERT_TRUE(match.hasMatch());
    const QDateTime written = QDateTime::fromString(match.captured(1), u"dd/MM/yyyy HH:mm"_s);
    EXPECT_LE(qAbs(written.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(LodgeCommand, SummaryIsOptional)
{
    const auto result =
        run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, path(u"TFNDEC.N01"_s),
             u"--generated-at"_s, GeneratedAt, u"--folder"_s, samplePath({})});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.out.contains(u"Summary file saved."_s));
    // Without --summary nothing says a summary was saved, and the lodgement file is the only file
    // in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"TFNDEC.N01"_s});
}

TEST_F(LodgeCommand, ReplacesAnEarlierLodgementFile)
{
    QFile old(path(u"TFNDEC.N01"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A 50000-byte file that is longer than the new one. After the run the size is exactly 13 ×
    // 996, so the old content is replaced whole, not overwritten in part.
    old.write(QByteArray(50000, 'x'));
    old.close();
    ASSERT_EQ(lodge(samplePath(u"sample.tfnr"_s)).exitCode, 0);
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)).size(), 13 * 996);
}

TEST_F(LodgeCommand, SizeProblemIsAWarningOnly)
{
    // This change to payee 3 makes the file one byte short: 12947 bytes, and 12947 / 996 gives
    // 12.998996. The run warns on standard error but still writes the file and exits with 0.
    const QString report = changedSample([](Report& r) { r.FindPayee(3)->SetDobDay(u"3"_s); });
    const auto result = lodge(report);
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_TRUE(
        result.err.startsWith(u"There is a problem with the size of this file.\nPlease "
                              u"send a copy to the Vendor so the cause can be determined.\n"_s))
        << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"Derived Total Count = 12.998996\n"_s));
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)).size(), 13 * 996 - 1);
}

// A change to the sample report and the message the refusal must print for it.
struct RefusalCase {
    const char* name;
    std::function<void(Report&)> change;
    QString message;
};

// Lets googletest show the case's name in failure messages instead of the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Combines the fixture's lodge helper with a parameter for each refusal.
class LodgeRefusals : public LodgeCommand, public testing::WithParamInterface<RefusalCase> {};

// A refusal exits with 1, prints nothing on standard output, and creates neither file.
TEST_P(LodgeRefusals, PrintTheMessageAndWriteNothing)
{
    const QString report = changedSample(GetParam().change);
    const auto result = lodge(report);
    EXPECT_EQ(result.exitCode, 1);
    // The payer check's own messages may come first; the refusal follows them.
    EXPECT_TRUE(result.err.contains(GetParam().message + u'\n')) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"TFNDEC.N01"_s)));
    EXPECT_FALSE(QFile::exists(path(u"TFNDECSummary.txt"_s)));
}

// The cases are a payer key the sample list does not hold, a missing email, an email with no "@"
// (which gets the same message as a missing one), and payee 7 given a residency value the check
// does not know.
INSTANTIATE_TEST_SUITE_P(
    ReportCli, LodgeRefusals,
    testing::Values(RefusalCase{"PayerNotInList",
                                [](Report& r) { r.SetPayerKey(u"00123456782001"_s); },
                                LodgementMessages::PayerNotInList},
                    RefusalCase{"PayerWithoutEmail", [](Report& r) { r.SetPayerEmail({}); },
                                LodgementMessages::PayerEmailMissing},
                    RefusalCase{"PayerEmailWithoutAt",
                                [](Report& r) { r.SetPayerEmail(u"payroll at banksiahill"_s); },
                                LodgementMessages::PayerEmailMissing},
                    RefusalCase{"UnknownResidency",
                                [](Report& r) { r.FindPayee(7)->SetResidency(u"Resident"_s); },
                                LodgementMessages::PayeeResidencyUnknown}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.name); });

struct UsageCase {
    const char* name;
    QStringList args;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class LodgeUsage : public testing::TestWithParam<UsageCase> {};

// A usage error exits with 2 and prints the usage on standard error only.
TEST_P(LodgeUsage, IsRefusedWithTheUsage)
{
    const auto result = run(QStringList{u"lodge"_s} + GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(u"Usage: parvane-cli lodge"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
}

// A time in any other form and an impossible date are both usage errors. So is a summary path that
// is the same as the output path.
INSTANTIATE_TEST_SUITE_P(
    ReportCli, LodgeUsage,
    testing::Values(
        UsageCase{"Nothing", {}}, UsageCase{"NoOutput", {u"r.tfnr"_s}},
        UsageCase{"NoReport", {u"--output"_s, u"x.N01"_s}},
        UsageCase{"OutputWithoutValue", {u"r.tfnr"_s, u"--output"_s}},
        UsageCase{"UnknownOption", {u"r.tfnr"_s, u"--output"_s, u"x"_s, u"--force"_s}},
        UsageCase{"TwoReports", {u"a.tfnr"_s, u"b.tfnr"_s, u"--output"_s, u"x"_s}},
        UsageCase{"TimeInAnotherForm",
                  {u"r.tfnr"_s, u"--output"_s, u"x"_s, u"--generated-at"_s, u"2024-11-23 10:15"_s}},
        UsageCase{"ImpossibleTime",
                  {u"r.tfnr"_s, u"--output"_s, u"x"_s, u"--generated-at"_s, u"31/02/2024 10:15"_s}},
        UsageCase{"SummaryOverTheLodgementFile",
                  {u"r.tfnr"_s, u"--output"_s, u"x.N01"_s, u"--summary"_s, u"x.N01"_s}}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// --help prints the usage on standard output, starting with the report and --output, and exits 0.
TEST(LodgeHelp, PrintsTheUsage)
{
    const auto result = run({u"lodge"_s, u"--help"_s});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.startsWith(u"Usage: parvane-cli lodge REPORT.tfnr --output FILE"_s));
}

// A missing report is a file error: it exits with 3, gives the open failure and the native path,
// and writes no lodgement file.
TEST_F(LodgeCommand, MissingReportIsAFileErrorNamingIt)
{
    const QString missing = path(u"nowhere.tfnr"_s);
    const auto result = lodge(missing);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(result.err.contains(ReportFile::OpenFailedMessage));
    EXPECT_FALSE(QFile::exists(path(u"TFNDEC.N01"_s)));
}

TEST_F(LodgeCommand, ReportOfAnotherFormatIsAFileError)
{
    // Fourteen bytes that the loader recognises as a report of another format, so it answers with
    // WrongFormatMessage rather than an open failure.
    QFile file(path(u"old.tfnr"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xFF\xFE\xFF\x05"
                          "d\0a\0t\0a\0"
                          "3\0",
                          14));
    file.close();
    const auto result = lodge(path(u"old.tfnr"_s));
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(ReportFile::WrongFormatMessage)) << result.err.toStdString();
}

// The output's folder does not exist, so the run exits with 3 and names the target path. No
// summary is written.
TEST_F(LodgeCommand, OutputInAMissingFolderIsAFileError)
{
    const QString target = path(u"missing/TFNDEC.N01"_s);
    const auto result = run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, target,
                             u"--summary"_s, path(u"s.txt"_s), u"--folder"_s, samplePath({})});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(LodgementMessages::LodgementNotCreated));
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(target)));
    EXPECT_FALSE(QFile::exists(path(u"s.txt"_s))) << "no summary without a lodgement file";
    // The count is told before the file is tried, whether or not it can be written.
    EXPECT_TRUE(result.out.contains(u"Derived Total Count = 13.000000"_s))
        << result.out.toStdString();
}

// The lodgement file and its summary are written together or not at all.
TEST_F(LodgeCommand, SummaryInAMissingFolderLeavesTheLodgementFileAsItWas)
{
    // An earlier lodgement file of 8 bytes, "previous", whose content must survive the failed run.
    QFile old(path(u"TFNDEC.N01"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("previous") == 8);
    old.close();
    const auto result =
        run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, path(u"TFNDEC.N01"_s),
             u"--summary"_s, path(u"missing/s.txt"_s), u"--folder"_s, samplePath({})});
    // The summary cannot be written, so the lodgement file is not written either. It keeps its
    // earlier content, and no saved message appears.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(LodgementMessages::SummaryNotCreated));
    EXPECT_TRUE(result.err.contains(LodgementMessages::LodgementNotWrittenWithoutSummary));
    EXPECT_FALSE(result.out.contains(LodgementMessages::LodgementSaved));
    EXPECT_TRUE(result.out.contains(u"Derived Total Count = 13.000000"_s))
        << result.out.toStdString();
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)), "previous");
}

// A missing payer-list folder is a file error that names the folder, and no lodgement file is
// created.
TEST_F(LodgeCommand, MissingPayerListFolderIsAFileError)
{
    const auto result = lodge(samplePath(u"sample.tfnr"_s), {u"--folder"_s, path(u"none"_s)});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(path(u"none"_s))));
    EXPECT_FALSE(QFile::exists(path(u"TFNDEC.N01"_s)));
}

} // namespace
