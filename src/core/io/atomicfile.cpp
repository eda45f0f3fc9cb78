/*
 * Writes whole files through AtomicStream and reads whole files after checking what the path
 * names. read() is open() followed by readAll(). open() refuses a missing name, a folder, anything
 * not a regular file and a file over MaxReadBytes before it opens anything. Every refusal carries
 * the caller's message, a FailureKind and a detail of "path: reason" with native separators.
 */
#include "core/io/atomicfile.h"

#include "core/io/filesystemerror.h"
#include "core/platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace AtomicFile {

Status write(const QString& path, QByteArrayView bytes, FileSecrecy secrecy)
{
    AtomicStream stream(path, secrecy);
    // When open() fails, nothing is written; the stream's destructor cancels and leaves the old
    // file as it was.
    if (Status opened = stream.open(); !opened)
        return opened;
    // The result is not checked here: the stream keeps its first failure, and commit() returns it.
    stream.write(bytes);
    return stream.commit();
}

namespace {

Failure refusal(const QString& path, const QString& failureMessage, FailureKind kind,
                const QString& reason)
{
    return Failure{failureMessage, u"%1: %2"_s.arg(QDir::toNativeSeparators(path), reason), kind};
}

} // namespace

Result<std::unique_ptr<QFile>> open(const QString& path, const QString& failureMessage)
{
    const auto refuse = [&](FailureKind kind, const QString& reason) {
        return refusal(path, failureMessage, kind, reason);
    };
    const QFileInfo info(path);
    // A missing file gets NotFound rather than FileError, so a caller can tell the two apart.
    if (!info.exists())
        return refuse(FailureKind::NotFound, u"there is no such file"_s);
    if (info.isDir())
        return refuse(FailureKind::FileError, FileSystemError::IsFolder);
    if (!info.isFile())
        return refuse(FailureKind::FileError, FileSystemError::NotRegularFile);
    // The size is checked before the file is opened, so a file of 2^30 + 1 bytes is refused
    // without reading any of it.
    if (info.size() > MaxReadBytes)
        return refuse(FailureKind::FileError,
                      u"%1 (%2 bytes)"_s.arg(FileSystemError::TooLarge).arg(info.size()));
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return refuse(FileSystemError::kindOf(Platform::lastSystemError()), file->errorString());
    return file;
}

Result<QByteArray> readAll(QFile& file, const QString& path, const QString& failureMessage)
{
    QByteArray bytes = file.readAll();
    // readAll() can return the bytes it got before an error, so the device's error state decides.
    if (file.error() != QFileDevice::NoError)
        return refusal(path, failureMessage, FailureKind::FileError, file.errorString());
    return bytes;
}

Result<QByteArray> read(const QString& path, const QString& failureMessage)
{
    auto file = open(path, failureMessage);
    if (!file)
        return file.failure();
    return readAll(**file, path, failureMessage);
}

} // namespace AtomicFile
