#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/io/atomicfile.h"
#include "core/model/reportfile.h"
#include "core/model/reportmessages.h"
#include "core/model/sealedreport.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

int seal(const CliArgs& args, CliIo& io, bool sealing)
{
    const QStringList reports = args.positional();
    if (reports.size() != 1)
        return io.usage(u"give exactly one report"_s);
    const QString& path = reports.first();
    if (const auto overlap = io.refuseOverlap({{u"the password file"_s, io.passwordFile}},
                                              {{u"the report"_s, path}}))
        return *overlap;

    FileLock lock(path, FileLock::Staleness::WhileOpen);
    if (const Status locked = lock.acquire(5s, ReportMessages::InUse); !locked)
        return io.fail(locked.failure());
    const auto bytes = AtomicFile::read(path, ReportFile::OpenFailedMessage);
    if (!bytes)
        return io.fail(bytes.failure());
    if (sealing == SealedReport::isSealed(*bytes))
        return io.fail({sealing ? u"the report is already protected with a password"_s
                                : u"the report has no password"_s,
                        path});

    QByteArray result;
    if (sealing) {
        // Only a report the program can read is sealed.
        if (const auto report = ReportFile::read(*bytes); !report)
            return io.fail(report.failure());
        const auto password = cliPassword(io, path, true);
        if (!password)
            return io.fail(password.failure());
        auto sealedBytes = SealedFile::seal(*bytes, *password);
        if (!sealedBytes)
            return io.fail(sealedBytes.failure());
        result = std::move(*sealedBytes);
    } else {
        if (const auto checked = SealedFile::inspect(*bytes);
            checked.outcome != SealedFile::Outcome::Opened)
            return io.fail(SealedReport::failureOf(checked));
        const auto password = cliPassword(io, path);
        if (!password)
            return io.fail(password.failure());
        auto plain = SealedReport::unseal(*bytes, *password);
        if (!plain)
            return io.fail(plain.failure());
        result = std::move(*plain);
    }
    if (const Status saved = SealedReport::saveBytes(result, path); !saved)
        return io.fail(saved.failure());
    io.out << (sealing ? "Protected " : "Removed the password of ") << path << ".\n";
    return ExitCode::Done;
}

int protect(const CliArgs& args, CliIo& io)
{
    return seal(args, io, true);
}

int unprotect(const CliArgs& args, CliIo& io)
{
    return seal(args, io, false);
}

const QString ExitCodes =
    u"Exit codes: 0 done, 1 the report already is (or is not) protected, 2 usage\n"
    u"error, 3 the report could not be read or written."_s;

} // namespace

const CliCommand& ProtectCommand()
{
    static const CliCommand command{
        .name = u"protect"_s,
        .summary = u"protect a report with a password, in place"_s,
        .usage = u"REPORT.tfnr [--password-file FILE]"_s,
        .about = u"Seals the report in place with a password: it then opens only with that\n"
                 u"password, in the program and here. Without --password-file the password is\n"
                 u"asked twice on the terminal."_s,
        .options = {},
        .footnote = ExitCodes,
        .run = protect,
    };
    return command;
}

const CliCommand& UnprotectCommand()
{
    static const CliCommand command{
        .name = u"unprotect"_s,
        .summary = u"remove a report's password, in place"_s,
        .usage = u"REPORT.tfnr [--password-file FILE]"_s,
        .about = u"Turns a report protected with a password back into the plain report, byte\n"
                 u"for byte as it was before it was protected. The plain report is readable by\n"
                 u"its owner only."_s,
        .options = {},
        .footnote = ExitCodes,
        .run = unprotect,
    };
    return command;
}
