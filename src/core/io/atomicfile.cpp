#include "core/io/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace AtomicFile {

Problem classify(QFileDevice::FileError error, const QString& path, int systemError)
{
    // The system's own answer counts first: permission bits alone miss access control lists,
    // administrator accounts and the like.
    if (error == QFileDevice::PermissionsError || systemError == EACCES || systemError == EPERM)
        return Problem::AccessDenied;
    // QSaveFile reports an unwritable folder as an open error; tell the user it is access.
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isWritable())
        return Problem::AccessDenied;
    if (info.exists() && !info.isWritable())
        return Problem::AccessDenied;
    return Problem::Other;
}

bool openOwnerOnly(QSaveFile& file)
{
    // QSaveFile copies the permissions of a file it replaces, but gives a new one the process's
    // default (on most machines readable by every user).
    const bool replacing = QFileInfo::exists(file.fileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A file system without Unix permissions (a FAT memory stick) refuses; the file is still
    // written, as the user asked, with what that file system allows.
    if (!replacing)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

WriteOutcome write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!openOwnerOnly(file)) {
        const int systemError = errno;
        return {classify(file.error(), path, systemError), file.errorString()};
    }
    // Flush before committing: QSaveFile::commit() does not notice a failed final flush (a
    // full disk, a size limit) and would put a cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const WriteOutcome outcome{classify(file.error(), path), file.errorString(), true};
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit())
        return {classify(file.error(), path), file.errorString(), true};
    return {};
}

Result<QByteArray> read(const QString& path, const QString& failureMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{failureMessage, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                                    file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{failureMessage, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                                    file.errorString())};
    return bytes;
}

} // namespace AtomicFile
