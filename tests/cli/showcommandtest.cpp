/*
 * Checks the `show` command's human-readable and JSON output for a sample report, for an empty
 * report and for a report with unusual values, as well as its file and usage errors. Each test
 * runs the command through `ReportCli::run` and compares the exit code and output. Plain output
 * has a block of labelled lines, a blank line, and then a table with one row per payee. The table
 * is left out when there are no payees.
 */
#include "reportcli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using ReportCli::run;
using ReportCli::samplePath;

namespace {

TEST(ShowCommand, PrintsTheReportAndOneLinePerPayee)
{
    const auto result = run({u"show"_s, samplePath(u"sample.tfnr"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Labels are padded to 16 columns. Rows follow the payees' own IDs, so IDs 4 and 6 simply do
    // not appear. IDs are right-aligned, and the other columns are as wide as their longest value.
    EXPECT_EQ(result.out.toStdString(),
              "Payer:          Banksia Hill Nurseries Pty Ltd  ABN 39 410 843 405  branch 001\n"
              "Trading name:   Banksia Hill Garden Centre\n"
              "Payer key:      39410843405001\n"
              "Supplier:       Harbourside Payroll Services  ABN 75 086 754 553\n"
              "Start date:     09/11/2024\n"
              "End date:       22/11/2024\n"
              "File reference: BHN FN 2024-24\n"
              "Payees:         7\n"
              "\n"
              "ID  Surname   First name  TFN        Checked\n"
              " 1  Mitchell  Sarah       964124329  Yes\n"
              " 2  O'Connor  Liam        562679966  Yes\n"
              " 3  Sharma    Priya       647588440  Yes\n"
              " 5  Becker    Lukas       672062506  Yes\n"
              " 7  Thompson  Grace       913736585  Yes\n"
              " 8  Kim       Daniel      245446059  Yes\n"
              " 9  Rahman    Aisha       797586252  Yes\n");
}

TEST(ShowCommand, PrintsJson)
{
    const auto result = run({u"show"_s, samplePath(u"sample.tfnr"_s), u"--json"_s});
    ASSERT_EQ(result.exitCode, 0);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // In JSON the supplier ABN appears as bare digits, while the plain text shows it spaced.
    EXPECT_EQ(report[u"payer"_s][u"name"_s].toString(), u"Banksia Hill Nurseries Pty Ltd"_s);
    EXPECT_EQ(report[u"payer"_s][u"key"_s].toString(), u"39410843405001"_s);
    EXPECT_TRUE(report[u"payer"_s][u"inPayerList"_s].toBool());
    EXPECT_EQ(report[u"supplier"_s][u"abn"_s].toString(), u"75086754553"_s);
    EXPECT_EQ(report[u"startDate"_s].toString(), u"09/11/2024"_s);
    EXPECT_EQ(report[u"endDate"_s].toString(), u"22/11/2024"_s);
    EXPECT_EQ(report[u"fileReference"_s].toString(), u"BHN FN 2024-24"_s);
    const QJsonArray payees = report[u"payees"_s].toArray();
    ASSERT_EQ(payees.size(), 7);
    // Index 3 is the fourth payee in order, whose ID is 5 because IDs 4 and 6 are missing.
    EXPECT_EQ(payees[3][u"id"_s].toInt(), 5);
    EXPECT_EQ(payees[3][u"surname"_s].toString(), u"Becker"_s);
    EXPECT_EQ(payees[3][u"firstName"_s].toString(), u"Lukas"_s);
    EXPECT_EQ(payees[3][u"tfn"_s].toString(), u"672062506"_s);
    EXPECT_EQ(payees[3][u"checked"_s].toString(), u"Yes"_s);
}

TEST(ShowCommand, EmptyReportShowsNoneAndNoTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"new.tfnr"_s);
    ASSERT_TRUE(ReportFile::save(Report(), path).ok());
    const auto result = run({u"show"_s, path});
    ASSERT_EQ(result.exitCode, 0);
    // A default Report has no payer, which is shown as "(none)".
    EXPECT_TRUE(result.out.contains(u"Payer:          (none)\n"_s));
    // The output ends right after the payee count, with no blank line or table header.
    EXPECT_TRUE(result.out.endsWith(u"Payees:         0\n"_s)) << result.out.toStdString();
}

TEST(ShowCommand, MissingReportIsAFileError)
{
    const auto result = run({u"show"_s, u"/no/such/report.tfnr"_s});
    EXPECT_EQ(result.exitCode, 3);
    // The path in the message uses the platform's native separators.
    EXPECT_TRUE(result.err.contains(QDir::toNativeSeparators(u"/no/such/report.tfnr"_s)));
    EXPECT_TRUE(result.err.contains(ReportFile::OpenFailedMessage));
}

TEST(ShowCommand, UsageErrors)
{
    for (const QStringList& args :
         {QStringList{u"show"_s}, QStringList{u"show"_s, u"a.tfnr"_s, u"--xml"_s},
          QStringList{u"show"_s, u"a.tfnr"_s, u"b.tfnr"_s}}) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(u"Usage: parvane-cli show"_s));
    }
    const auto help = run({u"show"_s, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Usage: parvane-cli show"_s));
}

} // namespace

namespace {

// The columns widen to their longest value, IDs of any length included, and what a name holds
// reaches the terminal with its control characters shown, other text as it is.
TEST(ShowCommand, ColumnsFitTheirLongestValueAndControlsAreShownEscaped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"widths.tfnr"_s);
    Report report;
    const auto add = [&report](int id, const QString& surname, const QString& firstName,
                               const QString& tfn, const QString& checked) {
        CCards payee(id);
        payee.SetSurname(surname);
        payee.SetFirstName(firstName);
        payee.SetTfn(tfn);
        payee.SetChecked(checked);
        report.PutPayee(payee);
    };
    // A negative ID and a six-digit ID both set the ID column width, which here comes from
    // "123456" (six characters).
    add(-12, u"Ng"_s, {}, {}, {});
    // A spaced TFN is shown as stored, which widens the TFN column to 11. The no-break space
    // inside the first name passes through unchanged.
    add(5, u"Wolfeschlegelsteinhausen"_s, u"Zoë\u00a0Ann"_s, u"123 456 782"_s, u"Error"_s);
    // The tab in the surname reaches the output as it is, while U+009B shows up as its two UTF-8
    // bytes written as \xc2\x9b.
    add(123456, u"O'Brien\tJr"_s, u"Ma\u009b2Jry"_s, u"000000000"_s, u"Yes"_s);
    ASSERT_TRUE(ReportFile::save(report, path).ok());
    const auto result = run({u"show"_s, path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Skips the header block by cutting at the first blank line.
    const QString table = result.out.mid(result.out.indexOf(u"\n\n"_s) + 2);
    EXPECT_EQ(table.toStdString(),
              "    ID  Surname                   First name  TFN          Checked\n"
              "   -12  Ng                                                 \n"
              "     5  Wolfeschlegelsteinhausen  Zoë\u00a0Ann     123 456 782  Error\n"
              "123456  O'Brien\tJr                Ma\\xc2\\x9b2Jry     000000000    Yes\n");
}

} // namespace
