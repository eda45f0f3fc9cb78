/*
 * Writes the blank, pre-filled and media PDF forms of a report, and adds payees to a report from
 * completed declarations. run picks the action from the first positional argument. runForm reads
 * the report without changing it, hands it to PdfFormSaver, and passes the result to finish.
 * runImportDeclarations opens the report for change, imports each file in turn and saves once at
 * the end. A pre-filled declaration is written only after passesPayeeChecks finds nothing that
 * blocks the payee.
 */
#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/clock.h"
#include "core/validation/payeeentry.h"
#include "core/validation/screencheck.h"
#include "pdf/declarationimport.h"
#include "pdf/mediaformdetails.h"
#include "pdf/payeronform.h"
#include "pdf/pdfformsaver.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

// parvane-cli pdf: the blank, pre-filled and media PDF forms of a report, and the import of
// completed declarations into it.
namespace {

// Prints the form's message: on success to stdout, on failure as every failure is.
int finish(const Result<QString>& saved, CliIo& io)
{
    // A failure goes through io.fail, whose code becomes the exit code; the saved form's message
    // goes to stdout.
    if (!saved)
        return io.fail(saved.failure());
    io.out << *saved << '\n';
    return ExitCode::Done;
}

// The payee details dialog checks the payee before it writes a declaration for it, so that a
// payee never receives a form with values the tax office would refuse; so does the command.
bool passesPayeeChecks(const CCards& payee, CliIo& io)
{
    const PayeeEntry entry = PayeeEntryFromRecord(payee);
    // The payee is checked as at io.clock.now(), so the result can depend on the time the clock
    // gives.
    const ScreenCheck check = CheckPayeeOnScreen(entry, io.clock.now());
    // Only a blocking result stops the form; when nothing blocks, no finding is printed.
    if (!check.blocked)
        return true;
    io.err << "parvane-cli pdf: payee " << payee.GetPayeeId()
           << " does not pass the payee checks; correct it first:\n";
    // Both errors and warnings are listed, so the user sees everything to correct at once.
    for (const PayeeFinding& finding : check.findings) {
        const bool warning = finding.kind == MarkerKind::Warning;
        // A warning the payee was saved to ignore does not stop the form.
        if (warning && check.ignoreWarnings)
            continue;
        io.err << "  " << (warning ? "warning: " : "error: ") << finding.reason << '\n';
    }
    return false;
}

int runForm(const QString& kind, const CliArgs& args, CliIo& io)
{
    // kind has already been checked by run to be blank, prefill or media.
    const QString reportPath = args.value(u"report"_s);
    const QString output = args.value(u"output"_s);
    if (reportPath.isEmpty() || output.isEmpty())
        return io.usage(u"%1 needs --report and --output"_s.arg(kind));
    if (kind == u"prefill" && !args.isSet(u"payee"_s))
        return io.usage(u"prefill needs --payee ID"_s);
    // --into belongs to import, and --payee only to prefill. For example, "blank --report R
    // --output O --payee 3" is refused with "blank takes --report and --output".
    if (args.isSet(u"into"_s) || (kind != u"prefill" && args.isSet(u"payee"_s)))
        return io.usage(u"%1 takes --report and --output%2"_s.arg(
            kind, kind == u"prefill" ? u" and --payee"_s : QString()));
    // positional()[0] is the action itself, so a second entry is the first unexpected one.
    if (args.positional().size() > 1)
        return io.usage(u"unexpected argument '%1'"_s.arg(args.positional().at(1)));
    if (const auto overlap = io.refuseOverlap(
            {{u"--report"_s, reportPath}, {u"the password file"_s, io.passwordFile}},
            {{u"--output"_s, output}}))
        return *overlap;

    // The report is only read, never opened for change, so making a form cannot alter it.
    const Result<Report> report = readCliReport(reportPath, io);
    if (!report)
        return io.fail(report.failure());
    // The payer on the form is taken once and used by all three kinds.
    const PayerOnForm payer = PayerOnForm::fromReport(*report);
    if (kind == u"blank")
        return finish(PdfFormSaver::saveBlankDeclaration(payer, output), io);
    if (kind == u"media")
        return finish(PdfFormSaver::saveMediaForm(MediaFormDetails::fromReport(*report), output),
                      io);

    bool isNumber = false;
    const QString idText = args.value(u"payee"_s);
    // toInt accepts only a whole number: "12" gives 12, while "12a" or "abc" leave isNumber false
    // and give a usage error.
    const int payeeId = idText.toInt(&isNumber);
    if (!isNumber)
        return io.usage(u"the payee ID '%1' is not a number"_s.arg(idText));
    // payee points into report, which stays alive until the form is saved.
    const CCards* payee = report->FindPayee(payeeId);
    if (!payee) {
        io.err << "parvane-cli pdf: the report has no payee with ID " << payeeId << ".\n";
        // A missing payee is a refusal (exit 1), not a usage error.
        return ExitCode::Refused;
    }
    if (!passesPayeeChecks(*payee, io))
        return ExitCode::Refused;
    // The declaration shows the payee as the dialog's PDF button would: cleaned as the checks
    // read it.
    return finish(PdfFormSaver::savePrefilledDeclaration(
                      payer, CleanedEntry(PayeeEntryFromRecord(*payee)), output),
                  io);
}

int runImportDeclarations(const CliArgs& args, CliIo& io)
{
    const QString reportPath = args.value(u"into"_s);
    // mid(1) drops the "import" action, leaving only the declarations.
    const QStringList files = args.positional().mid(1);
    if (reportPath.isEmpty())
        return io.usage(u"import needs --into REPORT.tfnr"_s);
    // Options of the form actions are refused, so the import never runs with a half-meant command
    // line.
    if (args.isSet(u"report"_s) || args.isSet(u"output"_s) || args.isSet(u"payee"_s))
        return io.usage(u"import takes --into and the declarations"_s);
    if (files.isEmpty())
        return io.usage(u"name at least one completed declaration to import"_s);
    // The password file and every declaration are inputs; none of them may be the --into report.
    std::vector<CliFile> inputs{{u"the password file"_s, io.passwordFile}};
    for (const QString& file : files)
        inputs.push_back({u"the declaration"_s, file});
    if (const auto overlap = io.refuseOverlap(inputs, {{u"--into"_s, reportPath}}))
        return *overlap;

    // As the tab-delimited import does, a report that does not exist yet is started afresh.
    Result<CliReport> loaded = openCliReportForChange(reportPath, io, true);
    if (!loaded)
        return io.fail(loaded.failure());
    Report& report = loaded->report;
    bool anyFailed = false;
    // Each declaration is imported on its own: one that fails does not stop the rest, and the
    // payees already added are kept.
    for (const QString& file : files) {
        const Result<int> imported = DeclarationImport::importFile(report, file);
        if (imported) {
            io.out << "Added payee " << *imported << " from " << QFileInfo(file).fileName()
                   << ".\n";
        } else {
            anyFailed = true;
            // The code io.fail returns is dropped; the exit code is decided after the loop.
            io.fail(imported.failure());
        }
    }
    // The report is saved only when some declaration changed it; when every file failed, no save
    // takes place.
    if (report.IsModified()) {
        if (const Status saved = saveCliReport(*loaded, reportPath); !saved)
            return io.fail(saved.failure());
    }
    // Any failed declaration makes the exit code FileError (3), even when the others were added
    // and saved.
    return anyFailed ? ExitCode::FileError : ExitCode::Done;
}

int run(const CliArgs& args, CliIo& io)
{
    const QStringList positional = args.positional();
    if (positional.isEmpty())
        return io.usage(u"name what to do: blank, prefill, media or import"_s);
    const QString action = positional.first();
    // help is taken as an action and prints the whole command help to stdout.
    if (action == u"help") {
        io.out << PdfCommand().help();
        return ExitCode::Done;
    }
    if (action == u"blank" || action == u"prefill" || action == u"media")
        return runForm(action, args, io);
    if (action == u"import")
        return runImportDeclarations(args, io);
    return io.usage(u"unknown action '%1'"_s.arg(action));
}

} // namespace

const CliCommand& PdfCommand()
{
    // Built once on the first call; the help action above reads the same object.
    static const CliCommand command{
        .name = u"pdf"_s,
        .summary = u"write blank, pre-filled or media PDF forms, or import completed ones"_s,
        .usage = u"blank --report REPORT.tfnr --output OUT.pdf\n"
                 u"prefill --report REPORT.tfnr --payee ID --output OUT.pdf\n"
                 u"media --report REPORT.tfnr --output OUT.pdf\n"
                 u"import --into REPORT.tfnr FILE.pdf..."_s,
        .about =
            u"  blank    write a blank TFN declaration showing the report payer's name and ABN\n"
            u"  prefill  write a TFN declaration filled in with one payee's details\n"
            u"  media    write the media form for a lodgement file posted on physical media\n"
            u"  import   add one payee to the report for each completed declaration, and save\n"
            u"           the report (created when it does not exist)"_s,
        .options = {{u"report"_s, u"REPORT"_s, u"the report the form is made from"_s},
                    {u"output"_s, u"FILE"_s, u"the PDF file to write"_s},
                    {u"payee"_s, u"ID"_s, u"the payee whose declaration is pre-filled"_s},
                    {u"into"_s, u"REPORT"_s, u"the report the declarations are added to"_s}},
        .footnote = u"A payee is pre-filled only when it passes the payee checks, as in the payee\n"
                    u"details dialog. An existing output file is replaced.\n"
                    u"Exit codes: 0 done, 1 refused by a rule, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
