/*
 * Runs the verify command: it checks exactly one lodgement file with LodgementVerifier and prints
 * each problem as a text line followed by a summary, or the whole result as one JSON document.
 * Date rules are checked against today's date from the CliIo clock. A file that cannot be read
 * goes through io.fail. Otherwise the command exits with Done when the result is clean and Refused
 * when it is not.
 */
#include "cli/cliio.h"
#include "core/clock.h"
#include "core/lodgement/lodgementproblemtext.h"
#include "core/lodgement/lodgementverifier.h"

using namespace Qt::StringLiterals;

namespace {

int run(const CliArgs& args, CliIo& io)
{
    const QStringList files = args.positional();
    if (files.isEmpty())
        return io.usage(u"no lodgement file given"_s);
    if (files.size() > 1)
        return io.usage(u"only one file can be verified at a time"_s);
    const auto verified = LodgementVerifier::verifyFile(files.first(), io.clock.today());
    if (!verified)
        return io.fail(verified.failure());
    if (args.isSet(u"json"_s)) {
        // The JSON arrives as UTF-8 bytes and is turned into a QString so the text stream encodes
        // it for output.
        io.out << QString::fromUtf8(LodgementProblemText::json(*verified)) << '\n';
    } else {
        for (const LodgementProblem& problem : verified->problems)
            io.out << LodgementProblemText::line(problem) << '\n';
        io.out << LodgementProblemText::summary(*verified) << '\n';
    }
    return verified->clean() ? ExitCode::Done : ExitCode::Refused;
}

} // namespace

const CliCommand& VerifyCommand()
{
    static const CliCommand command{
        .name = u"verify"_s,
        .summary = u"check any lodgement file against the tax office's layout and rules"_s,
        .usage = u"FILE [--json]"_s,
        .about =
            u"Checks a lodgement file (TFNDEC.N01), written by this program or any other,\n"
            u"against the tax office's record layout and payee rules, and prints one line per\n"
            u"problem: record, record type, field, byte columns, value and rule."_s,
        .options = {{u"json"_s, {}, u"print the same as one JSON object, for tools"_s}},
        .footnote =
            u"Exit codes: 0 clean, 1 problems found, 2 usage error, 3 file cannot be read."_s,
        .run = run,
    };
    return command;
}
