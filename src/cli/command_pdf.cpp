#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/validation/payeerules.h"
#include "core/validation/screencheck.h"
#include "pdf/declarationimport.h"
#include "pdf/declarationsnapshot.h"
#include "pdf/mediaformdetails.h"
#include "pdf/payeronform.h"
#include "pdf/pdfformsaver.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>

using namespace Qt::StringLiterals;

// parvane-cli pdf: the blank, pre-filled and media PDF forms of a report, and the import of
// completed declarations into it.
namespace {

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli pdf blank --report REPORT.tfnr --output OUT.pdf\n"
              "       parvane-cli pdf prefill --report REPORT.tfnr --payee ID --output OUT.pdf\n"
              "       parvane-cli pdf media --report REPORT.tfnr --output OUT.pdf\n"
              "       parvane-cli pdf import --into REPORT.tfnr FILE.pdf...\n\n"
              "  blank    write a blank TFN declaration showing the report payer's name and ABN\n"
              "  prefill  write a TFN declaration filled in with one payee's details\n"
              "  media    write the media form for a lodgement file posted on physical media\n"
              "  import   add one payee to the report for each completed declaration, and save\n"
              "           the report (created when it does not exist)\n\n"
              "A payee is pre-filled only when it passes the payee checks, as in the payee\n"
              "details dialog. An existing output file is replaced.\n"
              "Exit codes: 0 done, 1 refused by a rule, 2 usage error, 3 file error.\n";
}

int usageError(CliIo& io, const QString& problem)
{
    io.err << "parvane-cli pdf: " << problem << "\n\n";
    printUsage(io.err);
    return ExitCode::Usage;
}

// The options of one subcommand ("--name value" or "--name=value") and what follows them.
struct Arguments {
    QMap<QString, QString> options;
    QStringList files;
    QString problem; // empty when the arguments could be parsed
};

Arguments parse(const QStringList& args, const QStringList& known)
{
    Arguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u"--"_s)) {
            parsed.files.append(arg);
            continue;
        }
        QString name = arg.mid(2);
        QString value;
        const qsizetype equals = name.indexOf(u'=');
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            parsed.problem = u"option --%1 needs a value"_s.arg(name);
            return parsed;
        }
        if (!known.contains(name)) {
            parsed.problem = u"unknown option --%1"_s.arg(name);
            return parsed;
        }
        parsed.options.insert(name, value);
    }
    for (const QString& name : known) {
        if (parsed.options.value(name).isEmpty()) {
            parsed.problem = u"option --%1 is required"_s.arg(name);
            return parsed;
        }
    }
    return parsed;
}

// Prints the form's message: on success to stdout, on failure to stderr with the diagnosis.
int finish(const Result<QString>& saved, CliIo& io, int failureCode)
{
    if (saved) {
        io.out << *saved << '\n';
        return ExitCode::Done;
    }
    io.err << saved.message() << '\n';
    if (!saved.failure().detail.isEmpty())
        io.err << "(" << saved.failure().detail << ")\n";
    return failureCode;
}

void printFailure(const Failure& failure, CliIo& io)
{
    io.err << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "(" << failure.detail << ")\n";
}

int printLoadFailure(const Failure& failure, CliIo& io)
{
    printFailure(failure, io);
    return ExitCode::FileError;
}

// The payee details dialog checks the payee before it writes a declaration for it, so that a
// payee never receives a form with values the tax office would refuse; so does the command.
bool passesPayeeChecks(const CCards& payee, CliIo& io)
{
    const PayeeEntry entry = PayeeEntryFromRecord(payee);
    const ScreenCheck check = CheckPayeeOnScreen(entry, QDateTime::currentDateTime());
    if (!check.blocked)
        return true;
    io.err << "parvane-cli pdf: payee " << payee.GetPayeeId()
           << " does not pass the payee checks; correct it first:\n";
    for (const PayeeFinding& finding : check.findings) {
        const bool warning = finding.kind == MarkerKind::Warning;
        // A warning the payee was saved to ignore does not stop the form.
        if (warning && check.ignoreWarnings)
            continue;
        io.err << "  " << (warning ? "warning: " : "error: ") << finding.reason << '\n';
    }
    return false;
}

int runForm(const QString& kind, const QStringList& args, CliIo& io)
{
    QStringList known{u"report"_s, u"output"_s};
    if (kind == u"prefill")
        known.append(u"payee"_s);
    const Arguments parsed = parse(args, known);
    if (!parsed.problem.isEmpty())
        return usageError(io, parsed.problem);
    if (!parsed.files.isEmpty())
        return usageError(io, u"unexpected argument '%1'"_s.arg(parsed.files.first()));

    const Result<Report> report = readCliReport(parsed.options.value(u"report"_s), io);
    if (!report)
        return printLoadFailure(report.failure(), io);
    const QString output = parsed.options.value(u"output"_s);
    const PayerOnForm payer = PayerOnForm::fromReport(*report);

    if (kind == u"blank") {
        const Result<QString> saved = PdfFormSaver::saveBlankDeclaration(payer, output);
        // Without a payer there is nothing to write: a refusal, not a file error.
        return finish(saved, io, payer.name.isEmpty() ? ExitCode::Refused : ExitCode::FileError);
    }
    if (kind == u"media")
        return finish(PdfFormSaver::saveMediaForm(MediaFormDetails::fromReport(*report), output),
                      io, ExitCode::FileError);

    bool isNumber = false;
    const QString idText = parsed.options.value(u"payee"_s);
    const int payeeId = idText.toInt(&isNumber);
    if (!isNumber)
        return usageError(io, u"the payee ID '%1' is not a number"_s.arg(idText));
    const CCards* payee = report->FindPayee(payeeId);
    if (!payee) {
        io.err << "parvane-cli pdf: the report has no payee with ID " << payeeId << ".\n";
        return ExitCode::Refused;
    }
    if (!passesPayeeChecks(*payee, io))
        return ExitCode::Refused;
    // The declaration shows the payee as the dialog's PDF button would: cleaned as the checks
    // read it.
    const CCards cleaned = PayeeRules::CleanPayee(EntryAsRecord(PayeeEntryFromRecord(*payee)));
    return finish(PdfFormSaver::savePrefilledDeclaration(
                      payer, DeclarationSnapshot::fromPayee(cleaned), output),
                  io, ExitCode::FileError);
}

int runImportDeclarations(const QStringList& args, CliIo& io)
{
    const Arguments parsed = parse(args, {u"into"_s});
    if (!parsed.problem.isEmpty())
        return usageError(io, parsed.problem);
    if (parsed.files.isEmpty())
        return usageError(io, u"name at least one completed declaration to import"_s);

    // As the tab-delimited import does, a report that does not exist yet is started afresh.
    const QString reportPath = parsed.options.value(u"into"_s);
    Result<CliReport> loaded = QFileInfo::exists(reportPath) ? loadCliReport(reportPath, io)
                                                             : Result<CliReport>(CliReport{});
    if (!loaded)
        return printLoadFailure(loaded.failure(), io);
    Report* const report = &loaded->report;

    bool anyFailed = false;
    for (const QString& file : parsed.files) {
        const Result<int> imported = DeclarationImport::importFile(*report, file);
        if (imported) {
            io.out << "Added payee " << *imported << " from " << QFileInfo(file).fileName()
                   << ".\n";
        } else {
            anyFailed = true;
            printFailure(imported.failure(), io);
        }
    }
    if (report->IsModified()) {
        const Status saved = saveCliReport(*report, reportPath, loaded->password);
        if (!saved) {
            io.err << saved.message() << '\n';
            return ExitCode::FileError;
        }
    }
    return anyFailed ? ExitCode::FileError : ExitCode::Done;
}

} // namespace

int runPdf(const QStringList& args, CliIo& io)
{
    if (args.isEmpty())
        return usageError(io, u"name what to do: blank, prefill, media or import"_s);
    const QString action = args.first();
    const QStringList rest = args.mid(1);
    if (action == u"--help" || action == u"-h" || action == u"help" || rest.contains(u"--help"_s)) {
        printUsage(io.out);
        return ExitCode::Done;
    }
    if (action == u"blank" || action == u"prefill" || action == u"media")
        return runForm(action, rest, io);
    if (action == u"import")
        return runImportDeclarations(rest, io);
    return usageError(io, u"unknown action '%1'"_s.arg(action));
}
