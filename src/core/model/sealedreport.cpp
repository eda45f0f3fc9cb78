#include "core/model/sealedreport.h"

#include "core/io/atomicfile.h"
#include "core/model/reportfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SealedReport {

bool isSealed(QByteArrayView bytes)
{
    return SealedFile::looksSealed(bytes);
}

QString messageFor(SealedFile::Outcome outcome)
{
    switch (outcome) {
    case SealedFile::Outcome::Opened:
        return {};
    case SealedFile::Outcome::Damaged:
        return DamagedMessage;
    case SealedFile::Outcome::WrongPassword:
        return WrongPasswordMessage;
    case SealedFile::Outcome::Unsupported:
        return UnsupportedMessage;
    case SealedFile::Outcome::KdfFailed:
        return KdfFailedMessage;
    }
    return DamagedMessage;
}

Failure failureOf(const SealedFile::Opened& opened)
{
    const FailureKind kind =
        opened.outcome == SealedFile::Outcome::WrongPassword ? FailureKind::AccessDenied
        : opened.outcome == SealedFile::Outcome::KdfFailed   ? FailureKind::FileError
                                                             : FailureKind::Damaged;
    return Failure{messageFor(opened.outcome), opened.detail, kind};
}

QString newPasswordProblem(const QString& password, const QString& repeated)
{
    if (password.isEmpty())
        return NoPasswordMessage;
    if (password != repeated)
        return PasswordsDifferMessage;
    return {};
}

Result<QByteArray> unseal(QByteArrayView bytes, const QString& password,
                          const SealedFile::Options& options)
{
    SealedFile::Opened opened = SealedFile::open(bytes, password, options);
    if (opened.outcome != SealedFile::Outcome::Opened)
        return failureOf(opened);
    return std::move(opened.plain);
}

Result<Report> read(QByteArrayView bytes, const QString& password,
                    const SealedFile::Options& options)
{
    if (!isSealed(bytes))
        return ReportFile::read(bytes);
    const Result<QByteArray> plain = unseal(bytes, password, options);
    if (!plain)
        return plain.failure();
    return ReportFile::read(*plain);
}

Result<Report> load(const QString& path, const QString& password,
                    const SealedFile::Options& options)
{
    const auto bytes = AtomicFile::read(path, ReportFile::OpenFailedMessage);
    if (!bytes)
        return bytes.failure();
    auto report = read(*bytes, password, options);
    if (!report) {
        Failure failure = report.failure();
        failure.detail = u"%1: %2"_s.arg(QDir::toNativeSeparators(path), failure.detail);
        return failure;
    }
    return report;
}

Result<QByteArray> bytesToSave(const Report& report, const QString& password,
                               const SealedFile::Options& options)
{
    const QByteArray plain = ReportFile::write(report);
    if (password.isEmpty())
        return plain;
    return SealedFile::seal(plain, password, options);
}

namespace {

// Whether the file at path is a sealed report. It is closed again at once: Windows replaces no
// file that is open.
bool fileIsSealed(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && isSealed(file.read(64));
}

} // namespace

Status saveBytes(const QByteArray& bytes, const QString& path)
{
    // A report written plain over one protected with a password may have been shared while it
    // was sealed; plain, it is its owner's only.
    const bool plainOverSealed = !isSealed(bytes) && fileIsSealed(path);
    const FileSecrecy secrecy = plainOverSealed ? FileSecrecy::OwnerOnly : FileSecrecy::Private;
    const Status written = AtomicFile::write(path, bytes, secrecy);
    if (!written)
        return Failure{u"%1 could not be saved."_s.arg(QDir::toNativeSeparators(path)),
                       written.failure().detail, written.failure().kind};
    return {};
}

Status save(const Report& report, const QString& path, const QString& password,
            const SealedFile::Options& options)
{
    const Result<QByteArray> bytes = bytesToSave(report, password, options);
    if (!bytes)
        return bytes.failure();
    return saveBytes(*bytes, path);
}

} // namespace SealedReport
