#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/payees/tabimport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const char* const ImportUsage =
    "Usage: parvane-cli import FILE.txt --into REPORT.tfnr\n\n"
    "Adds the payees of a tab-delimited file laid out like the import template (19 heading\n"
    "lines, then one payee of 28 columns per line) to a report, creating the report when it\n"
    "does not exist, and saves it. Imported payees are marked as not yet checked.\n"
    "The file may be Windows-1252, UTF-8 or UTF-16 text.\n";

struct ImportArguments {
    QString file;
    QString report;
};

// Reads "FILE --into REPORT" (or --into=REPORT) in any order; false when anything is missing
// or left over.
bool parseArguments(const QStringList& args, ImportArguments& parsed)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--into" && i + 1 < args.size() && parsed.report.isEmpty())
            parsed.report = args[++i];
        else if (arg.startsWith(u"--into=") && parsed.report.isEmpty())
            parsed.report = arg.mid(7);
        else if (!arg.startsWith(u"--") && parsed.file.isEmpty())
            parsed.file = arg;
        else
            return false;
    }
    return !parsed.file.isEmpty() && !parsed.report.isEmpty();
}

void printFailure(CliIo& io, const QString& file, const Failure& failure)
{
    io.err << "parvane-cli: " << file << ": " << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "  (" << failure.detail << ")\n";
}

} // namespace

int runImport(const QStringList& args, CliIo& io)
{
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        io.out << ImportUsage;
        return ExitCode::Done;
    }
    ImportArguments parsed;
    if (!parseArguments(args, parsed)) {
        io.err << ImportUsage;
        return ExitCode::Usage;
    }

    Report report;
    QString password; // a report protected with a password stays protected
    if (QFileInfo::exists(parsed.report)) {
        Result<CliReport> loaded = loadCliReport(parsed.report, io);
        if (!loaded) {
            printFailure(io, parsed.report, loaded.failure());
            return ExitCode::FileError;
        }
        report = std::move(loaded->report);
        password = std::move(loaded->password);
    }

    const Result<TabImport::Outcome> outcome = TabImport::importFile(parsed.file, report);
    if (!outcome) {
        printFailure(io, parsed.file, outcome.failure());
        return outcome.message() == TabImport::CannotOpenMessage ? ExitCode::FileError
                                                                 : ExitCode::Refused;
    }
    for (const TabImport::Problem& problem : outcome->problems)
        io.err << parsed.file << ':' << problem.lineNumber << ": " << problem.message() << '\n';
    if (outcome->importedCount() == 0) {
        io.err << outcome->closingMessage << '\n';
        return ExitCode::Refused;
    }

    if (const Status saved = saveCliReport(report, parsed.report, password); !saved) {
        printFailure(io, parsed.report, saved.failure());
        return ExitCode::FileError;
    }
    io.out << outcome->closingMessage << '\n';
    io.out << "Saved " << parsed.report << " with " << report.PayeeCount() << " payees.\n";
    return ExitCode::Done;
}
