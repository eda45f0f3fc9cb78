#pragma once

#include "core/result.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

// What a command of parvane-cli prints, and how it ends.
namespace ExitCode {
inline constexpr int Done = 0;
inline constexpr int Refused = 1;   // a rule of the program refused; its message is on stderr
inline constexpr int Usage = 2;     // the command line was wrong
inline constexpr int FileError = 3; // a file could not be read or written
} // namespace ExitCode

// The exit code of a command that ends with this failure.
int ExitCodeOf(const Failure& failure);

class Clock;
struct CliCommand;

// One option of a command, declared once: the parser, the command's --help and its usage
// errors all come from it.
struct CliOption {
    QString name;           // given as --name
    QString valueName = {}; // "FILE"; empty for a switch
    QString description = {};
    QString shortName = {}; // given as -x as well
};

// A file a command reads or writes, named as the user named it ("--summary", "the report").
struct CliFile {
    QString role;
    QString path;
};

// The streams and the clock of a run, and the command being run.
class CliIo {
public:
    CliIo(QTextStream& output, QTextStream& errors, const Clock& runClock)
        : out(output), err(errors), clock(runClock)
    {
    }

    QTextStream& out;
    QTextStream& err;
    // What a command takes as now, unless an option of its own gives the time.
    const Clock& clock;
    // Given with --password-file: where the password of a report protected with one is read.
    // Without it the password is asked on the terminal.
    QString passwordFile = {};
    const CliCommand* command = nullptr;

    // The failure as the user reads it: the program's message, then the detail (the file and
    // the system's reason) in brackets. Returns the exit code its kind calls for.
    int fail(const Failure& failure);
    // A usage error: "parvane-cli COMMAND: problem", then the command's help. Returns 2.
    int usage(const QString& problem);
    // Refuses, as a usage error naming both, when an output is one of the inputs or another
    // output: compared as files (through links), not as spellings. Empty when all differ.
    std::optional<int> refuseOverlap(const std::vector<CliFile>& inputs,
                                     const std::vector<CliFile>& outputs);
};

// The command line of one command after parsing: the declared options and what follows them.
class CliArgs {
public:
    explicit CliArgs(const QCommandLineParser& parser) : m_parser(parser) {}
    bool isSet(const QString& option) const { return m_parser.isSet(option); }
    QString value(const QString& option) const { return m_parser.value(option); }
    QStringList positional() const { return m_parser.positionalArguments(); }

private:
    const QCommandLineParser& m_parser;
};

// One subcommand: its name and summary for parvane-cli --help, its usage lines and text for
// its own --help, its options, and the code that runs it.
struct CliCommand {
    QString name;
    QString summary;
    QString usage; // what follows "Usage: parvane-cli NAME "; further lines start with NAME
    QString about; // the paragraph under the usage
    std::vector<CliOption> options;
    QString footnote; // after the options: exit codes and the like
    int (*run)(const CliArgs& args, CliIo& io);

    QString help() const;
};

// Every command, in the order parvane-cli --help lists them.
const std::vector<CliCommand>& CliCommands();

const CliCommand& LodgeCommand();
const CliCommand& ShowCommand();
const CliCommand& CheckCommand();
const CliCommand& ImportCommand();
const CliCommand& ExportCommand();
const CliCommand& PayersCommand();
const CliCommand& PdfCommand();
const CliCommand& ProtectCommand();
const CliCommand& UnprotectCommand();
const CliCommand& VerifyCommand();
const CliCommand& ReadLodgementCommand();
