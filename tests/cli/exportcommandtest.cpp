/*
 * Runs the tool's export subcommand through the shared ImportExportCli helpers, exporting a report
 * saved in a temporary folder to a text file. The tests check the exported bytes, that the file
 * imports back, and the exit codes for an empty report, file errors and usage errors. The export
 * is Windows-1252 with CR LF line endings: 19 heading lines, then one line per payee in order of
 * ID.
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
using ImportExportCli::readFile;

CliRun runCli(const QStringList& args)
{
    return ImportExportCli::run(args);
}

// Always saves as r.tfnr in the folder; a failed save is an EXPECT, so the test continues.
QString savedReport(const QTemporaryDir& dir, const Report& report)
{
    const QString path = dir.filePath(u"r.tfnr"_s);
    EXPECT_TRUE(ReportFile::save(report, path).ok());
    return path;
}

// IDs 9 and 2 are put in that order so the export's sorting by ID can be seen. The surname has a
// character outside ASCII to test the encoding, and a tax-free threshold of "0" exports as "No".
Report twoPayees()
{
    Report report;
    CCards a(9);
    a.SetSurname(u"Zo\u00EB"_s);
    a.SetTaxFreeThreshold(u"0"_s);
    CCards b(2);
    b.SetSurname(u"Abe"_s);
    report.PutPayee(a);
    report.PutPayee(b);
    return report;
}

} // namespace

TEST(ExportCommand, WritesTheExportInWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"TFNDecExport.txt"_s);
    const CliRun run = runCli({u"export"_s, savedReport(dir, twoPayees()), u"--output"_s, output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Saved.\n"_s);
    const QByteArray bytes = readFile(output);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 22); // 19 heading lines, two payees, nothing after the last LF
    // Every piece but the empty one after the final LF must end with CR, so all lines end in CR
    // LF.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines[0].startsWith("Payee Export - Designed to mirror"));
    EXPECT_TRUE(lines[19].startsWith("2\t\t\tAbe\t"));
    // In Windows-1252 the surname's ë is the single byte 0xEB, not a two-byte UTF-8 sequence.
    EXPECT_TRUE(lines[20].startsWith("9\t\t\tZo\xEB\t"));
    // The field at index 21 of payee 9's line carries the tax-free threshold set to "0" above.
    EXPECT_EQ(lines[20].split('\t')[21], QByteArray("No"));
}

// Exporting and then importing into a new report keeps both payees and the non-ASCII surname, so
// the two subcommands agree on the layout and the encoding.
TEST(ExportCommand, ExportedFileImportsBack)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"e.txt"_s);
    ASSERT_EQ(runCli({u"export"_s, savedReport(dir, twoPayees()), u"-o"_s, output}).exitCode, 0);
    const QString copy = dir.filePath(u"copy.tfnr"_s);
    const CliRun run = runCli({u"import"_s, output, u"--into"_s, copy});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto report = ReportFile::load(copy);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report->PayeeCount(), 2);
    EXPECT_EQ(report->FindPayee(9)->GetSurname(), u"Zo\u00EB"_s);
}

// An empty report exits with 1 and no output file is created.
TEST(ExportCommand, ReportWithoutPayeesIsRefused)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"e.txt"_s);
    const CliRun run = runCli({u"export"_s, savedReport(dir, Report()), u"--output"_s, output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"There are no Payees to Export."_s));
    EXPECT_FALSE(QFile::exists(output));
}

TEST(ExportCommand, MissingReportIsAFileError)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"missing.tfnr"_s);
    const CliRun run = runCli({u"export"_s, reportPath, u"--output"_s, dir.filePath(u"e.txt"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(reportPath)));
}

// The output's folder does not exist. Standard error starts with the save message, then the path
// in parentheses on the next line.
TEST(ExportCommand, UnwritableOutputIsAFileErrorNamingIt)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"no such folder/e.txt"_s);
    const CliRun run = runCli({u"export"_s, savedReport(dir, twoPayees()), u"--output"_s, output});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.startsWith(u"An unknown error has occurred during \nthe file "
                                   u"save process - Ref #2005a.\n("_s +
                                   QDir::toNativeSeparators(output)));
}

// A missing --output, a missing report and two reports each exit with 2; --help exits 0 and
// mentions --output.
TEST(ExportCommand, UsageErrors)
{
    EXPECT_EQ(runCli({u"export"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"export"_s, u"r.tfnr"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"export"_s, u"--output"_s, u"e.txt"_s}).exitCode, 2);
    EXPECT_EQ(runCli({u"export"_s, u"r.tfnr"_s, u"s.tfnr"_s, u"-o"_s, u"e.txt"_s}).exitCode, 2);
    const CliRun help = runCli({u"export"_s, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"--output"_s));
}
