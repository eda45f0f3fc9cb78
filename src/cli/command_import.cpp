/*
 * Adds the payees of one file to a report and saves it. run checks the arguments and refuses any
 * input file that is also the --into report. It then opens the report for change and passes it to
 * one of two imports: importTabFile for a file whose kind is the tab-delimited template, or
 * importSpreadsheet for CSV files and workbooks. Each import adds payees to the report and hands
 * back a closing message. The report is saved only when the chosen import returns ExitCode::Done,
 * and nothing goes to stdout until the save has succeeded.
 */
#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/payees/sheetimport.h"
#include "core/payees/tabimport.h"

using namespace Qt::StringLiterals;

namespace {

// The payees of a CSV file or a workbook sheet, matched by their headings. Fills outcome and
// gives 0, or prints why not and gives the exit code.
int importSpreadsheet(const CliArgs& args, const QString& file, Report& report, CliIo& io,
                      SheetImport::Outcome& outcome)
{
    // A file that cannot be read returns the exit code io.fail gives. Each later refusal in this
    // function discards that code and returns ExitCode::Refused (exit 1) instead.
    const Result<SheetImport::Source> source = SheetImport::readFile(file);
    if (!source)
        return io.fail(source.failure());
    // A CSV file has no sheets, so naming one is a usage error (exit 2), raised before any sheet
    // is looked up.
    if (args.isSet(u"sheet"_s) && source->kind != SheetImport::FileKind::Workbook)
        return io.usage(u"--sheet names a sheet of a workbook; %1 is a CSV file"_s.arg(file));
    // When --sheet is not set, the empty value is passed on; the help text promises the first
    // sheet in that case.
    const Result<const SheetTable*> sheet = source->findSheet(args.value(u"sheet"_s));
    if (!sheet) {
        io.fail(sheet.failure());
        return ExitCode::Refused;
    }
    const Result<SheetImport::Layout> layout = SheetImport::layout(**sheet);
    if (!layout) {
        io.fail(layout.failure());
        return ExitCode::Refused;
    }
    // The whole --map text goes to matchWithMap, or an empty string without --map. A heading left
    // unmatched, or two columns giving one field, fails here and stops the import before any payee
    // is added.
    const Result<SheetColumns::Matching> matching =
        SheetImport::matchWithMap(layout->headings, args.value(u"map"_s));
    if (!matching) {
        io.fail(matching.failure());
        return ExitCode::Refused;
    }
    // On success the payees are already in the report; outcome only carries the messages back.
    Result<SheetImport::Outcome> imported = SheetImport::importSheet(**sheet, *matching, report);
    if (!imported) {
        io.fail(imported.failure());
        return ExitCode::Refused;
    }
    // Values that could not be read do not stop the import: each is named on stderr with the file,
    // and the payee is kept with that value empty.
    for (const SheetImport::Unreadable& value : imported->unreadable)
        io.err << file << ": " << value.message() << '\n';
    outcome = std::move(imported).value();
    return ExitCode::Done;
}

// The payees of a tab-delimited file laid out like the import template.
int importTabFile(const QString& file, Report& report, CliIo& io, QString& closingMessage)
{
    const Result<TabImport::Outcome> outcome = TabImport::importFile(file, report);
    if (!outcome)
        return io.fail(outcome.failure());
    // Each problem is printed as file:line: message, for example "payees.txt:23: ...". Problems
    // alone do not refuse the import.
    for (const TabImport::Problem& problem : outcome->problems)
        io.err << file << ':' << problem.lineNumber << ": " << problem.message() << '\n';
    // With no payee imported, the closing message becomes the error, and run returns before
    // saving, so the report file is left untouched.
    if (outcome->importedCount() == 0) {
        io.err << outcome->closingMessage << '\n';
        return ExitCode::Refused;
    }
    closingMessage = outcome->closingMessage;
    return ExitCode::Done;
}

int run(const CliArgs& args, CliIo& io)
{
    // Exactly one file is accepted; zero and two or more get different usage messages.
    const QStringList files = args.positional();
    const QString reportPath = args.value(u"into"_s);
    if (files.size() != 1)
        return io.usage(files.isEmpty() ? u"no file to import given"_s
                                        : u"only one file can be imported at a time"_s);
    if (reportPath.isEmpty())
        return io.usage(u"no report given (--into REPORT.tfnr)"_s);
    const QString& file = files.first();
    // The kind is settled before anything is read, so --sheet or --map given with a template is a
    // usage error raised before the report is opened.
    const bool tabTemplate = SheetImport::kindFor(file) == SheetImport::FileKind::TabTemplate;
    if (tabTemplate && (args.isSet(u"sheet"_s) || args.isSet(u"map"_s)))
        return io.usage(u"--sheet and --map are for CSV files and workbooks; %1 is read as a "
                        u"tab-delimited template"_s.arg(file));
    // The file to import and the password file are read and --into is written; refuseOverlap
    // returns an exit code when one of them is the report itself.
    if (const auto overlap = io.refuseOverlap(
            {{u"the file to import"_s, file}, {u"the password file"_s, io.passwordFile}},
            {{u"--into"_s, reportPath}}))
        return *overlap;

    // The report is held from reading to saving: two imports into it never lose each other's
    // payees, and the program holding it open refuses the import.
    Result<CliReport> loaded = openCliReportForChange(reportPath, io, true);
    if (!loaded)
        return io.fail(loaded.failure());
    // report refers into loaded, which must stay alive until saveCliReport has run.
    Report& report = loaded->report;

    QString closingMessage;
    if (tabTemplate) {
        if (const int code = importTabFile(file, report, io, closingMessage);
            code != ExitCode::Done)
            return code;
    } else {
        SheetImport::Outcome outcome;
        if (const int code = importSpreadsheet(args, file, report, io, outcome);
            code != ExitCode::Done)
            return code;
        closingMessage = outcome.closingMessage;
    }
    // Saving happens once, after the whole import, so a refused import never leaves a half-changed
    // report on disk.
    if (const Status saved = saveCliReport(*loaded, reportPath); !saved)
        return io.fail(saved.failure());
    io.out << closingMessage << '\n';
    // PayeeCount counts every payee in the saved report, including those it held before this
    // import.
    io.out << "Saved " << reportPath << " with " << report.PayeeCount() << " payees.\n";
    return ExitCode::Done;
}

} // namespace

const CliCommand& ImportCommand()
{
    // Built once on the first call; every later call returns the same object.
    static const CliCommand command{
        .name = u"import"_s,
        .summary = u"import payees from a tab-delimited, CSV or workbook file into a report"_s,
        .usage = u"FILE.txt --into REPORT.tfnr\n"
                 u"FILE.csv|FILE.xlsx|FILE.ods --into REPORT.tfnr [--sheet NAME]\n"
                 u" [--map \"Heading=field,...\"]"_s,
        .about =
            u"Adds the payees of a file to a report, creating the report when it does not exist,\n"
            u"and saves it. Imported payees are marked as not yet checked.\n\n"
            u"A .txt file is laid out like the import template (19 heading lines, then one payee\n"
            u"of 28 columns per line), in Windows-1252, UTF-8 or UTF-16 text.\n\n"
            u"A CSV file (comma, semicolon or TAB separated; UTF-8, UTF-16 or Windows-1252) or a\n"
            u"sheet of an Excel or OpenDocument workbook (the first, or the one --sheet names)\n"
            u"has a row of headings, matched to payee fields by name (\"Family name\", \"DOB\",\n"
            u"\"Tax File Number\"...). --map matches or overrides headings by hand: a field's\n"
            u"name, or ignore to leave a column out. A heading that matches no field, or two\n"
            u"columns that give one field, refuse the import (exit 1) and list the headings found\n"
            u"and the field names known. A value that cannot be read (a date, a yes/no answer...)\n"
            u"is left empty and named. Files over 32 MB are refused."_s,
        .options = {{u"into"_s, u"REPORT"_s, u"the report to add the payees to"_s},
                    {u"sheet"_s, u"NAME"_s,
                     u"the sheet of a workbook to read (default: the first)"_s},
                    {u"map"_s, u"MATCHING"_s,
                     u"\"Heading=field,...\": columns matched by hand (ignore leaves one out)"_s}},
        .footnote = u"Exit codes: 0 imported, 1 nothing imported, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
