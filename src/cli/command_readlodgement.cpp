/*
 * Runs the read-lodgement command. It takes one lodgement file path and an --into report path from
 * the raw arguments, and refuses when either is missing or both name the same file.
 * LodgementReader then rebuilds a report, and ReportFile saves it to the --into path. A failure to
 * read or write goes to the error stream with FileError. On success the command prints the payee
 * count and every note in the reader's leftOut list.
 */
#include "cli/cliio.h"
#include "core/lodgement/lodgementreader.h"
#include "core/model/reportfile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli read-lodgement FILE --into REPORT.tfnr\n\n"
              "Rebuilds a report from a lodgement file: supplier, payer, dates, file reference\n"
              "and one payee per DATA record. What the file cannot say keeps the report's\n"
              "default and is listed.\n\n"
              "  --into  the report file to write\n\n"
              "Exit codes: 0 written, 2 usage error, 3 file cannot be read or written.\n";
}

// Prints the problem and then the full usage text to the error stream, and returns the usage exit
// code so callers can return it directly.
int usage(CliIo& io, const QString& problem)
{
    io.err << "parvane-cli read-lodgement: " << problem << "\n\n";
    printUsage(io.err);
    return ExitCode::Usage;
}

} // namespace

int runReadLodgement(const QStringList& args, CliIo& io)
{
    QString path;
    QString into;
    // Walks the arguments by index so that --into can take the next one. The first non-option
    // argument is the lodgement file. A lone "-" fails the size check, so it counts as a file, not
    // an option.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--help" || arg == u"-h") {
            printUsage(io.out);
            return ExitCode::Done;
        }
        if (arg == u"--into") {
            if (i + 1 >= args.size())
                return usage(io, u"--into needs a value"_s);
            // The pre-increment consumes the value, so the loop does not read it again as a path.
            into = args[++i];
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return usage(io, u"unknown option '%1'"_s.arg(arg));
        } else if (path.isEmpty()) {
            path = arg;
        } else {
            return usage(io, u"only one lodgement file can be read at a time"_s);
        }
    }
    if (path.isEmpty())
        return usage(io, u"no lodgement file given"_s);
    if (into.isEmpty())
        return usage(io, u"no report file given (--into REPORT.tfnr)"_s);
    // Compares absolute paths, so "r.tfnr" and "./r.tfnr" are caught as the same file before
    // anything is read.
    if (QFileInfo(into).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return usage(io, u"the report cannot be written over the lodgement file"_s);

    const auto read = LodgementReader::readFile(path);
    if (!read) {
        io.err << "parvane-cli read-lodgement: cannot read " << QDir::toNativeSeparators(path)
               << ":\n"
               << read.message() << "\n(" << read.failure().detail << ")\n";
        return ExitCode::FileError;
    }
    // The report is saved before anything is printed to standard output, so the payee count only
    // appears for a report that was actually written.
    if (const Status saved = ReportFile::save(read->report, into); !saved) {
        io.err << "parvane-cli read-lodgement: cannot write " << QDir::toNativeSeparators(into)
               << ":\n"
               << saved.message() << '\n';
        return ExitCode::FileError;
    }
    io.out << "Report written with " << read->report.PayeeCount() << " payees.\n";
    // A reader that leaves nothing out prints only the count line.
    if (!read->leftOut.isEmpty()) {
        io.out << "Left out or kept at the report's default:\n";
        for (const QString& note : read->leftOut)
            io.out << "  " << note << '\n';
    }
    return ExitCode::Done;
}
