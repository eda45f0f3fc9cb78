#include "cli/cliio.h"
#include "core/platform/terminal.h"
#include "parvaneversion.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<CliCommand, 11> Commands = {{
    {u"lodge", u"write the lodgement file (and summary) of a report", runLodge},
    {u"show", u"print a report's payer, supplier, dates and payees", runShow},
    {u"check", u"check every payee of a report against the tax office's rules", runCheck},
    {u"import", u"import payees from a tab-delimited file into a report", runImport},
    {u"export", u"export a report's payees as a tab-delimited file", runExport},
    {u"payers", u"list, export or import the live payer list", runPayers},
    {u"pdf", u"write blank, pre-filled or media PDF forms, or import completed ones", runPdf},
    {u"protect", u"protect a report with a password, in place", runProtect},
    {u"unprotect", u"remove a report's password, in place", runUnprotect},
    {u"verify", u"check any lodgement file against the tax office's layout and rules", runVerify},
    {u"read-lodgement", u"rebuild a report from a lodgement file", runReadLodgement},
}};

void printHelp(QTextStream& out)
{
    out << "Usage: parvane-cli COMMAND [ARGUMENTS]\n\n"
           "Checks TFN declaration reports and writes the lodgement file for the tax office.\n\n"
           "Commands:\n";
    for (const CliCommand& command : Commands)
        out << "  " << QString::fromUtf16(command.name).leftJustified(14) << ' '
            << QString::fromUtf16(command.summary) << '\n';
    out << "\nA report protected with a password is read with --password-file FILE (the first\n"
           "line of FILE is the password), or the password is asked on the terminal. A\n"
           "password is never taken on the command line itself.\n"
           "\nRun 'parvane-cli COMMAND --help' for a command's arguments.\n"
           "Exit codes: 0 done, 1 refused by a rule, 2 usage error, 3 file error.\n";
}

// Takes --password-file FILE out of the arguments, for any command. Empty when all is well.
QString takePasswordFile(QStringList& args, QString& passwordFile)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--password" || arg.startsWith(u"--password="))
            return QStringLiteral("a password is never taken on the command line; put it in a "
                                  "file readable only by you and give --password-file FILE");
        if (arg.startsWith(u"--password-file=")) {
            passwordFile = arg.mid(16);
            args.removeAt(i--);
        } else if (arg == u"--password-file") {
            if (i + 1 >= args.size())
                return QStringLiteral("--password-file needs the name of a file");
            passwordFile = args[i + 1];
            args.remove(i, 2);
            --i;
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("parvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARVANE_VERSION));

    Platform::useUnchangedStandardStreams();
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};

    QStringList args = app.arguments().mid(1);
    if (const QString problem = takePasswordFile(args, io.passwordFile); !problem.isEmpty()) {
        err << "parvane-cli: " << problem << '\n';
        return ExitCode::Usage;
    }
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
    for (const CliCommand& command : Commands) {
        if (name == QString::fromUtf16(command.name))
            return command.run(args, io);
    }
    err << "parvane-cli: unknown command '" << name << "'\n\n";
    printHelp(err);
    return ExitCode::Usage;
}
