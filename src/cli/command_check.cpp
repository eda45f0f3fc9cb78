#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/validation/checkall.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

const QString NowFormat = u"dd/MM/yyyy HH:mm"_s;

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli check REPORT.tfnr [--write] [--now \"DD/MM/YYYY HH:MM\"]\n\n"
              "Checks every payee of the report against the tax office's rules, as Check All\n"
              "does, and prints one line per checked payee: ID, Yes or Error, and for an\n"
              "Error the rule that failed. The closing message follows.\n\n"
              "  --write   save the checked report back to REPORT.tfnr\n"
              "  --now     the date and time a date signed may not be later than\n"
              "            (default: the current local time)\n\n"
              "Exit codes: 0 every payee is Yes, 1 a payee is not, 2 usage error, 3 file error.\n";
}

int usageError(CliIo& io, const QString& problem)
{
    io.err << "parvane-cli check: " << problem << "\n\n";
    printUsage(io.err);
    return ExitCode::Usage;
}

QString failureText(const Failure& failure)
{
    if (failure.detail.isEmpty())
        return failure.message;
    return failure.message + u" ("_s + failure.detail + u')';
}

struct CheckOptions {
    QString path;
    bool write = false;
    QDateTime now;
};

// Reads the arguments; gives the usage problem, or an empty text when they are right.
QString parseArguments(const QStringList& args, CheckOptions& options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--write") {
            options.write = true;
        } else if (arg == u"--now") {
            if (i + 1 >= args.size())
                return u"--now needs a date and time \"DD/MM/YYYY HH:MM\""_s;
            const QString text = args[++i];
            options.now = QDateTime::fromString(text, NowFormat);
            if (!options.now.isValid())
                return u"--now \"%1\" is not a date and time \"DD/MM/YYYY HH:MM\""_s.arg(text);
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return u"unknown option '%1'"_s.arg(arg);
        } else if (options.path.isEmpty()) {
            options.path = arg;
        } else {
            return u"only one report can be checked at a time ('%1')"_s.arg(arg);
        }
    }
    if (options.path.isEmpty())
        return u"no report file given"_s;
    return {};
}

bool everyPayeeChecked(const Report& report)
{
    for (const auto& [id, payee] : report.Payees()) {
        if (payee.GetChecked() != u"Yes")
            return false;
    }
    return true;
}

} // namespace

int runCheck(const QStringList& args, CliIo& io)
{
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        printUsage(io.out);
        return ExitCode::Done;
    }
    CheckOptions options;
    const QString problem = parseArguments(args, options);
    if (!problem.isEmpty())
        return usageError(io, problem);
    if (!options.now.isValid())
        options.now = QDateTime::currentDateTime();

    Result<CliReport> loaded = loadCliReport(options.path, io);
    if (!loaded) {
        io.err << "parvane-cli check: cannot open the report '" << options.path
               << "': " << failureText(loaded.failure()) << '\n';
        return ExitCode::FileError;
    }
    Report& report = loaded->report;

    const CheckAllResult result = CheckAllPayees(report, options.now);
    for (int id : result.skippedIds)
        io.err << "parvane-cli check: payee " << id
               << " was not checked: a payee ID must be a positive number\n";
    for (const PayeeCheckOutcome& outcome : result.outcomes)
        io.out << outcome.payeeId << '\t' << (outcome.passed ? "Yes" : "Error") << '\t'
               << outcome.reason << '\n';
    io.out << result.message << '\n';
    io.out.flush();

    if (options.write) {
        const Status saved = saveCliReport(report, options.path, loaded->password);
        if (!saved) {
            io.err << "parvane-cli check: cannot save the report '" << options.path
                   << "': " << failureText(saved.failure()) << '\n';
            return ExitCode::FileError;
        }
    }
    return everyPayeeChecked(report) ? ExitCode::Done : ExitCode::Refused;
}
