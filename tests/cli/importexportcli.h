/*
 * Helpers shared by the import and export tests: they run the built tool with the given arguments
 * through QProcess and return its exit code and its output decoded as UTF-8. They also find
 * fixture files and read and write raw bytes.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built parvane-cli the way a user's script would.
namespace ImportExportCli {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds; the wait's result is not checked.
inline CliRun run(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(PARVANE_CLI_PATH), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Builds the path as the fixtures folder, then "/payees/", then the name read as Latin-1.
inline QString fixture(const char* name)
{
    return QStringLiteral(PARVANE_FIXTURES_DIR "/payees/") + QString::fromLatin1(name);
}

// True only when the file opened and every byte was written.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// real content.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ImportExportCli
