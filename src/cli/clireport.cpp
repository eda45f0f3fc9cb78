/*
 * Loads reports for commands and saves them back. A report may be plain or sealed; a sealed
 * report's password comes from --password-file or from a terminal prompt with no echo.
 * loadCliReport opens the file as a SealedReport source, and readSource inspects a sealed one
 * before asking for anything, then reads it. openCliReportForChange takes a file lock first and
 * keeps it inside the returned CliReport. Password bytes and text are overwritten with zeros once
 * they have been used or refused.
 */
#include "cli/clireport.h"

#include "core/model/reportfile.h"
#include "core/model/reportmessages.h"
#include "core/model/sealedreport.h"
#include "core/platform/terminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Longer than any password anyone types; a longer first line is not a password file.
constexpr qint64 MaxPasswordBytes = 1024;

Result<QString> passwordFromFile(const QString& path)
{
    // Every refusal names the password file's path as its detail. The kind defaults to FileError.
    const auto refuse = [&](const QString& why, FailureKind kind = FailureKind::FileError) {
        return Failure{why, path, kind};
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return refuse(u"the password file is not a file that can be read"_s);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return refuse(u"the password file cannot be read"_s, FailureKind::AccessDenied);
    // The read is bounded a little above MaxPasswordBytes so that a line of that length can still
    // bring its line end. A longer first line comes back cut short, with no newline and the file
    // not at its end.
    QByteArray line = in.readLine(MaxPasswordBytes + 2);
    // This is worked out before the line ends are chopped. It is true when the newline was reached
    // or the file holds nothing more.
    const bool whole = line.endsWith('\n') || in.atEnd();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The raw bytes are zeroed before refusing, so the cut-off password does not stay in memory.
    if (!whole || line.size() > MaxPasswordBytes) {
        line.fill('\0');
        return refuse(
            u"the password file's first line is longer than %1 bytes"_s.arg(MaxPasswordBytes));
    }
    // hasError is checked only after the whole line is decoded. On failure the decoded text is
    // zeroed as well.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString password = utf8.decode(line);
    line.fill('\0');
    if (utf8.hasError()) {
        password.fill(u'\0');
        return refuse(u"the password file is not UTF-8 text"_s);
    }
    // Both an empty first line and a file that is empty are refused here, after line ends are
    // stripped.
    if (password.isEmpty())
        return refuse(u"the password file's first line is empty"_s, FailureKind::AccessDenied);
    return password;
}

// One line typed on the terminal with the echo off.
QString typed(CliIo& io, const QString& prompt)
{
    // The prompt goes to stderr and is flushed, so it shows before the read even when stdout is
    // redirected.
    io.err << prompt;
    io.err.flush();
    std::string line;
    {
        // Echo is off only inside this block, and is restored before the newline below is printed.
        // That newline stands in for the Enter key, which was not echoed.
        const Platform::EchoOff silent;
        std::getline(std::cin, line);
        if (!line.empty() && line.back() == '\r') // a Windows console ends the line so
            line.pop_back();
    }
    io.err << '\n';
    io.err.flush();
    QString text = QString::fromStdString(line);
    // The std::string copy of the password is zeroed once it has been copied into the QString.
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

// A plain report is read from the file a piece at a time; a sealed one whole, once the password
// opens it.
Result<CliReport> readSource(const QString& path, SealedReport::Source& source, CliIo& io)
{
    QString password;
    if (source.isSealed()) {
        // Damage is reported before anyone is asked for a password.
        if (const auto checked = SealedFile::inspect(source.sealed);
            checked.outcome != SealedFile::Outcome::Opened)
            return SealedReport::failureOf(checked);
        auto given = cliPassword(io, path);
        if (!given)
            return given.failure();
        password = std::move(*given);
    }
    auto report = SealedReport::read(source, password);
    if (!report) {
        Failure failure = report.failure();
        // The path is put in front of the reader's detail in native form. For example, on Windows
        // "reports/a.tfnr" becomes "reports\a.tfnr: reason".
        failure.detail = u"%1: %2"_s.arg(QDir::toNativeSeparators(path), failure.detail);
        return failure;
    }
    return CliReport{std::move(*report), std::move(password)};
}

} // namespace

Result<QString> cliPassword(CliIo& io, const QString& path, bool confirm)
{
    // When a password file is given, it wins even if stdin is a terminal.
    if (!io.passwordFile.isEmpty())
        return passwordFromFile(io.passwordFile);
    // With stdin piped, nothing is prompted, so the password file is the only way in.
    if (!Platform::stdinIsTerminal())
        return Failure{u"the report needs a password: give --password-file FILE"_s, path,
                       FailureKind::AccessDenied};
    const QString password = typed(io, u"Password for %1: "_s.arg(QDir::toNativeSeparators(path)));
    // Without confirm, an empty entry is refused. With confirm, both entries go to
    // newPasswordProblem, and an empty problem means the password is accepted.
    if (!confirm)
        return password.isEmpty() ? Result<QString>(Failure{SealedReport::NoPasswordMessage, path,
                                                            FailureKind::AccessDenied})
                                  : Result<QString>(password);
    const QString problem =
        SealedReport::newPasswordProblem(password, typed(io, u"Enter it again: "_s));
    if (!problem.isEmpty())
        return Failure{problem, path, FailureKind::AccessDenied};
    return password;
}

Result<CliReport> loadCliReport(const QString& path, CliIo& io)
{
    auto source = SealedReport::openFile(path);
    if (!source)
        return source.failure();
    return readSource(path, *source, io);
}

Result<Report> readCliReport(const QString& path, CliIo& io)
{
    auto loaded = loadCliReport(path, io);
    if (!loaded)
        return loaded.failure();
    return std::move(loaded->report);
}

Result<CliReport> openCliReportForChange(const QString& path, CliIo& io, bool mayBeNew)
{
    // The lock is taken before the file is read, waiting up to 5 seconds. It is moved into the
    // CliReport, so it is held for as long as that object lives, through the save.
    auto lock = std::make_unique<FileLock>(path, FileLock::Staleness::WhileOpen);
    if (const Status locked = lock->acquire(5s, ReportMessages::InUse); !locked)
        return locked.failure();
    // With mayBeNew set and no file at the path, an empty plain report is returned instead of
    // reading.
    Result<CliReport> loaded = mayBeNew && !QFileInfo::exists(path) ? Result<CliReport>(CliReport{})
                                                                    : loadCliReport(path, io);
    // On failure the lock object is destroyed here along with lock.
    if (loaded)
        loaded->lock = std::move(lock);
    return loaded;
}

Status saveCliReport(const CliReport& report, const QString& path)
{
    // The password read with the report is passed back, so a sealed report is sealed again and a
    // plain one stays plain.
    return SealedReport::save(report.report, path, report.password);
}
