/*
 * Runs the built command-line tool's check subcommand as a separate process on reports saved into
 * a temporary folder, then compares its standard output, standard error and exit code. The
 * CheckCommand fixture saves a report with ReportFile::save, launches the process through QProcess
 * and can read the file's bytes before and after, to see whether the run wrote to it. The exit
 * codes seen here are 0 when every payee passes or there are none, 1 when any payee is an Error or
 * cannot be checked, 2 for usage errors, and 3 for a report that cannot be read. Passing --now
 * fixes the clock, so the future-date rule gives the same answer on any day the tests run.
 */
#include "core/model/reportfile.h"
#include "core/validation/payeesamples.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// parvane-cli check: one line per payee, the closing message, the exit code, and --write.

namespace {

// The result of one finished run; exitCode stays -1 only if nothing sets it, and both streams are
// decoded as UTF-8.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CheckCommand : public ::testing::Test {
protected:
    // Every path in the tests comes from m_dir, so a folder that failed to be created stops the
    // test here.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Saves under the name given (payees.tfnr by default). A failed save is only an EXPECT, so the
    // test goes on and fails at its own checks.
    QString writeReport(const Report& report, const QString& name = u"payees.tfnr"_s)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(ReportFile::save(report, path).ok());
        return path;
    }

    // Puts "check" in front of the arguments and waits up to 30 seconds; a longer run fails the
    // expectation.
    static CliRun run(const QStringList& args)
    {
        QProcess process;
        process.start(QStringLiteral(PARVANE_CLI_PATH), QStringList{u"check"_s} + args);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Reads the whole file, so that a test can show a run without --write left it byte for byte as
    // it was.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Payee 1 passes, payee 2 has a Northern Territory postcode in Victoria, payee 3 came in
    // with its TFN in groups of three.
    static Report mixedReport()
    {
        Report report;
        report.PutPayee(SamplePayee(1));
        CCards wrongPostcode = SamplePayee(2);
        wrongPostcode.SetPostcode(u"0800"_s);
        report.PutPayee(wrongPostcode);
        CCards spaced = SamplePayee(3);
        // The saved TFN loses its spaces with --write, and the payee still passes.
        spaced.SetTfn(u"123 456 782"_s);
        report.PutPayee(spaced);
        return report;
    }

    QTemporaryDir m_dir;
};

// Each payee line is its ID, a tab, the Checked value, a tab and the error text, which is empty
// for a pass. The exit code is 1 because payee 2 fails.
TEST_F(CheckCommand, PrintsOneLinePerPayeeThenTheMessage)
{
    const QString path = writeReport(mixedReport());
    const QByteArray before = bytesOf(path);
    const CliRun result = run({path, u"--now"_s, u"16/06/2024 09:00"_s});
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_EQ(result.out,
              u"1\tYes\t\n"
              u"2\tError\tPostcode 0800 is only valid in the Northern Territory\n"
              u"3\tYes\t\n"
              u"Completed - Errors were detected. \n\nPayee List has been sorted by the Checked "
              u"column to move all Payees that need to be Updated to the top of the List for "
              u"easy identification.\n"_s);
    EXPECT_EQ(bytesOf(path), before); // nothing saved without --write
}

TEST_F(CheckCommand, WriteSavesTheCheckedReport)
{
    const QString path = writeReport(mixedReport());
    // --write comes before the report path here, so the option may appear on either side of it.
    const CliRun result = run({u"--write"_s, path, u"--now"_s, u"16/06/2024 09:00"_s});
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    const Result<Report> saved = ReportFile::load(path);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->FindPayee(1)->GetChecked(), u"Yes"_s);
    EXPECT_EQ(saved->FindPayee(2)->GetChecked(), u"Error"_s);
    EXPECT_EQ(saved->FindPayee(3)->GetChecked(), u"Yes"_s);
    // The saved report holds the TFN without spaces, even though it was given with them.
    EXPECT_EQ(saved->FindPayee(3)->GetTfn(), u"123456782"_s);
}

// With one passing payee the closing message is the short one and the exit code is 0.
TEST_F(CheckCommand, AllPassingExitsZero)
{
    Report report;
    report.PutPayee(SamplePayee(5));
    const QString path = writeReport(report);
    const CliRun result = run({path, u"--now"_s, u"16/06/2024 00:00"_s});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, u"5\tYes\t\nCompleted - there were no errors.\n"_s);
}

// The day signed is set to the day of --now. The first minute of that day still passes, but one
// minute before it the date is in the future and the payee fails.
TEST_F(CheckCommand, NowDecidesWhetherTheDateSignedIsInTheFuture)
{
    Report report;
    CCards payee = SamplePayee(5);
    payee.SetSignedDay(u"16"_s);
    report.PutPayee(payee);
    const QString path = writeReport(report);
    CliRun result = run({path, u"--now"_s, u"16/06/2024 00:00"_s});
    EXPECT_EQ(result.exitCode, 0);
    result = run({path, u"--now"_s, u"15/06/2024 23:59"_s});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.startsWith(u"5\tError\tDate Signed 16/06/2024 is in the future\n"_s))
        << result.out.toStdString();
}

// Needs no --now: an empty report prints the message and exits 0.
TEST_F(CheckCommand, ReportWithoutPayees)
{
    const QString path = writeReport(Report());
    const CliRun result = run({path});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, u"There are no Payees to Check.\n"_s);
}

// Payee 0 gets no output line, so the output matches the empty report's. It still makes the exit
// code 1, and standard error names it.
TEST_F(CheckCommand, UncheckablePayeeIsNotYes)
{
    Report report;
    report.PutPayee(SamplePayee(0));
    const QString path = writeReport(report);
    const CliRun result = run({path, u"--now"_s, u"16/06/2024 09:00"_s});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, u"There are no Payees to Check.\n"_s);
    EXPECT_TRUE(result.err.contains(u"payee 0"_s)) << result.err.toStdString();
}

// Both a missing file and one that is not a report exit with 3 and name the file with native
// separators. The broken file also prints nothing on standard output.
TEST_F(CheckCommand, FileErrorsNameTheFile)
{
    const QString missing = m_dir.filePath(u"missing.tfnr"_s);
    CliRun result = run({missing});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(missing))) << result.err.toStdString();

    const QString broken = m_dir.filePath(u"broken.tfnr"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a report");
    file.close();
    result = run({broken});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(broken))) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
}

// A folder with a report's name is a file error even with --write, so nothing is attempted on it.
TEST_F(CheckCommand, DirectoryIsAFileError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder.tfnr"_s));
    const CliRun result = run({m_dir.filePath(u"folder.tfnr"_s), u"--write"_s});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(u"folder.tfnr"_s)) << result.err.toStdString();
}

// The name becomes the test's suffix through the generator passed to INSTANTIATE_TEST_SUITE_P.
struct UsageCase {
    const char* name;
    QStringList args;
};

class CheckCommandUsage : public ::testing::TestWithParam<UsageCase> {};

// A usage error prints the usage on standard error, nothing on standard output, and exits with 2.
TEST_P(CheckCommandUsage, ExitsTwo)
{
    QProcess process;
    process.start(QStringLiteral(PARVANE_CLI_PATH), QStringList{u"check"_s} + GetParam().args);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(process.readAllStandardError().contains("Usage: parvane-cli check"));
}

// NowWithoutTime shows that --now needs both a date and a time; a date alone is refused like text
// that is no date at all.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckCommandUsage,
    ::testing::Values(UsageCase{"NoReport", {}}, UsageCase{"OnlyWrite", {u"--write"_s}},
                      UsageCase{"NowWithoutValue", {u"a.tfnr"_s, u"--now"_s}},
                      UsageCase{"NowNotADate", {u"a.tfnr"_s, u"--now"_s, u"tomorrow"_s}},
                      UsageCase{"NowWithoutTime", {u"a.tfnr"_s, u"--now"_s, u"16/06/2024"_s}},
                      UsageCase{"UnknownOption", {u"a.tfnr"_s, u"--fix"_s}},
                      UsageCase{"TwoReports", {u"a.tfnr"_s, u"b.tfnr"_s}}),
    [](const ::testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// With --help the usage goes to standard output and the exit code is 0, unlike a usage error.
TEST(CheckCommandHelp, PrintsUsage)
{
    QProcess process;
    process.start(QStringLiteral(PARVANE_CLI_PATH), {u"check"_s, u"--help"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Usage: parvane-cli check"));
}

} // namespace
