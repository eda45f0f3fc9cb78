/*
 * Reads and saves reports that may be sealed with a password, sending plain bytes straight to
 * ReportFile and sealed ones through SealedFile first. Loading opens the file once and peeks at
 * its first byte to decide the path. A plain file stays an open device that is read a piece at a
 * time, while a sealed one is read whole into memory for unsealing. Saving streams through an
 * AtomicStream, either directly or through a Sealer that needs the plain size first, then commits.
 * The file's secrecy depends on whether a sealed file is being overwritten with a plain one.
 */
#include "core/model/sealedreport.h"

#include "core/io/atomicfile.h"
#include "core/io/atomicstream.h"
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
    // Reached only by a value outside the listed outcomes, which is then reported as damage.
    return DamagedMessage;
}

Failure failureOf(const SealedFile::Opened& opened)
{
    // A wrong password maps to AccessDenied and a key-derivation failure to FileError. Damaged and
    // Unsupported outcomes both map to Damaged.
    const FailureKind kind =
        opened.outcome == SealedFile::Outcome::WrongPassword ? FailureKind::AccessDenied
        : opened.outcome == SealedFile::Outcome::KdfFailed   ? FailureKind::FileError
                                                             : FailureKind::Damaged;
    return Failure{messageFor(opened.outcome), opened.detail, kind};
}

QString newPasswordProblem(const QString& password, const QString& repeated)
{
    // The empty check comes first, so two empty entries report a missing password rather than a
    // mismatch.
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
    // Bytes without the seal go to the plain reader, and the password is not used.
    if (!isSealed(bytes))
        return ReportFile::read(bytes);
    const Result<QByteArray> plain = unseal(bytes, password, options);
    if (!plain)
        return plain.failure();
    // The unsealed bytes are parsed as an ordinary report file, and that reader refuses them if
    // they still look sealed.
    return ReportFile::read(*plain);
}

Result<Source> openFile(const QString& path)
{
    auto file = AtomicFile::open(path, ReportFile::OpenFailedMessage);
    if (!file)
        return file.failure();
    Source source;
    // peek() does not consume the byte, so the plain reader later starts from the file's
    // beginning.
    if (!isSealed((*file)->peek(1))) {
        source.plain = std::move(*file);
        return source;
    }
    auto bytes = AtomicFile::readAll(**file, path, ReportFile::OpenFailedMessage);
    if (!bytes)
        return bytes.failure();
    source.sealed = std::move(*bytes);
    return source;
}

Result<Report> read(Source& source, const QString& password, const SealedFile::Options& options)
{
    // A plain source is read from the device's current position over its full size.
    return source.isSealed() ? read(source.sealed, password, options)
                             : ReportFile::read(*source.plain, source.plain->size());
}

Result<Report> load(const QString& path, const QString& password,
                    const SealedFile::Options& options)
{
    auto source = openFile(path);
    if (!source)
        return source.failure();
    auto report = read(*source, password, options);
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
    // An empty password means the report is saved unsealed.
    if (password.isEmpty())
        return plain;
    return SealedFile::seal(plain, password, options);
}

namespace {

// A report written plain over one protected with a password may have been shared while it was
// sealed; plain, it is its owner's only. The old file is closed again at once: Windows replaces
// no file that is open.
FileSecrecy secrecyFor(bool writingSealed, const QString& path)
{
    QFile old(path);
    // The file is opened and probed only when writing plain over an existing file. The QFile
    // closes when the function returns.
    const bool plainOverSealed = !writingSealed && QFileInfo(path).isFile() &&
                                 old.open(QIODevice::ReadOnly) && isSealed(old.read(64));
    return plainOverSealed ? FileSecrecy::OwnerOnly : FileSecrecy::Private;
}

} // namespace

Status saveBytes(const QByteArray& bytes, const QString& path)
{
    // Secrecy is judged from the bytes themselves, so sealed bytes are never marked owner-only.
    const Status written = AtomicFile::write(path, bytes, secrecyFor(isSealed(bytes), path));
    if (!written)
        return ReportFile::saveFailure(path, written.failure());
    return {};
}

Status save(const Report& report, const QString& path, const QString& password,
            const SealedFile::Options& options)
{
    // Secrecy is settled before the stream opens, while the old file is still in place to probe.
    AtomicStream stream(path, secrecyFor(!password.isEmpty(), path));
    if (const Status opened = stream.open(); !opened)
        return ReportFile::saveFailure(path, opened.failure());
    if (password.isEmpty()) {
        // The result is not checked here; a failed stream reports its failure at commit.
        ReportFile::write(report, stream);
    } else {
        SealedFile::Sealer sealer(stream);
        // The header carries the size, so it is measured first.
        if (const Status begun = sealer.begin(ReportFile::writtenSize(report), password, options);
            !begun)
            return begun.failure();
        // The sealer acts as the byte sink, so each piece is sealed as it is produced and the
        // plain report is never held whole.
        ReportFile::write(report, sealer);
        // A stream that failed tells why when it is committed.
        if (const Status sealed = sealer.finish(); !sealed && !stream.failed())
            return ReportFile::saveFailure(path, sealed.failure());
    }
    if (const Status committed = stream.commit(); !committed)
        return ReportFile::saveFailure(path, committed.failure());
    return {};
}

} // namespace SealedReport
