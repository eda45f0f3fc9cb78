#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/payees/sheetimport.h"
#include "core/payees/tabimport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const char* const ImportUsage =
    "Usage: parvane-cli import FILE.txt --into REPORT.tfnr\n"
    "       parvane-cli import FILE.csv|FILE.xlsx|FILE.ods --into REPORT.tfnr [--sheet NAME]\n"
    "                          [--map \"Heading=field,...\"]\n\n"
    "Adds the payees of a file to a report, creating the report when it does not exist, and\n"
    "saves it. Imported payees are marked as not yet checked.\n\n"
    "A .txt file is laid out like the import template (19 heading lines, then one payee of\n"
    "28 columns per line), in Windows-1252, UTF-8 or UTF-16 text.\n\n"
    "A CSV file (comma, semicolon or TAB separated; UTF-8, UTF-16 or Windows-1252) or a sheet\n"
    "of an Excel or OpenDocument workbook (the first, or the one --sheet names) has a row of\n"
    "headings, matched to payee fields by name (\"Family name\", \"DOB\", \"Tax File\n"
    "Number\"...). --map matches or overrides headings by hand: a field's name, or ignore to\n"
    "leave a column out. A heading that matches no field, or two columns that give one field,\n"
    "refuse the import (exit 1) and list the headings found and the field names known. A\n"
    "value that cannot be read (a date, a yes/no answer...) is left empty and named. Files\n"
    "over 32 MB are refused.\n";

struct ImportArguments {
    QString file;
    QString report;
    QString sheet;
    QString map;
    bool sheetGiven = false;
    bool mapGiven = false;
};

QString takeValue(const QString& value, bool& given)
{
    given = true;
    return value;
}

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
        else if (arg == u"--sheet" && i + 1 < args.size() && !parsed.sheetGiven)
            parsed.sheet = takeValue(args[++i], parsed.sheetGiven);
        else if (arg.startsWith(u"--sheet=") && !parsed.sheetGiven)
            parsed.sheet = takeValue(arg.mid(8), parsed.sheetGiven);
        else if (arg == u"--map" && i + 1 < args.size() && !parsed.mapGiven)
            parsed.map = takeValue(args[++i], parsed.mapGiven);
        else if (arg.startsWith(u"--map=") && !parsed.mapGiven)
            parsed.map = takeValue(arg.mid(6), parsed.mapGiven);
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

// The payees of a CSV file or a workbook sheet, matched by their headings. Fills outcome and
// gives 0, or prints why not and gives the exit code.
int importSpreadsheet(const ImportArguments& parsed, Report& report, CliIo& io,
                      SheetImport::Outcome& outcome)
{
    const Result<SheetImport::Source> source = SheetImport::readFile(parsed.file);
    if (!source) {
        printFailure(io, parsed.file, source.failure());
        return SheetImport::isTooLarge(source.failure()) ? ExitCode::Refused : ExitCode::FileError;
    }
    if (parsed.sheetGiven && source->kind != SheetImport::FileKind::Workbook) {
        io.err << "parvane-cli: --sheet names a sheet of a workbook; " << parsed.file
               << " is a CSV file\n";
        return ExitCode::Usage;
    }
    const Result<const SheetTable*> sheet = source->findSheet(parsed.sheet);
    if (!sheet) {
        printFailure(io, parsed.file, sheet.failure());
        return ExitCode::Refused;
    }
    const Result<SheetImport::Layout> layout = SheetImport::layout(**sheet);
    if (!layout) {
        printFailure(io, parsed.file, layout.failure());
        return ExitCode::Refused;
    }
    const Result<SheetColumns::Matching> matching =
        SheetImport::matchWithMap(layout->headings, parsed.map);
    if (!matching) {
        printFailure(io, parsed.file, matching.failure());
        return ExitCode::Refused;
    }
    Result<SheetImport::Outcome> imported = SheetImport::importSheet(**sheet, *matching, report);
    if (!imported) {
        printFailure(io, parsed.file, imported.failure());
        return ExitCode::Refused;
    }
    for (const SheetImport::Unreadable& value : imported->unreadable)
        io.err << parsed.file << ": " << value.message() << '\n';
    outcome = std::move(imported).value();
    return ExitCode::Done;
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

    if (SheetImport::kindFor(parsed.file) != SheetImport::FileKind::TabTemplate) {
        SheetImport::Outcome outcome;
        if (const int code = importSpreadsheet(parsed, report, io, outcome); code != ExitCode::Done)
            return code;
        if (const Status saved = saveCliReport(report, parsed.report, password); !saved) {
            printFailure(io, parsed.report, saved.failure());
            return ExitCode::FileError;
        }
        io.out << outcome.closingMessage << '\n';
        io.out << "Saved " << parsed.report << " with " << report.PayeeCount() << " payees.\n";
        return ExitCode::Done;
    }
    if (parsed.sheetGiven || parsed.mapGiven) {
        io.err << "parvane-cli: --sheet and --map are for CSV files and workbooks; " << parsed.file
               << " is read as a tab-delimited template\n";
        return ExitCode::Usage;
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
