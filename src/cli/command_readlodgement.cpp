#include "cli/cliio.h"
#include "core/io/filelock.h"
#include "core/lodgement/lodgementreader.h"
#include "core/model/reportfile.h"
#include "core/model/reportmessages.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

int run(const CliArgs& args, CliIo& io)
{
    const QStringList files = args.positional();
    const QString into = args.value(u"into"_s);
    if (files.isEmpty())
        return io.usage(u"no lodgement file given"_s);
    if (files.size() > 1)
        return io.usage(u"only one lodgement file can be read at a time"_s);
    if (into.isEmpty())
        return io.usage(u"no report file given (--into REPORT.tfnr)"_s);
    const QString& path = files.first();
    if (const auto overlap =
            io.refuseOverlap({{u"the lodgement file"_s, path}}, {{u"--into"_s, into}}))
        return *overlap;
    FileLock lock(into, FileLock::Staleness::WhileOpen);
    if (const Status locked = lock.acquire(5s, ReportMessages::InUse); !locked)
        return io.fail(locked.failure());
    // A report that is there already (perhaps one protected with a password) is replaced only
    // when the user says so.
    if (QFileInfo::exists(into) && !args.isSet(u"replace"_s))
        return io.usage(u"the report %1 exists already; give --replace to write over it"_s.arg(
            QDir::toNativeSeparators(into)));

    const auto read = LodgementReader::readFile(path);
    if (!read)
        return io.fail(read.failure());
    if (const Status saved = ReportFile::save(read->report, into); !saved)
        return io.fail(saved.failure());
    io.out << "Report written with " << read->report.PayeeCount() << " payees.\n";
    if (!read->leftOut.isEmpty()) {
        io.out << "Left out or kept at the report's default:\n";
        for (const QString& note : read->leftOut)
            io.out << "  " << note << '\n';
    }
    return ExitCode::Done;
}

} // namespace

const CliCommand& ReadLodgementCommand()
{
    static const CliCommand command{
        .name = u"read-lodgement"_s,
        .summary = u"rebuild a report from a lodgement file"_s,
        .usage = u"FILE --into REPORT.tfnr [--replace]"_s,
        .about =
            u"Rebuilds a report from a lodgement file: supplier, payer, dates, file reference\n"
            u"and one payee per DATA record. What the file cannot say keeps the report's\n"
            u"default and is listed."_s,
        .options = {{u"into"_s, u"REPORT"_s, u"the report file to write"_s},
                    {u"replace"_s, {}, u"write over the report when it exists already"_s}},
        .footnote = u"Exit codes: 0 written, 2 usage error, 3 file cannot be read or written."_s,
        .run = run,
    };
    return command;
}
