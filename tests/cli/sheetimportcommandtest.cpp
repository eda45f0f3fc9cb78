/*
 * Runs the command-line import on spreadsheet and CSV fixtures and checks both what it prints and
 * the report file it leaves behind. Each case goes through `run`, which gives back the exit code
 * and the output and error text. The exit codes these tests expect are 0 for success, 1 for data
 * the import refuses, 2 for a usage error and 3 for a file that cannot be read. The tests also
 * check that no report file appears after any refusal or error.
 */
#include "core/model/reportfile.h"
#include "importexportcli.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ImportExportCli::CliRun;
using ImportExportCli::run;
using ImportExportCli::writeFile;

namespace {

// Builds the fixture path by joining the fixtures-folder macro with the literal at compile time,
// then adding the file name.
QString sheetFixture(const char* name)
{
    return QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/") + QString::fromLatin1(name);
}

} // namespace

TEST(SheetImportCommand, WorkbooksAndCsvFilesComeInMatchedByHeadings)
{
    for (const char* file : {"payees.xlsx", "payees.ods", "payees-utf16.csv"}) {
        // Each format gets its own folder, so every import starts with no report file already
        // there.
        QTemporaryDir dir;
        const QString reportPath = dir.filePath(u"r.tfnr"_s);
        const CliRun done = run({u"import"_s, sheetFixture(file), u"--into"_s, reportPath});
        EXPECT_EQ(done.exitCode, 0) << file << done.err.toStdString();
        // Three payee rows are expected in each of the xlsx, ods and UTF-16 CSV forms of the same
        // data, with payee 1's surname "Citizen" in all three.
        EXPECT_TRUE(done.out.contains(u"Imported data for 3 payees."_s)) << file;
        const auto report = ReportFile::load(reportPath);
        ASSERT_TRUE(report.ok()) << file;
        EXPECT_EQ(report->PayeeCount(), 3) << file;
        EXPECT_EQ(report->FindPayee(1)->GetSurname(), u"Citizen"_s) << file;
    }
}

TEST(SheetImportCommand, RefusalsListTheHeadingsAndFieldsAndWriteNothing)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"staff.csv"_s);
    // "Salary" matches no payee field, and both "Surname" and "Family name" match the surname, so
    // the file can be refused for either reason depending on what --map says.
    ASSERT_TRUE(writeFile(csv, "Surname,Salary,Family name\r\nCitizen,100,Citizen\r\n"));
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    struct Case {
        QStringList extra;
        int exitCode;
        const char16_t* says;
    };
    // clang-format off
    const Case cases[] = {
        {{}, 1, u"No payee field matches the heading \"Salary\"."},
        {{u"--map"_s, u"Salary=ignore"_s}, 1,
         u"The columns \"Surname\" and \"Family name\" both give the payee's surname."},
        {{u"--map"_s, u"Salary=wage"_s}, 1, u"There is no payee field \"wage\"."},
        {{u"--sheet"_s, u"Payees"_s}, 2, u"--sheet names a sheet of a workbook"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CliRun refused =
            run(QStringList{u"import"_s, csv, u"--into"_s, reportPath} + c.extra);
        EXPECT_EQ(refused.exitCode, c.exitCode) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QString::fromUtf16(c.says))) << refused.err.toStdString();
        // Every refusal leaves the shared report path unused, which is why the final import below
        // can still create it.
        EXPECT_FALSE(QFile::exists(reportPath));
        // Only data refusals (exit 1) list the headings and the known fields; usage errors are
        // skipped here.
        if (c.exitCode != 1)
            continue;
        EXPECT_TRUE(
            refused.err.contains(u"Headings found: \"Surname\", \"Salary\", \"Family name\"."_s));
        EXPECT_TRUE(refused.err.contains(u"Payee fields: payee-id, payroll-number, tfn,"_s));
    }

    const CliRun mapped = run(
        {u"import"_s, csv, u"--into"_s, reportPath, u"--map=Salary=ignore,Family name=ignore"_s});
    EXPECT_EQ(mapped.exitCode, 0) << mapped.err.toStdString();
}

TEST(SheetImportCommand, ASheetIsChosenByName)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    const QString book = sheetFixture("two-sheets.xlsx");
    // The sheet name can be given as a separate argument or as `--sheet=`. An unknown name fails
    // with 1 and lists the workbook's sheets in order.
    const CliRun missing =
        run({u"import"_s, book, u"--into"_s, reportPath, u"--sheet"_s, u"Pay"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(
        u"The workbook has no sheet named \"Pay\". Its sheets are: Summary, Staff."_s));
    const CliRun chosen = run({u"import"_s, book, u"--into"_s, reportPath, u"--sheet=Staff"_s});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    const auto report = ReportFile::load(reportPath);
    ASSERT_TRUE(report.ok());
    // Payee 1 comes from the Staff sheet, whose first surname is "Second".
    EXPECT_EQ(report->FindPayee(1)->GetSurname(), u"Second"_s);
}

// Workbooks that cannot be read are file errors; one with no payees in it is refused.
TEST(SheetImportCommand, UnreadableOrEmptyWorkbooksAddNothing)
{
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(u"r.tfnr"_s);
    // clang-format off
    const struct { const char* file; int exitCode; } cases[] = {
        {"password.xlsx", 3}, {"password.ods", 3}, {"damaged.xlsx", 3},
        {"empty.xlsx", 1}, {"heading-only.ods", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun refused = run({u"import"_s, sheetFixture(c.file), u"--into"_s, reportPath});
        EXPECT_EQ(refused.exitCode, c.exitCode) << c.file << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(reportPath));
    }
}

TEST(SheetImportCommand, CsvExportReadsBackIntoANewReport)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"first.tfnr"_s);
    ASSERT_EQ(run({u"import"_s, sheetFixture("payees.xlsx"), u"--into"_s, first}).exitCode, 0);
    const QString csv = dir.filePath(u"out.csv"_s);
    // Exports the report imported from the xlsx as CSV, then imports that CSV into a second
    // report.
    const CliRun exported = run({u"export"_s, first, u"--output"_s, csv, u"--format"_s, u"csv"_s});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // The CSV starts with a UTF-8 byte order mark followed by the export's own headings, and the
    // import must still match those headings.
    EXPECT_TRUE(ImportExportCli::readFile(csv).startsWith("\xEF\xBB\xBFPayee ID,Payroll No,TFN,"));
    const QString second = dir.filePath(u"second.tfnr"_s);
    ASSERT_EQ(run({u"import"_s, csv, u"--into"_s, second}).exitCode, 0);
    const auto a = ReportFile::load(first);
    const auto b = ReportFile::load(second);
    ASSERT_TRUE(a.ok() && b.ok());
    // The round trip must keep every payee the same, not just the number of payees.
    EXPECT_TRUE(a->Payees() == b->Payees());

    // An unknown export format is a usage error.
    EXPECT_EQ(run({u"export"_s, first, u"--output"_s, csv, u"--format"_s, u"xml"_s}).exitCode, 2);
}
