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
    if (Status opened = stream.open(); !opened)
        return opened;
    stream.write(bytes);
    return stream.commit();
}

Result<QByteArray> read(const QString& path, const QString& failureMessage)
{
    const auto refuse = [&](FailureKind kind, const QString& reason) {
        return Failure{failureMessage, u"%1: %2"_s.arg(QDir::toNativeSeparators(path), reason),
                       kind};
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(FailureKind::NotFound, u"there is no such file"_s);
    if (info.isDir())
        return refuse(FailureKind::FileError, FileSystemError::IsFolder);
    if (!info.isFile())
        return refuse(FailureKind::FileError, FileSystemError::NotRegularFile);
    if (info.size() > MaxReadBytes)
        return refuse(FailureKind::FileError,
                      u"%1 (%2 bytes)"_s.arg(FileSystemError::TooLarge).arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(FileSystemError::kindOf(Platform::lastSystemError()), file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(FailureKind::FileError, file.errorString());
    return bytes;
}

} // namespace AtomicFile
