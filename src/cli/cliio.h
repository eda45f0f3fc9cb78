#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// What a command of parvane-cli prints, and how it ends.
namespace ExitCode {
inline constexpr int Done = 0;
inline constexpr int Refused = 1;   // a rule of the program refused; its message is on stderr
inline constexpr int Usage = 2;     // the command line was wrong
inline constexpr int FileError = 3; // a file could not be read or written
} // namespace ExitCode

struct CliIo {
    QTextStream& out;
    QTextStream& err;
    // Given with --password-file before or after the command: where the password of a report
    // protected with one is read. Without it the password is asked on the terminal.
    QString passwordFile = {};
};

// One subcommand: its name, a one-line summary for --help, and the code that runs it with the
// arguments that follow its name.
struct CliCommand {
    const char16_t* name;
    const char16_t* summary;
    int (*run)(const QStringList& args, CliIo& io);
};

int runLodge(const QStringList& args, CliIo& io);
int runShow(const QStringList& args, CliIo& io);
int runCheck(const QStringList& args, CliIo& io);
int runImport(const QStringList& args, CliIo& io);
int runExport(const QStringList& args, CliIo& io);
int runPayers(const QStringList& args, CliIo& io);
int runPdf(const QStringList& args, CliIo& io);
int runProtect(const QStringList& args, CliIo& io);
int runUnprotect(const QStringList& args, CliIo& io);
int runVerify(const QStringList& args, CliIo& io);
int runReadLodgement(const QStringList& args, CliIo& io);
