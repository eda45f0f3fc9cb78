#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/lodgement/lodgementstream.h"
#include "core/model/reportfile.h"
#include "core/payers/reportpayercheck.h"
#include "core/settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString TimeFormat = u"dd/MM/yyyy HH:mm"_s;

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli lodge REPORT.tfnr --output FILE [--summary FILE]\n"
              "                         [--generated-at \"DD/MM/YYYY HH:MM\"] [--folder DIR]\n\n"
              "Writes the TFNDEC lodgement file of the report to FILE and prints the record\n"
              "count message. Nothing is written when the report is refused.\n\n"
              "  --output        the lodgement file to write (usually TFNDEC.N01)\n"
              "  --summary       also write the readable summary of the lodgement file here\n"
              "  --generated-at  the generation time written in the summary (default: now)\n"
              "  --folder        the folder of the payer list (LiveTFNPayerList.mpl)\n\n"
              "Exit codes: 0 written, 1 refused by a rule, 2 usage error, 3 file error.\n";
}

struct LodgeOptions {
    QString report;
    QString output;
    QString summary;
    QString payerFolder;
    QDateTime generatedAt;
    bool help = false;
};

// Reads the arguments; gives the usage problem, or an empty text when they are right.
QString parseArguments(const QStringList& args, LodgeOptions& options)
{
    const auto valueOf = [&](qsizetype& i, QString& into) -> QString {
        if (i + 1 >= args.size())
            return u"%1 needs a value"_s.arg(args[i]);
        into = args[++i];
        return {};
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString problem;
        if (arg == u"--help" || arg == u"-h") {
            options.help = true;
        } else if (arg == u"--output") {
            problem = valueOf(i, options.output);
        } else if (arg == u"--summary") {
            problem = valueOf(i, options.summary);
        } else if (arg == u"--folder") {
            problem = valueOf(i, options.payerFolder);
        } else if (arg == u"--generated-at") {
            QString text;
            problem = valueOf(i, text);
            options.generatedAt = QDateTime::fromString(text, TimeFormat);
            if (problem.isEmpty() && !options.generatedAt.isValid())
                problem = u"--generated-at \"%1\" is not a time \"DD/MM/YYYY HH:MM\""_s.arg(text);
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            problem = u"unknown option '%1'"_s.arg(arg);
        } else if (options.report.isEmpty()) {
            options.report = arg;
        } else {
            problem = u"only one report can be lodged at a time ('%1')"_s.arg(arg);
        }
        if (!problem.isEmpty())
            return problem;
    }
    if (options.help)
        return {};
    if (options.report.isEmpty())
        return u"no report file given"_s;
    if (options.output.isEmpty())
        return u"no lodgement file given (--output FILE)"_s;
    if (!options.summary.isEmpty() && QFileInfo(options.summary).absoluteFilePath() ==
                                          QFileInfo(options.output).absoluteFilePath())
        return u"the summary cannot be written over the lodgement file"_s;
    return {};
}

// Console output: a message box breaks lines with CR LF; a terminal needs only LF.
QString forConsole(QString message)
{
    return message.replace(u"\r\n"_s, u"\n"_s);
}

void printFailure(QTextStream& err, const Failure& failure)
{
    err << forConsole(failure.message) << '\n';
    if (!failure.detail.isEmpty())
        err << "(" << failure.detail << ")\n";
}

int fileError(CliIo& io, const QString& what, const QString& path, const Failure& failure)
{
    io.err << "parvane-cli lodge: " << what << ' ' << QDir::toNativeSeparators(path) << ":\n";
    printFailure(io.err, failure);
    return ExitCode::FileError;
}

// The payer list folder named by --folder must exist: the report's payer is looked up there.
int checkPayerFolder(const LodgeOptions& options, CliIo& io)
{
    if (!options.payerFolder.isEmpty() && !QFileInfo(options.payerFolder).isDir()) {
        return fileError(io, u"cannot use the payer list folder"_s, options.payerFolder,
                         {u"The folder does not exist."_s});
    }
    return ExitCode::Done;
}

// As opening a report in the program does: the report's payer is looked up in the live payer
// list again, which may refresh its ABN or mark it missing (generation then refuses it).
void checkReportPayer(Report& report, const LodgeOptions& options, CliIo& io)
{
    const QString folder = options.payerFolder.isEmpty()
                               ? SettingsStore().value(SettingsKey::PathPayerListFile)
                               : options.payerFolder;
    const ReportPayerCheck check = CheckReportPayerInFolder(report, folder);
    for (const QString& message : check.messages)
        io.err << forConsole(message) << '\n';
}

} // namespace

int runLodge(const QStringList& args, CliIo& io)
{
    LodgeOptions options;
    if (const QString problem = parseArguments(args, options); !problem.isEmpty()) {
        io.err << "parvane-cli lodge: " << problem << "\n\n";
        printUsage(io.err);
        return ExitCode::Usage;
    }
    if (options.help) {
        printUsage(io.out);
        return ExitCode::Done;
    }

    auto loaded = readCliReport(options.report, io);
    if (!loaded)
        return fileError(io, u"cannot read the report"_s, options.report, loaded.failure());
    Report report = std::move(loaded).value();
    // Checks that look beyond the report come before anything is generated.
    if (const int folder = checkPayerFolder(options, io); folder != ExitCode::Done)
        return folder;
    checkReportPayer(report, options, io);

    const QDateTime generatedAt =
        options.generatedAt.isValid() ? options.generatedAt : QDateTime::currentDateTime();
    // The records and the summary go to their files as they are made (LodgementStream).
    auto plan = LodgementStream::prepare(report, generatedAt);
    if (!plan) {
        printFailure(io.err, plan.failure());
        return ExitCode::Refused;
    }
    if (plan->hasSizeProblem())
        io.err << forConsole(plan->sizeWarning()) << '\n';
    io.out << forConsole(plan->countMessage()) << '\n';

    // The summary names the lodgement file by its full path, as the save dialog gives it.
    const QString outputPath = QFileInfo(options.output).absoluteFilePath();
    const LodgementStream::Request request{outputPath, QDir::toNativeSeparators(outputPath),
                                           options.summary};
    const LodgementStream::Written written = LodgementStream::write(report, *plan, request);
    if (!written.lodgement.saved) {
        return fileError(io, u"cannot write the lodgement file"_s, options.output,
                         {written.lodgement.message, written.lodgement.detail});
    }
    io.out << written.lodgement.message << '\n';

    if (written.summaryFile) {
        const LodgementSave::Outcome& saved = *written.summaryFile;
        if (!saved.saved) {
            return fileError(io, u"cannot write the summary"_s, options.summary,
                             {saved.message, saved.detail});
        }
        io.out << saved.message << '\n';
    }
    return ExitCode::Done;
}
