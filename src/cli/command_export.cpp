#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/payees/csvexport.h"
#include "core/payees/tabexport.h"

using namespace Qt::StringLiterals;

namespace {

const char* const ExportUsage =
    "Usage: parvane-cli export REPORT.tfnr --output FILE [--format tab|csv]\n\n"
    "Writes a report's payees, in ascending payee ID order, with CR LF line ends.\n\n"
    "--format tab (the default): a tab-delimited file, 19 heading lines, then one line of 28\n"
    "columns per payee: in Windows-1252 when every character fits, otherwise in UTF-8 with a\n"
    "byte-order mark.\n\n"
    "--format csv: a CSV file for a spreadsheet, one row of headings in the program's words,\n"
    "then one row per payee, in UTF-8 with a byte-order mark. The spreadsheet import reads it\n"
    "back, so payees can be corrected in a spreadsheet.\n";

void printFailure(CliIo& io, const QString& file, const Failure& failure)
{
    io.err << "parvane-cli: " << file << ": " << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "  (" << failure.detail << ")\n";
}

} // namespace

int runExport(const QStringList& args, CliIo& io)
{
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        io.out << ExportUsage;
        return ExitCode::Done;
    }
    QString reportPath;
    QString outputPath;
    QString format;
    bool usable = true;
    for (qsizetype i = 0; i < args.size() && usable; ++i) {
        const QString& arg = args[i];
        if ((arg == u"--output" || arg == u"-o") && i + 1 < args.size() && outputPath.isEmpty())
            outputPath = args[++i];
        else if (arg.startsWith(u"--output=") && outputPath.isEmpty())
            outputPath = arg.mid(9);
        else if (arg == u"--format" && i + 1 < args.size() && format.isEmpty())
            format = args[++i];
        else if (arg.startsWith(u"--format=") && format.isEmpty())
            format = arg.mid(9);
        else if (!arg.startsWith(u'-') && reportPath.isEmpty())
            reportPath = arg;
        else
            usable = false;
    }
    if (format.isEmpty())
        format = u"tab"_s;
    if (!usable || reportPath.isEmpty() || outputPath.isEmpty() ||
        (format != u"tab" && format != u"csv")) {
        io.err << ExportUsage;
        return ExitCode::Usage;
    }

    const Result<Report> report = readCliReport(reportPath, io);
    if (!report) {
        printFailure(io, reportPath, report.failure());
        return ExitCode::FileError;
    }
    if (const Status exportable = TabExport::checkReport(*report); !exportable) {
        io.err << "parvane-cli: " << reportPath << ": " << exportable.message() << '\n';
        return ExitCode::Refused;
    }
    const bool csv = format == u"csv";
    const Status saved =
        csv ? CsvExport::save(*report, outputPath) : TabExport::save(*report, outputPath);
    if (!saved) {
        printFailure(io, outputPath, saved.failure());
        return ExitCode::FileError;
    }
    io.out << (csv ? CsvExport::SavedMessage : TabExport::savedMessage(*report)) << '\n';
    return ExitCode::Done;
}
