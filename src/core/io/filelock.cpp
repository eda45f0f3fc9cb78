#include "core/io/filelock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

FileLock::FileLock(const QString& lockedFile, Staleness staleness)
    : m_lockedFile(lockedFile), m_lock(std::make_unique<QLockFile>(lockedFile + u".lock"_s))
{
    // QLockFile takes over a lock older than its stale time even while its holder runs; a
    // report stays open for hours, so its lock is stale only when the holder is gone.
    m_lock->setStaleLockTime(staleness == Staleness::Brief ? 60s : 0ms);
}

FileLock::~FileLock() = default;

Status FileLock::acquire(std::chrono::milliseconds wait, const QString& inUseMessage)
{
    if (m_lock->isLocked())
        return {};
    if (m_lock->tryLock(wait))
        return {};
    if (m_lock->error() == QLockFile::LockFailedError)
        return Failure{inUseMessage.arg(holder()), m_lockedFile + u".lock"_s, FailureKind::InUse};
    // No lock can be made beside the file (a read-only folder, one that does not exist): nobody
    // else can change the file there either, and the change itself will say why it fails.
    return {};
}

void FileLock::release()
{
    m_lock->unlock();
}

bool FileLock::held() const
{
    return m_lock->isLocked();
}

QString FileLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_lock->getLockInfo(&pid, &host, &program))
        return u"another copy of the program"_s;
    const QDateTime since = QFileInfo(m_lockedFile + u".lock"_s).lastModified();
    return u"%1, process %2 on %3, since %4"_s.arg(
        program.isEmpty() ? u"Parvane"_s : program, QString::number(pid),
        host.isEmpty() ? u"this computer"_s : host, since.toString(u"HH:mm:ss 'on' dd/MM/yyyy"_s));
}
