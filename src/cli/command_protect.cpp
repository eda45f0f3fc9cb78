/*
 * Seals a report in place with a password, or turns a sealed report back into its plain bytes, for
 * the protect and unprotect commands. Both share run, which a Direction tells the command name to
 * print and which way to go. run reads the file's bytes and refuses a file already in the wanted
 * state. Only once every step has succeeded does it write the result back over the same path with
 * SealedReport::saveBytes. These commands take the raw argument list and print their own usage and
 * failures.
 */
#include "cli/clireport.h"
#include "core/io/atomicfile.h"
#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"

using namespace Qt::StringLiterals;

namespace {

// sealing is true for protect and false for unprotect; name prefixes every message.
struct Direction {
    const char* name;
    bool sealing;
};

void printUsage(QTextStream& stream, const Direction& direction)
{
    if (direction.sealing)
        stream << "Usage: parvane-cli protect REPORT.tfnr [--password-file FILE]\n\n"
                  "Seals the report in place with a password: it then opens only with that\n"
                  "password, in the program and here. Without --password-file the password is\n"
                  "asked twice on the terminal.\n\n";
    else
        stream << "Usage: parvane-cli unprotect REPORT.tfnr [--password-file FILE]\n\n"
                  "Turns a report protected with a password back into the plain report, byte\n"
                  "for byte as it was before it was protected.\n\n";
    stream << "Exit codes: 0 done, 1 the report already is (or is not) protected, 2 usage\n"
              "error, 3 the report could not be read or written.\n";
}

// Each failure prints the command, the path, the message and any detail on one stderr line, then
// returns the code the caller chose.
int fail(CliIo& io, const Direction& direction, const QString& path, const Failure& failure,
         int code)
{
    io.err << "parvane-cli " << direction.name << ": " << path << ": " << failure.message;
    if (!failure.detail.isEmpty())
        io.err << " (" << failure.detail << ')';
    io.err << '\n';
    return code;
}

int run(const QStringList& args, CliIo& io, const Direction& direction)
{
    // --help or -h anywhere among the arguments wins over any other argument.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        printUsage(io.out, direction);
        return ExitCode::Done;
    }
    // Exactly one argument is allowed, and it must not start with '-'; "-x" alone is a usage
    // error.
    if (args.size() != 1 || args.constFirst().startsWith(u'-')) {
        io.err << "parvane-cli " << direction.name << ": give exactly one report\n\n";
        printUsage(io.err, direction);
        return ExitCode::Usage;
    }
    const QString& path = args.constFirst();
    const auto bytes = AtomicFile::read(path, ReportFile::OpenFailedMessage);
    if (!bytes)
        return fail(io, direction, path, bytes.failure(), ExitCode::FileError);
    const bool sealed = SealedReport::isSealed(*bytes);
    // Asking for the state the file is already in, protect on a sealed file or unprotect on a
    // plain one, is a refusal (exit 1), and nothing is written.
    if (direction.sealing == sealed) {
        const QString why = sealed ? u"the report is already protected with a password"_s
                                   : u"the report has no password"_s;
        return fail(io, direction, path, Failure{why}, ExitCode::Refused);
    }

    QByteArray result;
    if (direction.sealing) {
        // Only a report the program can read is sealed.
        if (const auto report = ReportFile::read(*bytes); !report)
            return fail(io, direction, path, report.failure(), ExitCode::FileError);
        // Sealing passes true to cliPassword where unsealing does not; the usage text says protect
        // asks for the password twice on the terminal.
        const auto password = cliPassword(io, path, true);
        if (!password)
            return fail(io, direction, path, password.failure(), ExitCode::FileError);
        // The original bytes are sealed, not a re-written report, which is how unprotect can give
        // the file back byte for byte.
        auto sealedBytes = SealedFile::seal(*bytes, *password);
        if (!sealedBytes)
            return fail(io, direction, path, sealedBytes.failure(), ExitCode::FileError);
        result = std::move(*sealedBytes);
    } else {
        // A sealed file that cannot be opened is reported before any password is asked for.
        if (const auto checked = SealedFile::inspect(*bytes);
            checked.outcome != SealedFile::Outcome::Opened)
            return fail(io, direction, path, SealedReport::failureOf(checked), ExitCode::FileError);
        const auto password = cliPassword(io, path);
        if (!password)
            return fail(io, direction, path, password.failure(), ExitCode::FileError);
        auto plain = SealedReport::unseal(*bytes, *password);
        if (!plain)
            return fail(io, direction, path, plain.failure(), ExitCode::FileError);
        result = std::move(*plain);
    }
    // The result replaces the file at the same path it was read from.
    if (const Status saved = SealedReport::saveBytes(result, path); !saved)
        return fail(io, direction, path, saved.failure(), ExitCode::FileError);
    io.out << (direction.sealing ? "Protected " : "Removed the password of ") << path << ".\n";
    return ExitCode::Done;
}

} // namespace

int runProtect(const QStringList& args, CliIo& io)
{
    // The Direction gives the command name used in messages and the way to go.
    return run(args, io, {"protect", true});
}

int runUnprotect(const QStringList& args, CliIo& io)
{
    return run(args, io, {"unprotect", false});
}
