#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/payees/csvexport.h"
#include "core/payees/tabexport.h"

using namespace Qt::StringLiterals;

namespace {

int run(const CliArgs& args, CliIo& io)
{
    const QStringList reports = args.positional();
    const QString output = args.value(u"output"_s);
    const QString format = args.isSet(u"format"_s) ? args.value(u"format"_s) : u"tab"_s;
    if (reports.size() != 1)
        return io.usage(reports.isEmpty() ? u"no report file given"_s
                                          : u"only one report can be exported at a time"_s);
    if (output.isEmpty())
        return io.usage(u"no file to write given (--output FILE)"_s);
    if (format != u"tab" && format != u"csv")
        return io.usage(u"--format takes tab or csv, not '%1'"_s.arg(format));
    const QString& reportPath = reports.first();
    if (const auto overlap = io.refuseOverlap(
            {{u"the report"_s, reportPath}, {u"the password file"_s, io.passwordFile}},
            {{u"--output"_s, output}}))
        return *overlap;

    const Result<Report> report = readCliReport(reportPath, io);
    if (!report)
        return io.fail(report.failure());
    if (const Status exportable = TabExport::checkReport(*report); !exportable)
        return io.fail(exportable.failure());
    const bool csv = format == u"csv";
    const Status saved = csv ? CsvExport::save(*report, output) : TabExport::save(*report, output);
    if (!saved)
        return io.fail(saved.failure());
    io.out << (csv ? CsvExport::SavedMessage : TabExport::savedMessage(*report)) << '\n';
    return ExitCode::Done;
}

} // namespace

const CliCommand& ExportCommand()
{
    static const CliCommand command{
        .name = u"export"_s,
        .summary = u"export a report's payees as a tab-delimited or CSV file"_s,
        .usage = u"REPORT.tfnr --output FILE [--format tab|csv]"_s,
        .about =
            u"Writes a report's payees, in ascending payee ID order, with CR LF line ends.\n\n"
            u"--format tab (the default): a tab-delimited file, 19 heading lines, then one line "
            u"of\n"
            u"28 columns per payee: in Windows-1252 when every character fits, otherwise in UTF-8\n"
            u"with a byte-order mark.\n\n"
            u"--format csv: a CSV file for a spreadsheet, one row of headings in the program's\n"
            u"words, then one row per payee, in UTF-8 with a byte-order mark. The spreadsheet\n"
            u"import reads it back, so payees can be corrected in a spreadsheet."_s,
        .options = {{u"output"_s, u"FILE"_s, u"the file to write"_s, u"o"_s},
                    {u"format"_s, u"FORMAT"_s, u"tab (the default) or csv"_s}},
        .footnote = u"Exit codes: 0 written, 1 refused by a rule, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
