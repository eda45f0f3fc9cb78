#include "cli/cliio.h"
#include "core/lodgement/lodgementproblemtext.h"
#include "core/lodgement/lodgementverifier.h"

#include <QDate>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli verify FILE [--json]\n\n"
              "Checks a lodgement file (TFNDEC.N01), written by this program or any other,\n"
              "against the tax office's record layout and payee rules, and prints one line per\n"
              "problem: record, record type, field, byte columns, value and rule.\n\n"
              "  --json  print the same as one JSON object, for tools\n\n"
              "Exit codes: 0 clean, 1 problems found, 2 usage error, 3 file cannot be read.\n";
}

} // namespace

int runVerify(const QStringList& args, CliIo& io)
{
    QString path;
    bool json = false;
    for (const QString& arg : args) {
        if (arg == u"--help" || arg == u"-h") {
            printUsage(io.out);
            return ExitCode::Done;
        }
        if (arg == u"--json") {
            json = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            io.err << "parvane-cli verify: unknown option '" << arg << "'\n\n";
            printUsage(io.err);
            return ExitCode::Usage;
        } else if (path.isEmpty()) {
            path = arg;
        } else {
            io.err << "parvane-cli verify: only one file can be verified at a time\n\n";
            printUsage(io.err);
            return ExitCode::Usage;
        }
    }
    if (path.isEmpty()) {
        io.err << "parvane-cli verify: no lodgement file given\n\n";
        printUsage(io.err);
        return ExitCode::Usage;
    }

    const auto verified = LodgementVerifier::verifyFile(path, QDate::currentDate());
    if (!verified) {
        io.err << "parvane-cli verify: cannot read " << QDir::toNativeSeparators(path) << ":\n"
               << verified.message() << "\n(" << verified.failure().detail << ")\n";
        return ExitCode::FileError;
    }
    if (json) {
        io.out << QString::fromUtf8(LodgementProblemText::json(*verified)) << '\n';
    } else {
        for (const LodgementProblem& problem : verified->problems)
            io.out << LodgementProblemText::line(problem) << '\n';
        io.out << LodgementProblemText::summary(*verified) << '\n';
    }
    return verified->clean() ? ExitCode::Done : ExitCode::Refused;
}
