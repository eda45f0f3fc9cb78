/*
 * Entry point of parvane-cli. It sets up the application, routes standard output and error through
 * TerminalOutput escapers, and lifts any leading --password-file arguments off the front. It then
 * picks a command by the first remaining argument. runCommand refuses passwords given on the
 * command line, builds a QCommandLineParser from the command's declared options plus help and
 * password-file, and passes the parsed result and the shared CliIo to the command's run function.
 * Help and version are answered without running any command.
 */
#include "cli/cliio.h"
#include "cli/terminaloutput.h"
#include "core/clock.h"
#include "core/platform/terminal.h"
#include "parvaneversion.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void printHelp(QTextStream& out)
{
    out << "Usage: parvane-cli COMMAND [ARGUMENTS]\n\n"
           "Checks TFN declaration reports and writes the lodgement file for the tax office.\n\n"
           "Commands:\n";
    for (const CliCommand& command : CliCommands())
        out << "  " << command.name.leftJustified(14) << ' ' << command.summary << '\n';
    out << "\nA report protected with a password is read with --password-file FILE (the first\n"
           "line of FILE is the password), or the password is asked on the terminal. A\n"
           "password is never taken on the command line itself.\n"
           "\nRun 'parvane-cli COMMAND --help' for a command's arguments.\n"
           "Exit codes: 0 done, 1 refused by a rule, 2 usage error, 3 file error.\n";
}

// Parses a command's arguments with the options it declares (and --password-file, which every
// command takes), then runs it.
int runCommand(const CliCommand& command, const QStringList& args, CliIo& io)
{
    // Set before any return, so io.usage and command.run both see the command being run.
    io.command = &command;
    // Scans the raw arguments before parsing; the parser would only report these as unknown
    // options. "--password-file" matches neither test: the first is an exact match and the second
    // needs "=".
    for (const QString& arg : args) {
        if (arg == u"--password" || arg.startsWith(u"--password="))
            return io.usage(u"a password is never taken on the command line; put it in a file "
                            u"readable only by you and give --password-file FILE"_s);
    }
    QCommandLineParser parser;
    // Lets options follow the report file, as in "show r.tfnr --json".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOption(QCommandLineOption(QStringList{u"h"_s, u"help"_s}));
    parser.addOption(QCommandLineOption(u"password-file"_s, QString(), u"FILE"_s));
    for (const CliOption& option : command.options) {
        QStringList names{option.name};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        parser.addOption(QCommandLineOption(names, option.description, option.valueName));
    }
    // The parser expects a program name first, so one is put in front.
    if (!parser.parse(QStringList{u"parvane-cli"_s} + args))
        return io.usage(parser.errorText());
    if (parser.isSet(u"help"_s)) {
        io.out << command.help();
        return ExitCode::Done;
    }
    // Left empty when the option is not given.
    io.passwordFile = parser.value(u"password-file"_s);
    return command.run(CliArgs(parser), io);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"parvane-cli"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PARVANE_VERSION));

    Platform::useUnchangedStandardStreams();
    // Whatever a file holds reaches the terminal with its control characters shown escaped.
    TerminalOutput standardOutput(stdout);
    TerminalOutput standardError(stderr);
    QTextStream out(&standardOutput);
    QTextStream err(&standardError);
    const SystemClock clock;
    CliIo io(out, err, clock);

    QStringList args = app.arguments().mid(1);
    // --password-file may come before the command too.
    QStringList leading;
    // "--password-file FILE" takes two items and "--password-file=FILE" takes one. A bare
    // --password-file with nothing after it stays alone, so the parser later reports its missing
    // value. For "--password-file p.txt show r.tfnr", the two leading items are lifted off and
    // "show r.tfnr" remains.
    while (!args.isEmpty() && args.first().startsWith(u"--password-file"_s)) {
        leading.append(args.takeFirst());
        if (leading.last() == u"--password-file"_s && !args.isEmpty())
            leading.append(args.takeFirst());
    }
    // With no command, the help goes to the error stream as a usage error.
    if (args.isEmpty()) {
        printHelp(err);
        return ExitCode::Usage;
    }
    const QString name = args.takeFirst();
    if (name == u"--help" || name == u"-h" || name == u"help") {
        printHelp(out);
        return ExitCode::Done;
    }
    if (name == u"--version" || name == u"-v") {
        out << "parvane-cli " << QCoreApplication::applicationVersion() << '\n';
        return ExitCode::Done;
    }
    for (const CliCommand& command : CliCommands()) {
        if (name == command.name)
            return runCommand(command, leading + args, io);
    }
    err << "parvane-cli: unknown command '" << name << "'\n\n";
    printHelp(err);
    return ExitCode::Usage;
}
