#include "cli/clireport.h"

#include "core/io/atomicfile.h"
#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"
#include "core/platform/terminal.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

Result<QString> passwordFromFile(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return Failure{u"the password file cannot be read"_s,
                       QDir::toNativeSeparators(file) + u": "_s + in.errorString()};
    QByteArray line = in.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QString password = QString::fromUtf8(line);
    line.fill('\0');
    if (password.isEmpty())
        return Failure{u"the password file's first line is empty"_s, file};
    return password;
}

// One line typed on the terminal with the echo off.
QString typed(CliIo& io, const QString& prompt)
{
    io.err << prompt;
    io.err.flush();
    QString text = Platform::readLineWithoutEcho();
    io.err << '\n';
    io.err.flush();
    return text;
}

} // namespace

Result<QString> cliPassword(CliIo& io, const QString& path, bool confirm)
{
    if (!io.passwordFile.isEmpty())
        return passwordFromFile(io.passwordFile);
    if (!Platform::standardInputIsTerminal())
        return Failure{u"the report needs a password: give --password-file FILE"_s, path};
    const QString password = typed(io, u"Password for %1: "_s.arg(QDir::toNativeSeparators(path)));
    if (!confirm)
        return password.isEmpty() ? Result<QString>(Failure{SealedReport::NoPasswordMessage})
                                  : Result<QString>(password);
    const QString problem =
        SealedReport::newPasswordProblem(password, typed(io, u"Enter it again: "_s));
    if (!problem.isEmpty())
        return Failure{problem};
    return password;
}

Result<CliReport> loadCliReport(const QString& path, CliIo& io)
{
    const auto bytes = AtomicFile::read(path, ReportFile::OpenFailedMessage);
    if (!bytes)
        return bytes.failure();
    QString password;
    if (SealedReport::isSealed(*bytes)) {
        // Damage is reported before anyone is asked for a password.
        if (const auto checked = SealedFile::inspect(*bytes);
            checked.outcome != SealedFile::Outcome::Opened)
            return SealedReport::failureOf(checked);
        auto given = cliPassword(io, path);
        if (!given)
            return given.failure();
        password = std::move(*given);
    }
    auto report = SealedReport::read(*bytes, password);
    if (!report)
        return report.failure();
    return CliReport{std::move(*report), std::move(password)};
}

Result<Report> readCliReport(const QString& path, CliIo& io)
{
    auto loaded = loadCliReport(path, io);
    if (!loaded)
        return loaded.failure();
    return std::move(loaded->report);
}

Status saveCliReport(const Report& report, const QString& path, const QString& password)
{
    return SealedReport::save(report, path, password);
}
