/*
 * Runs the export command. It parses its argument list by hand, reads the report (asking for a
 * password if it is sealed), refuses a report that TabExport::checkReport rejects, writes the
 * tab-delimited file and prints the saved message. The exit codes are 0 done, 1 refused, 2 usage
 * and 3 file error.
 */
#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/payees/tabexport.h"

using namespace Qt::StringLiterals;

namespace {

const char* const ExportUsage =
    "Usage: parvane-cli export REPORT.tfnr --output FILE.txt\n\n"
    "Writes a report's payees as a tab-delimited file: 19 heading lines, then one line of 28\n"
    "columns per payee in ascending payee ID order, with CR LF line ends: in Windows-1252\n"
    "when every character fits, otherwise in UTF-8 with a byte-order mark.\n";

void printFailure(CliIo& io, const QString& file, const Failure& failure)
{
    io.err << "parvane-cli: " << file << ": " << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "  (" << failure.detail << ")\n";
}

} // namespace

int runExport(const QStringList& args, CliIo& io)
{
    // --help or -h anywhere in the arguments prints the usage to stdout and exits 0, even after
    // other arguments.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        io.out << ExportUsage;
        return ExitCode::Done;
    }
    QString reportPath;
    QString outputPath;
    bool usable = true;
    // The report path and the output may each be given once. A repeat, an unknown dash argument,
    // or --output as the last argument with no value stops the loop and gives a usage error. The 9
    // passed to mid is the length of "--output=".
    for (qsizetype i = 0; i < args.size() && usable; ++i) {
        const QString& arg = args[i];
        if ((arg == u"--output" || arg == u"-o") && i + 1 < args.size() && outputPath.isEmpty())
            outputPath = args[++i];
        else if (arg.startsWith(u"--output=") && outputPath.isEmpty())
            outputPath = arg.mid(9);
        else if (!arg.startsWith(u'-') && reportPath.isEmpty())
            reportPath = arg;
        else
            usable = false;
    }
    if (!usable || reportPath.isEmpty() || outputPath.isEmpty()) {
        io.err << ExportUsage;
        return ExitCode::Usage;
    }

    const Result<Report> report = readCliReport(reportPath, io);
    if (!report) {
        printFailure(io, reportPath, report.failure());
        // Every read failure exits 3, whatever its kind.
        return ExitCode::FileError;
    }
    if (const Status exportable = TabExport::checkReport(*report); !exportable) {
        io.err << "parvane-cli: " << reportPath << ": " << exportable.message() << '\n';
        return ExitCode::Refused;
    }
    if (const Status saved = TabExport::save(*report, outputPath); !saved) {
        printFailure(io, outputPath, saved.failure());
        return ExitCode::FileError;
    }
    io.out << TabExport::savedMessage(*report) << '\n';
    return ExitCode::Done;
}
