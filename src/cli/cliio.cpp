/*
 * Turns a command's failures into stderr text and an exit code, prints usage errors followed by
 * the running command's help, and refuses runs whose output files clash with their inputs or with
 * each other. usage reads the command field for the name and help, so that field should be set
 * before usage or refuseOverlap runs; refuseOverlap reports through usage, and fail through
 * ExitCodeOf. help lays out a command's usage, about, options and footnote as its --help shows
 * them.
 */
#include "cli/cliio.h"

#include "core/io/fileidentity.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Refused and Cancelled give exit code 1, and every file kind gives 3. The return after the switch
// covers a kind value that no case names.
int ExitCodeOf(const Failure& failure)
{
    switch (failure.kind) {
    case FailureKind::Refused:
    case FailureKind::Cancelled:
        return ExitCode::Refused;
    case FailureKind::NotFound:
    case FailureKind::AccessDenied:
    case FailureKind::Damaged:
    case FailureKind::DiskFull:
    case FailureKind::InUse:
    case FailureKind::FileError:
        return ExitCode::FileError;
    }
    return ExitCode::FileError;
}

int CliIo::fail(const Failure& failure)
{
    // A message box breaks lines with CR LF; a terminal needs only LF.
    QString message = failure.message;
    message.replace(u"\r\n"_s, u"\n"_s);
    // An empty message prints nothing, but a detail is still printed on its own line.
    if (!message.isEmpty())
        err << message << '\n';
    if (!failure.detail.isEmpty())
        err << '(' << failure.detail << ")\n";
    err.flush();
    return ExitCodeOf(failure);
}

int CliIo::usage(const QString& problem)
{
    // With no command set, this prints "parvane-cli : problem" and no help follows.
    err << "parvane-cli " << (command ? command->name : QString()) << ": " << problem << "\n\n";
    if (command)
        err << command->help();
    return ExitCode::Usage;
}

std::optional<int> CliIo::refuseOverlap(const std::vector<CliFile>& inputs,
                                        const std::vector<CliFile>& outputs)
{
    const auto named = [](const CliFile& file) {
        return u"%1 (%2)"_s.arg(file.role, QDir::toNativeSeparators(file.path));
    };
    // Each output is compared with every input, and only with the outputs after it, so each pair
    // is tested once. The first clash ends the check. Empty paths, such as an unset password file,
    // are skipped on both sides.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const CliFile& output = outputs[i];
        if (output.path.isEmpty())
            continue;
        const auto clash = [&](const CliFile& other) {
            return !other.path.isEmpty() && FileIdentity::same(output.path, other.path);
        };
        for (const CliFile& input : inputs) {
            if (clash(input))
                return usage(u"%1 is the same file as %2; nothing was written"_s.arg(named(output),
                                                                                     named(input)));
        }
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (clash(outputs[j]))
                return usage(u"%1 is the same file as %2; nothing was written"_s.arg(
                    named(output), named(outputs[j])));
        }
    }
    return std::nullopt;
}

QString CliCommand::help() const
{
    QString text;
    // The lead for "check" is "Usage: parvane-cli check ", 25 characters. A continuation line
    // starting with a space is indented by those 25 spaces. Other lines get 7 spaces, which is the
    // width of "Usage: ".
    const QString lead = u"Usage: parvane-cli %1 "_s.arg(name);
    const QStringList lines = usage.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i == 0)
            text += lead + line;
        else if (line.startsWith(u' ')) // a long usage line goes on under its start
            text += QString(lead.size(), u' ') + line.trimmed();
        else
            text += u"       parvane-cli %1 %2"_s.arg(name, line);
        text += u'\n';
    }
    if (!about.isEmpty())
        text += u'\n' + about + u'\n';
    if (!options.empty()) {
        // Each option line is "  --" followed by the name padded to width+2, so descriptions start
        // at column width+6. Later description lines are indented the same. For example, with
        // "write" and "now", width is 5 and every description starts at column 11.
        qsizetype width = 0;
        for (const CliOption& option : options)
            width = std::max(width, option.name.size());
        text += u'\n';
        for (const CliOption& option : options) {
            const QString indent(width + 6, u' ');
            QString description = option.description;
            description.replace(u'\n', u'\n' + indent);
            text += u"  --"_s + option.name.leftJustified(width + 2) + description + u'\n';
        }
    }
    if (!footnote.isEmpty())
        text += u'\n' + footnote + u'\n';
    return text;
}
