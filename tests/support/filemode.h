#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

// The permission bits of a file (0600 and the like); -1 when it is not there.
inline int fileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

inline constexpr int OwnerOnly = 0600;

// Files are created under the umask most machines use (others may read), so that a test of
// owner-only files fails when a writer forgets.
class UsualUmask {
public:
    UsualUmask() : m_previous(::umask(022)) {}
    ~UsualUmask() { ::umask(m_previous); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t m_previous;
};
