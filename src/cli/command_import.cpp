#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/payees/tabimport.h"

using namespace Qt::StringLiterals;

namespace {

int run(const CliArgs& args, CliIo& io)
{
    const QStringList files = args.positional();
    const QString reportPath = args.value(u"into"_s);
    if (files.size() != 1)
        return io.usage(files.isEmpty() ? u"no file to import given"_s
                                        : u"only one file can be imported at a time"_s);
    if (reportPath.isEmpty())
        return io.usage(u"no report given (--into REPORT.tfnr)"_s);
    const QString& file = files.first();
    if (const auto overlap = io.refuseOverlap(
            {{u"the file to import"_s, file}, {u"the password file"_s, io.passwordFile}},
            {{u"--into"_s, reportPath}}))
        return *overlap;

    // The report is held from reading to saving: two imports into it never lose each other's
    // payees, and the program holding it open refuses the import.
    Result<CliReport> loaded = openCliReportForChange(reportPath, io, true);
    if (!loaded)
        return io.fail(loaded.failure());
    Report& report = loaded->report;

    const Result<TabImport::Outcome> outcome = TabImport::importFile(file, report);
    if (!outcome)
        return io.fail(outcome.failure());
    for (const TabImport::Problem& problem : outcome->problems)
        io.err << file << ':' << problem.lineNumber << ": " << problem.message() << '\n';
    if (outcome->importedCount() == 0) {
        io.err << outcome->closingMessage << '\n';
        return ExitCode::Refused;
    }
    if (const Status saved = saveCliReport(*loaded, reportPath); !saved)
        return io.fail(saved.failure());
    io.out << outcome->closingMessage << '\n';
    io.out << "Saved " << reportPath << " with " << report.PayeeCount() << " payees.\n";
    return ExitCode::Done;
}

} // namespace

const CliCommand& ImportCommand()
{
    static const CliCommand command{
        .name = u"import"_s,
        .summary = u"import payees from a tab-delimited file into a report"_s,
        .usage = u"FILE.txt --into REPORT.tfnr"_s,
        .about =
            u"Adds the payees of a tab-delimited file laid out like the import template (19\n"
            u"heading lines, then one payee of 28 columns per line) to a report, creating the\n"
            u"report when it does not exist, and saves it. Imported payees are marked as not\n"
            u"yet checked. The file may be Windows-1252, UTF-8 or UTF-16 text."_s,
        .options = {{u"into"_s, u"REPORT"_s, u"the report to add the payees to"_s}},
        .footnote = u"Exit codes: 0 imported, 1 nothing imported, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
