/*
 * Runs the check command. It takes one report path, an optional --now time and --write, runs
 * CheckAllPayees, and prints one tab-separated line per outcome followed by the closing message.
 * With --write, the report is opened under a lock, refused if it is the password file, and saved
 * after the results are printed. The exit code is 0 only when every payee of the report is Yes
 * afterwards.
 */
#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/clock.h"
#include "core/validation/checkall.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

const QString NowFormat = u"dd/MM/yyyy HH:mm"_s;

// This looks at every payee in the report, not just the outcomes. A report with no payees
// therefore gives true and exit code 0.
bool everyPayeeChecked(const Report& report)
{
    for (const auto& [id, payee] : report.Payees()) {
        if (payee.GetChecked() != u"Yes")
            return false;
    }
    return true;
}

int run(const CliArgs& args, CliIo& io)
{
    const QStringList reports = args.positional();
    if (reports.isEmpty())
        return io.usage(u"no report file given"_s);
    // A second report path is refused, and the first extra one is named.
    if (reports.size() > 1)
        return io.usage(u"only one report can be checked at a time ('%1')"_s.arg(reports[1]));
    const QString& path = reports.first();
    QDateTime now = io.clock.now();
    if (args.isSet(u"now"_s)) {
        const QString text = args.value(u"now"_s);
        // The text must match NowFormat exactly, so any other layout gives an invalid time and a
        // usage error.
        now = QDateTime::fromString(text, NowFormat);
        if (!now.isValid())
            return io.usage(
                u"--now \"%1\" is not a date and time \"DD/MM/YYYY HH:MM\""_s.arg(text));
    }
    const bool write = args.isSet(u"write"_s);
    if (write) {
        // The password file is empty when --password-file is absent, and refuseOverlap skips empty
        // paths.
        if (const auto overlap = io.refuseOverlap({{u"the password file"_s, io.passwordFile}},
                                                  {{u"the report"_s, path}}))
            return *overlap;
    }

    // Written back, the report is held for the whole check: no other copy changes it meanwhile.
    Result<CliReport> loaded =
        write ? openCliReportForChange(path, io, false) : loadCliReport(path, io);
    if (!loaded)
        return io.fail(loaded.failure());
    Report& report = loaded->report;

    const CheckAllResult result = CheckAllPayees(report, now);
    // Skipped IDs go to stderr, so stdout holds only outcome lines and the message.
    for (int id : result.skippedIds)
        io.err << "parvane-cli check: payee " << id
               << " was not checked: a payee ID must be a positive number\n";
    for (const PayeeCheckOutcome& outcome : result.outcomes)
        io.out << outcome.payeeId << '\t' << (outcome.passed ? "Yes" : "Error") << '\t'
               << outcome.reason << '\n';
    io.out << result.message << '\n';
    io.out.flush();

    if (write) {
        // The results are already printed when saving runs. A failed save still exits through
        // fail, with the file error code.
        if (const Status saved = saveCliReport(*loaded, path); !saved)
            return io.fail(saved.failure());
    }
    return everyPayeeChecked(report) ? ExitCode::Done : ExitCode::Refused;
}

} // namespace

const CliCommand& CheckCommand()
{
    static const CliCommand command{
        .name = u"check"_s,
        .summary = u"check every payee of a report against the tax office's rules"_s,
        .usage = u"REPORT.tfnr [--write] [--now \"DD/MM/YYYY HH:MM\"]"_s,
        .about = u"Checks every payee of the report against the tax office's rules, as Check All\n"
                 u"does, and prints one line per checked payee: ID, Yes or Error, and for an\n"
                 u"Error the rule that failed. The closing message follows."_s,
        .options = {{u"write"_s, {}, u"save the checked report back to REPORT.tfnr"_s},
                    {u"now"_s, u"TIME"_s,
                     u"the date and time a date signed may not be later than\n"
                     u"(default: the current local time)"_s}},
        .footnote =
            u"Exit codes: 0 every payee is Yes, 1 a payee is not, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
