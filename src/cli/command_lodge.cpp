#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/clock.h"
#include "core/lodgement/lodgementstream.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/reportpayercheck.h"
#include "core/settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString TimeFormat = u"dd/MM/yyyy HH:mm"_s;

// A message box breaks lines with CR LF; a terminal needs only LF.
QString forConsole(QString message)
{
    return message.replace(u"\r\n"_s, u"\n"_s);
}

int run(const CliArgs& args, CliIo& io)
{
    const QStringList reports = args.positional();
    if (reports.isEmpty())
        return io.usage(u"no report file given"_s);
    if (reports.size() > 1)
        return io.usage(u"only one report can be lodged at a time ('%1')"_s.arg(reports[1]));
    const QString& reportPath = reports.first();
    const QString output = args.value(u"output"_s);
    const QString summaryPath = args.value(u"summary"_s);
    const QString payerFolder = args.value(u"folder"_s);
    if (output.isEmpty())
        return io.usage(u"no lodgement file given (--output FILE)"_s);
    QDateTime generatedAt = io.clock.now();
    if (args.isSet(u"generated-at"_s)) {
        const QString text = args.value(u"generated-at"_s);
        generatedAt = QDateTime::fromString(text, TimeFormat);
        if (!generatedAt.isValid())
            return io.usage(
                u"--generated-at \"%1\" is not a time \"DD/MM/YYYY HH:MM\""_s.arg(text));
    }
    if (!payerFolder.isEmpty() && !QFileInfo(payerFolder).isDir())
        return io.fail({u"The payer list folder does not exist."_s,
                        QDir::toNativeSeparators(payerFolder), FailureKind::NotFound});
    // The report's payer is looked up in the live payer list again, as opening a report in the
    // program does: it may refresh the payer's ABN, or find the payer missing.
    const QString folder =
        payerFolder.isEmpty() ? SettingsStore().value(SettingsKey::PathPayerListFile) : payerFolder;
    const std::vector<CliFile> inputs = {{u"the report"_s, reportPath},
                                         {u"the payer list"_s, PayerListFile::livePath(folder)},
                                         {u"the password file"_s, io.passwordFile}};
    if (const auto overlap =
            io.refuseOverlap(inputs, {{u"--output"_s, output}, {u"--summary"_s, summaryPath}}))
        return *overlap;

    auto loaded = readCliReport(reportPath, io);
    if (!loaded)
        return io.fail(loaded.failure());
    Report report = std::move(loaded).value();
    const ReportPayerCheck check = CheckReportPayerInFolder(report, folder, io.clock);
    // A payer list that cannot be read says nothing about the payer: lodging stops there.
    if (check.loadFailure && check.loadFailure->kind != FailureKind::Damaged)
        return io.fail(*check.loadFailure);
    for (const QString& message : check.messages)
        io.err << forConsole(message) << '\n';

    // The records and the summary go to their files as they are made (LodgementStream), and
    // are counted on the way: the count is told once the walk is over, before what was saved.
    auto plan = LodgementStream::planToCount(report, generatedAt);
    if (!plan)
        return io.fail(plan.failure());

    // The summary names the lodgement file by its full path, as the save dialog gives it.
    const QString outputPath = QFileInfo(output).absoluteFilePath();
    const LodgementStream::Request request{outputPath, QDir::toNativeSeparators(outputPath),
                                           summaryPath};
    const LodgementStream::Written written = LodgementStream::write(report, *plan, request);
    if (written.characterCount) {
        plan->characterCount = *written.characterCount;
    } else {
        // The walk stopped early (a payee refused, or no file to write to): counted as the
        // program counts before it asks for the file, which refuses the same payee first.
        plan = LodgementStream::prepare(report, generatedAt);
        if (!plan)
            return io.fail(plan.failure());
    }
    if (plan->hasSizeProblem())
        io.err << forConsole(plan->sizeWarning()) << '\n';
    io.out << forConsole(plan->countMessage()) << '\n';
    if (!written.lodgement) {
        // Said first: the summary that could not be written kept the lodgement file back.
        if (written.summaryFile && !*written.summaryFile)
            io.fail(written.summaryFile->failure());
        return io.fail(written.lodgement.failure());
    }
    io.out << *written.lodgement << '\n';
    if (written.summaryFile) {
        if (!*written.summaryFile)
            return io.fail(written.summaryFile->failure());
        io.out << **written.summaryFile << '\n';
    }
    return ExitCode::Done;
}

} // namespace

const CliCommand& LodgeCommand()
{
    static const CliCommand command{
        .name = u"lodge"_s,
        .summary = u"write the lodgement file (and summary) of a report"_s,
        .usage = u"REPORT.tfnr --output FILE [--summary FILE]\n"
                 u" [--generated-at \"DD/MM/YYYY HH:MM\"] [--folder DIR]"_s,
        .about = u"Writes the TFNDEC lodgement file of the report to FILE and prints the record\n"
                 u"count message. Nothing is written when the report is refused; with --summary,\n"
                 u"both files are written or neither."_s,
        .options = {{u"output"_s, u"FILE"_s, u"the lodgement file to write (usually TFNDEC.N01)"_s},
                    {u"summary"_s, u"FILE"_s,
                     u"also write the readable summary of the lodgement file here"_s},
                    {u"generated-at"_s, u"TIME"_s,
                     u"the generation time written in the summary (default: now)"_s},
                    {u"folder"_s, u"DIR"_s,
                     u"the folder of the payer list (%1)"_s.arg(PayerListFile::LiveFileName)}},
        .footnote = u"Exit codes: 0 written, 1 refused by a rule, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
