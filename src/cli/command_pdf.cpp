#include "cliio.h"
#include "clireport.h"
#include "declarationimport.h"
#include "declarationsnapshot.h"
#include "mediaformdetails.h"
#include "model/reportfile.h"
#include "payeronform.h"
#include "pdfformsaver.h"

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
              "           the report\n\n"
              "An existing output file is replaced.\n"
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

int printLoadFailure(const Failure& failure, CliIo& io)
{
    io.err << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "(" << failure.detail << ")\n";
    return ExitCode::FileError;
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
    return finish(PdfFormSaver::savePrefilledDeclaration(
                      payer, DeclarationSnapshot::fromPayee(*payee), output),
                  io, ExitCode::FileError);
}

int runImportDeclarations(const QStringList& args, CliIo& io)
{
    const Arguments parsed = parse(args, {u"into"_s});
    if (!parsed.problem.isEmpty())
        return usageError(io, parsed.problem);
    if (parsed.files.isEmpty())
        return usageError(io, u"name at least one completed declaration to import"_s);

    const QString reportPath = parsed.options.value(u"into"_s);
    Result<CliReport> loaded = loadCliReport(reportPath, io);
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
            io.err << imported.message() << '\n';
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
