/*
 * Runs the built parvane-cli "pdf" command (blank, prefill, media and import) as a child process
 * and checks exit codes, messages, written files and the report it changes. The fixture saves a
 * report with a payer, a supplier and one payee, ID 5, whose details pass the payee checks; some
 * tests overwrite it or name a new report. Written PDFs are checked only by their first five
 * bytes, and imports by loading the report back. Exit codes seen: 0 done, 1 refused, 2 usage, 3
 * file error.
 */
#include "core/model/reportfile.h"
#include "core/validation/payeesamples.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(PARVANE_CLI_PATH), QStringList{u"pdf"_s} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString fixture(const QString& name)
{
    // PARVANE_FIXTURES_DIR is joined to "/pdf/" by literal concatenation at compile time, so name
    // is a bare file name in that folder.
    return QStringLiteral(PARVANE_FIXTURES_DIR "/pdf/") + name;
}

QByteArray head(const QString& path, qint64 size)
{
    QFile file(path);
    // Reads at most size bytes; a file that cannot be opened gives an empty array, which never
    // equals a PDF header.
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

class PdfCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        Report report;
        report.SetPayerName(u"Orrindale Bakery Pty Ltd"_s);
        report.SetPayerAbn(u"53004085616"_s);
        report.SetSupplierName(u"Parvane Payroll"_s);
        report.SetEndDate(u"14/01/2021"_s);
        // The payee passes the payee checks, which a pre-filled declaration needs.
        CCards payee = SamplePayee(5);
        payee.SetSurname(u"Citizen"_s);
        payee.SetTitle(u"Ms"_s);
        report.PutPayee(payee);
        // Recorded as the highest ID in use, so payees imported later get 6, 7 and so on, as the
        // import tests expect.
        report.SetHighestPayeeId(5);
        ASSERT_TRUE(ReportFile::save(report, reportPath()).ok());
    }
    QString reportPath() const { return m_folder.filePath(u"report.tfnr"_s); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

TEST_F(PdfCommand, HelpNamesEveryAction)
{
    const CliRun run = runCli({u"--help"_s});
    EXPECT_EQ(run.exitCode, 0);
    for (const QString& action : {u"blank"_s, u"prefill"_s, u"media"_s, u"import"_s})
        EXPECT_TRUE(run.out.contains(u"parvane-cli pdf "_s + action)) << action.toStdString();
}

TEST_F(PdfCommand, WritesTheThreeForms)
{
    // Each case pairs arguments with the exact standard output expected; the media case spells its
    // options as --opt=value, so both spellings are exercised.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{u"blank"_s, u"--report"_s, reportPath(), u"--output"_s, path(u"blank.pdf"_s)},
         u"Saved. \nProvide a copy of this PDF together with the ATO Instructions link to your "
         u"employees.\n"_s},
        {{u"prefill"_s, u"--report"_s, reportPath(), u"--payee"_s, u"5"_s, u"--output"_s,
          path(u"prefill.pdf"_s)},
         u"Saved.\n"_s},
        {{u"media"_s, u"--report="_s + reportPath(), u"--output="_s + path(u"media.pdf"_s)},
         u"Saved.\n\nPrint the form and complete \nSections B, C and D before posting.\n"_s},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.message);
        EXPECT_EQ(run.err, QString());
        // Taking the last '='-separated section pulls the output path out of the last argument in
        // either spelling: "--output=/tmp/x/media.pdf" gives "/tmp/x/media.pdf", and a path with
        // no '=' comes back whole.
        EXPECT_EQ(head(c.args.last().section(u'=', -1), 5), QByteArray("%PDF-"));
    }
}

TEST_F(PdfCommand, BlankWithoutPayerIsRefused)
{
    // An empty report has no payer, so blank is refused with exit 1 and leaves no PDF.
    Report report;
    ASSERT_TRUE(ReportFile::save(report, reportPath()).ok());
    const CliRun run =
        runCli({u"blank"_s, u"--report"_s, reportPath(), u"--output"_s, path(u"blank.pdf"_s)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, u"Please select a Payer first.\n"_s);
    EXPECT_FALSE(QFileInfo::exists(path(u"blank.pdf"_s)));
}

TEST_F(PdfCommand, UnknownPayeeIsRefused)
{
    // Only payee 5 exists in the fixture report.
    const CliRun run = runCli({u"prefill"_s, u"--report"_s, reportPath(), u"--payee"_s, u"6"_s,
                               u"--output"_s, path(u"p.pdf"_s)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"no payee with ID 6"_s)) << run.err.toStdString();
}

TEST_F(PdfCommand, UsageErrors)
{
    // In turn: no action, an unknown action, blank without --output, prefill without --payee, a
    // payee ID that is not a number, import with no PDF files, and media with an option it does
    // not take.
    const QStringList cases[] = {
        {},
        {u"shred"_s},
        {u"blank"_s, u"--report"_s, reportPath()},
        {u"prefill"_s, u"--report"_s, reportPath(), u"--output"_s, path(u"p.pdf"_s)},
        {u"prefill"_s, u"--report"_s, reportPath(), u"--payee"_s, u"five"_s, u"--output"_s,
         path(u"p.pdf"_s)},
        {u"import"_s, u"--into"_s, reportPath()},
        {u"media"_s, u"--report"_s, reportPath(), u"--output"_s, path(u"m.pdf"_s), u"--colour"_s,
         u"red"_s},
    };
    for (const QStringList& args : cases) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"Usage:"_s));
    }
}

TEST_F(PdfCommand, MissingReportIsAFileError)
{
    // A missing report is a file error (3), not a usage error.
    const CliRun run =
        runCli({u"media"_s, u"--report"_s, path(u"none.tfnr"_s), u"--output"_s, path(u"m.pdf"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.startsWith(u"error on file open\n"_s)) << run.err.toStdString();
}

TEST_F(PdfCommand, ImportAddsPayeesAndNamesTheFileThatFailed)
{
    // The middle file is not a PDF. The two good ones are still imported as payees 6 and 7, after
    // the fixture's 5, yet the run exits 3 and names the failed file on standard error.
    const CliRun run =
        runCli({u"import"_s, u"--into"_s, reportPath(), fixture(u"completed_pypdf.pdf"_s),
                fixture(u"not_a_pdf.pdf"_s), fixture(u"completed_pdftk.pdf"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, u"Added payee 6 from completed_pypdf.pdf.\n"
                       u"Added payee 7 from completed_pdftk.pdf.\n"_s);
    EXPECT_TRUE(run.err.startsWith(
        u"The Payee in not_a_pdf.pdf could not imported due to an error in the pdf.\n("_s))
        << run.err.toStdString();

    const Result<Report> report = ReportFile::load(reportPath());
    ASSERT_TRUE(report.ok());
    // Three payees: the fixture's 5, plus 6 and 7; an imported payee is stored with Checked set to
    // "No".
    EXPECT_EQ(report->PayeeCount(), 3);
    EXPECT_EQ(report->GetHighestPayeeId(), 7);
    ASSERT_TRUE(report->FindPayee(7));
    EXPECT_EQ(report->FindPayee(7)->GetSurname(), u"Papadopoulos"_s);
    EXPECT_EQ(report->FindPayee(7)->GetChecked(), u"No"_s);
}

TEST_F(PdfCommand, ImportOfOnlyBrokenFilesLeavesTheReportAlone)
{
    // 1 << 20 is 1,048,576 bytes, enough to take the whole small report, so the before and after
    // snapshots can be compared.
    const QByteArray before = head(reportPath(), 1 << 20);
    const CliRun run = runCli({u"import"_s, u"--into"_s, reportPath(), fixture(u"no_form.pdf"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.startsWith(
        u"The Payee in no_form.pdf could not imported due to an error in the pdf.\n("_s))
        << run.err.toStdString();
    EXPECT_EQ(head(reportPath(), 1 << 20), before);
}

TEST_F(PdfCommand, ImportSaysWhichFilesAreDamagedAndCreatesAMissingReport)
{
    const QString created = path(u"new.tfnr"_s);
    const CliRun run = runCli({u"import"_s, u"--into"_s, created, fixture(u"broken_xref.pdf"_s),
                               fixture(u"cut_in_last_save.pdf"_s), fixture(u"saved_twice.pdf"_s)});
    EXPECT_EQ(run.exitCode, 3);
    // Two of the three files are damaged, and each is counted once by its "the file is damaged"
    // text. The good file becomes payee 1 in the newly created report.
    EXPECT_EQ(run.out, u"Added payee 1 from saved_twice.pdf.\n"_s);
    EXPECT_TRUE(run.err.startsWith(u"The Payee in broken_xref.pdf"_s)) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u"the file is damaged"_s), 2) << run.err.toStdString();
    const Result<Report> report = ReportFile::load(created);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report->PayeeCount(), 1);
    EXPECT_EQ(report->FindPayee(1)->GetSurname(), u"Pappas"_s);
}

TEST_F(PdfCommand, PrefillOfAPayeeThatFailsTheChecksIsRefusedWithTheReasons)
{
    Result<Report> report = ReportFile::load(reportPath());
    ASSERT_TRUE(report.ok());
    CCards payee = SamplePayee(6);
    // An unrecognised state and month 13 both fail the payee checks, and the refusal must name
    // each bad value.
    payee.SetState(u"VICTORIA"_s);
    payee.SetDobMonth(u"13"_s);
    report->PutPayee(payee);
    ASSERT_TRUE(ReportFile::save(*report, reportPath()).ok());

    const CliRun run = runCli({u"prefill"_s, u"--report"_s, reportPath(), u"--payee"_s, u"6"_s,
                               u"--output"_s, path(u"p.pdf"_s)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(u"parvane-cli pdf: payee 6 does not pass the payee checks"_s));
    for (const QString& reason : {u"State"_s, u"VICTORIA"_s, u"13"_s})
        EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(u"p.pdf"_s)));
}

TEST_F(PdfCommand, PrefilledDeclarationImportsBackAsTheSamePayee)
{
    // Round trip: the declaration prefilled from payee 5 is imported back into the same report as
    // a new payee, ID 6, with the same surname and title.
    ASSERT_EQ(runCli({u"prefill"_s, u"--report"_s, reportPath(), u"--payee"_s, u"5"_s,
                      u"--output"_s, path(u"Citizen.pdf"_s)})
                  .exitCode,
              0);
    const CliRun run = runCli({u"import"_s, u"--into"_s, reportPath(), path(u"Citizen.pdf"_s)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Result<Report> report = ReportFile::load(reportPath());
    ASSERT_TRUE(report.ok());
    ASSERT_TRUE(report->FindPayee(6));
    EXPECT_EQ(report->FindPayee(6)->GetSurname(), u"Citizen"_s);
    EXPECT_EQ(report->FindPayee(6)->GetTitle(), u"Ms"_s);
}

} // namespace
