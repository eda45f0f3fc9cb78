#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/payees/tabexport.h"

using namespace Qt::StringLiterals;

namespace {

int run(const CliArgs& args, CliIo& io)
{
    const QStringList reports = args.positional();
    const QString output = args.value(u"output"_s);
    if (reports.size() != 1)
        return io.usage(reports.isEmpty() ? u"no report file given"_s
                                          : u"only one report can be exported at a time"_s);
    if (output.isEmpty())
        return io.usage(u"no file to write given (--output FILE.txt)"_s);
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
    if (const Status saved = TabExport::save(*report, output); !saved)
        return io.fail(saved.failure());
    io.out << TabExport::savedMessage(*report) << '\n';
    return ExitCode::Done;
}

} // namespace

const CliCommand& ExportCommand()
{
    static const CliCommand command{
        .name = u"export"_s,
        .summary = u"export a report's payees as a tab-delimited file"_s,
        .usage = u"REPORT.tfnr --output FILE.txt"_s,
        .about =
            u"Writes a report's payees as a tab-delimited file: 19 heading lines, then one line "
            u"of\n"
            u"28 columns per payee in ascending payee ID order, with CR LF line ends: in\n"
            u"Windows-1252 when every character fits, otherwise in UTF-8 with a byte-order mark."_s,
        .options = {{u"output"_s, u"FILE"_s, u"the file to write"_s, u"o"_s}},
        .footnote = u"Exit codes: 0 written, 1 refused by a rule, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
