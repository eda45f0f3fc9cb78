/*
 * Runs the tool's import subcommand on payee text files, from fixtures in Windows-1252 with CR LF
 * and in UTF-16LE, into a new or an existing report. The tests check the messages on standard
 * output and the per-line rejections on standard error, each prefixed with the file's path and
 * line number. They also check what the report holds afterwards, and that a refused import or a
 * file error leaves no report, or leaves the existing one unchanged.
 */
#include "core/model/reportfile.h"
#include "importexportcli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ImportExportCli::CliRun;
using ImportExportCli::fixture;
using ImportExportCli::readFile;
using ImportExportCli::writeFile;

CliRun runCli(const QStringList& args)
{
    return ImportExportCli::run(args);
}

} // namespace

TEST(ImportCommand, CreatesTheReportAndPrintsTheMessages)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"new.tfnr"_s);
    const QString file = fixture("template_1252_crlf.txt");
    const CliRun run = runCli({u"import"_s, file, u"--into"_s, reportPath});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"Imported data for 3 payees. \n\nIf this is greater"_s));
    EXPECT_TRUE(run.err.contains(file + u":22: Payee with ID 3 could not be imported"_s));
    EXPECT_TRUE(run.err.contains(file + u":23: Payee with ID  could not be imported"_s));

    const auto report = ReportFile::load(reportPath);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report->PayeeCount(), 3);
    EXPECT_EQ(report->GetHighestPayeeId(), 3);
    EXPECT_EQ(report->GetPayeesChanged(), 1);
    EXPECT_EQ(report->FindPayee(1)->GetFirstName(), u"Zo\u00EB"_s);
}

// The existing report already holds payee 1 with a highest ID of 1. The import must add to it,
// keep its payer name, and leave payee 1 as it was.
TEST(ImportCommand, AddsToAnExistingReportWithoutReplacing)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    Report existing;
    CCards payee(1);
    payee.SetSurname(u"Kept"_s);
    existing.PutPayee(payee);
    existing.SetHighestPayeeId(1);
    existing.SetPayerName(u"Orrindale Pty Ltd"_s);
    ASSERT_TRUE(ReportFile::save(existing, reportPath).ok());

    // Uses the --into=value form and puts the file after the option.
    const CliRun run =
        runCli({u"import"_s, u"--into=%1"_s.arg(reportPath), fixture("template_utf16le.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto report = ReportFile::load(reportPath);
    ASSERT_TRUE(report.ok());
    // One existing payee plus the fixture's three.
    EXPECT_EQ(report->PayeeCount(), 4);
    EXPECT_EQ(report->FindPayee(1)->GetSurname(), u"Kept"_s);
    EXPECT_EQ(report->FindPayee(2)->GetFirstName(), u"Zo\u00EB"_s); // file's 1 was taken
    EXPECT_EQ(report->FindPayee(3)->GetFirstName(), u"\u0141ukasz"_s);
    EXPECT_EQ(report->GetPayerName(), u"Orrindale Pty Ltd"_s);
}

// Two lines that do not have 28 fields each: the layout check refuses the file with exit code 1
// and no report is created.
TEST(ImportCommand, WrongLayoutIsRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"short.txt"_s);
    ASSERT_TRUE(writeFile(file, "only\r\ntwo lines\r\n"));
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    const CliRun run = runCli({u"import"_s, file, u"--into"_s, reportPath});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"This file cannot be imported as number of fields per line is "
                                 u"not 28. \n\nSee Help for more information."_s));
    EXPECT_FALSE(QFile::exists(reportPath));
}

TEST(ImportCommand, NothingImportedLeavesTheReportAlone)
{
    // Two lines, the last of 28 fields and not ended: the layout passes, but no line is data.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"nodata.txt"_s);
    ASSERT_TRUE(writeFile(file, QByteArray("heading\r\n") + QByteArray(27, '\t') + "x"));
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    // With no line imported the run exits with 1 and the report is never created, not even empty.
    const CliRun run = runCli({u"import"_s, file, u"--into"_s, reportPath});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"No Payee data imported. See Help for assistance."_s));
    EXPECT_FALSE(QFile::exists(reportPath));
}

// A missing input file exits with 3. The message starts with the open error and names the path
// with native separators.
TEST(ImportCommand, MissingFileIsAFileErrorNamingIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"missing.txt"_s);
    const CliRun run = runCli({u"import"_s, file, u"--into"_s, dir.filePath(u"r.tfnr"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.startsWith(u"ERROR: Cannot open file"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(file)));
}

// A file that is not a report cannot be added to. The run exits with 3 and the file keeps its
// exact bytes.
TEST(ImportCommand, UnreadableReportIsAFileErrorAndStaysAsItWas)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"broken.tfnr"_s);
    ASSERT_TRUE(writeFile(reportPath, "not a report"));
    const CliRun run =
        runCli({u"import"_s, fixture("template_1252_crlf.txt"), u"--into"_s, reportPath});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(reportPath)));
    EXPECT_EQ(readFile(reportPath), QByteArray("not a report"));
}

// The report's folder does not exist, so saving it fails with exit code 3.
TEST(ImportCommand, UnwritableReportIsAFileError)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"no such folder/r.tfnr"_s);
    const CliRun run =
        runCli({u"import"_s, fixture("template_1252_crlf.txt"), u"--into"_s, reportPath});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(reportPath)));
}

// A missing --into, --into with no value, two files and an unknown option each exit with 2; --help
// exits 0 and mentions --into.
TEST(ImportCommand, UsageErrors)
{
    EXPECT_EQ(runCli({u"import"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"import"_s, u"a.txt"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"import"_s, u"a.txt"_s, u"--into"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"import"_s, u"a.txt"_s, u"b.txt"_s, u"--into"_s, u"r.tfnr"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"import"_s, u"a.txt"_s, u"--into"_s, u"r"_s, u"--bogus"_s}).exitCode, 2);
    const CliRun help = runCli({u"import"_s, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"--into"_s));
}
