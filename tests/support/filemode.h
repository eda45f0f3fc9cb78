#pragma once

#include <QFile>
#include <sys/stat.h>

// The permission bits of a file (0600 and the like); -1 when it is not there.
inline int fileMode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

inline constexpr int OwnerOnly = 0600;

// The umask most machines use (others may read), so a writer that forgets owner-only shows.
struct UsualUmask {
    mode_t previous = ::umask(022);
    ~UsualUmask() { ::umask(previous); }
};
