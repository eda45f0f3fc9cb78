#include "core/io/atomicstream.h"

#include "core/io/filesystemerror.h"
#include "core/platform/filesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype BufferSize = qsizetype(1) << 20;

// The file a write to `path` lands in: a symbolic link is followed to its target, so that the
// link stays a link. A link that points nowhere yet is followed too.
QString resolvedTarget(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 16; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// Permission and group bits only: a file the program writes is never executable.
constexpr QFileDevice::Permissions OwnerAndGroup =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
constexpr QFileDevice::Permissions Everyone =
    OwnerAndGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

} // namespace

AtomicStream::AtomicStream(const QString& path, FileSecrecy secrecy)
    : m_path(path), m_secrecy(secrecy)
{
}

AtomicStream::~AtomicStream()
{
    cancel();
}

bool AtomicStream::fail(FailureKind kind, const QString& reason)
{
    if (!m_failure) {
        const QString shown = kind == FailureKind::DiskFull ? FileSystemError::DiskFull : reason;
        m_failure = Failure{shown, u"%1: %2"_s.arg(QDir::toNativeSeparators(m_path), shown), kind};
    }
    return false;
}

Status AtomicStream::open()
{
    m_target = resolvedTarget(m_path);
    const QFileInfo target(m_target);
    if (target.isDir()) {
        fail(FailureKind::FileError, FileSystemError::IsFolder);
        return *m_failure;
    }
    if (m_target != QFileInfo(m_path).absoluteFilePath() && target.exists() &&
        !Platform::ownedByCurrentUser(m_target)) {
        fail(FailureKind::AccessDenied, FileSystemError::LinkToOthersFile);
        return *m_failure;
    }
    const QDir folder = target.absoluteDir();
    if (!folder.exists()) {
        fail(FailureKind::NotFound, FileSystemError::NoFolder);
        return *m_failure;
    }
    // QTemporaryFile makes the file with O_EXCL and owner-only permissions in one step: there
    // is no moment when another user could open it.
    m_file =
        std::make_unique<QTemporaryFile>(folder.filePath(u".%1.XXXXXX"_s.arg(target.fileName())));
    if (!m_file->open()) {
        const std::error_code error = Platform::lastSystemError();
        const bool denied = FileSystemError::kindOf(error) == FailureKind::AccessDenied ||
                            !QFileInfo(folder.absolutePath()).isWritable();
        fail(denied ? FailureKind::AccessDenied : FileSystemError::kindOf(error),
             m_file->errorString());
        m_file.reset();
        return *m_failure;
    }
    m_created = true;
    m_buffer.reserve(BufferSize + BufferSize / 4);
    return {};
}

bool AtomicStream::flushBuffer()
{
    if (m_failure || !m_file)
        return false;
    if (!m_buffer.isEmpty() && m_file->write(m_buffer) != m_buffer.size())
        fail(FileSystemError::kindOf(Platform::lastSystemError()), m_file->errorString());
    m_buffer.truncate(0);
    return !m_failure;
}

bool AtomicStream::flushIfFull()
{
    return m_buffer.size() < BufferSize ? !m_failure : flushBuffer();
}

bool AtomicStream::write(QByteArrayView bytes)
{
    if (m_failure)
        return false;
    m_buffer.append(bytes);
    return flushIfFull();
}

QIODevice& AtomicStream::device()
{
    flushBuffer();
    return *m_file;
}

void AtomicStream::givePermissions()
{
    QFileDevice::Permissions permissions;
    if (m_secrecy != FileSecrecy::OwnerOnly && QFileInfo::exists(m_target)) {
        // The replacement keeps what the old file allowed (a shared payer list its group), but
        // a file with tax file numbers is never left readable by other users.
        const QFileDevice::Permissions old = QFile::permissions(m_target);
        permissions = old & (m_secrecy == FileSecrecy::Private ? OwnerAndGroup : Everyone);
        Platform::copyGroup(m_target, *m_file);
    } else {
        permissions = m_secrecy != FileSecrecy::Shared
                          ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadUser | QFileDevice::WriteUser
                          : Platform::defaultNewFilePermissions();
    }
    // A file system without Unix permissions (a FAT memory stick) refuses; the file is still
    // written, as the user asked, with what that file system allows.
    m_file->setPermissions(permissions);
}

Status AtomicStream::finish()
{
    if (m_finished && !m_failure)
        return {};
    if (!m_file && !m_failure)
        fail(FailureKind::FileError, u"the file was not opened"_s);
    if (m_failure)
        return *m_failure;
    // Each step can be where a full disk or a network drive reports a failure it deferred:
    // the last write, the flush, forcing the data onto the disk, and closing the file.
    if (!flushBuffer())
        return *m_failure;
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
        fail(FileSystemError::kindOf(Platform::lastSystemError()), m_file->errorString());
        return *m_failure;
    }
    if (!Platform::syncToDisk(*m_file)) {
        const std::error_code error = Platform::lastSystemError();
        fail(FileSystemError::kindOf(error), FileSystemError::describe(error));
        return *m_failure;
    }
    givePermissions();
    // QTemporaryFile::close() keeps the file open (it only goes back to its start), and Windows
    // renames no file that is open: the file is let go of, and kept, before it is put in place.
    // (Asking its name gives a file made without one, as Linux can, its name only now.)
    m_temporary = m_file->fileName();
    m_file->setAutoRemove(false);
    m_file.reset();
    m_finished = true;
    return {};
}

Status AtomicStream::place()
{
    if (const Status finished = finish(); !finished)
        return finished;
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_temporary).filesystemAbsoluteFilePath(),
                            QFileInfo(m_target).filesystemAbsoluteFilePath(), error);
    if (error) {
        fail(FileSystemError::kindOf(error), QString::fromStdString(error.message()));
        return *m_failure;
    }
    m_temporary.clear();
    return {};
}

Status AtomicStream::commit()
{
    return place();
}

void AtomicStream::cancel()
{
    m_file.reset(); // a temporary file still open removes itself
    if (m_finished && !m_temporary.isEmpty())
        QFile::remove(m_temporary); // one let go of is removed by name
    m_temporary.clear();
    m_buffer.clear();
    m_finished = false;
}

namespace {

// A second name for the file that is about to be replaced, so it can be brought back: a hard
// link where the file system makes one (instant, whatever the size), a copy elsewhere.
std::optional<QString> keepPrevious(const QString& target)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            info.dir().filePath(u".%1.previous-%2"_s.arg(info.fileName()).arg(attempt));
        if (QFileInfo::exists(name))
            continue;
        std::error_code error;
        std::filesystem::create_hard_link(info.filesystemAbsoluteFilePath(),
                                          QFileInfo(name).filesystemAbsoluteFilePath(), error);
        if (!error || QFile::copy(target, name))
            return name;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Status placeTogether(std::initializer_list<AtomicStream*> streams)
{
    for (AtomicStream* stream : streams) {
        if (const Status finished = stream->finish(); !finished) {
            for (AtomicStream* other : streams)
                other->cancel();
            return finished;
        }
    }
    struct Placed {
        QString target;
        std::optional<QString> previous; // empty: there was no file before
    };
    std::vector<Placed> placed;
    const auto undo = [&] {
        for (const Placed& done : placed) {
            std::error_code error;
            if (done.previous)
                std::filesystem::rename(QFileInfo(*done.previous).filesystemAbsoluteFilePath(),
                                        QFileInfo(done.target).filesystemAbsoluteFilePath(), error);
            else
                QFile::remove(done.target);
        }
    };
    Status outcome;
    for (AtomicStream* stream : streams) {
        std::optional<QString> previous;
        if (QFileInfo::exists(stream->target())) {
            previous = keepPrevious(stream->target());
            if (!previous) {
                outcome = Failure{u"the file it replaces could not be kept until the others "
                                  u"are written"_s,
                                  stream->target(), FailureKind::FileError};
                break;
            }
        }
        if (outcome = stream->place(); !outcome) {
            if (previous)
                QFile::remove(*previous);
            break;
        }
        placed.push_back({stream->target(), previous});
    }
    if (!outcome) {
        undo();
        for (AtomicStream* stream : streams)
            stream->cancel();
        return outcome;
    }
    for (const Placed& done : placed) {
        if (done.previous)
            QFile::remove(*done.previous);
    }
    return {};
}
