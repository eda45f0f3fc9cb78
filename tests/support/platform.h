#pragma once

// What a test needs of the operating system that Windows does not have, in one place:
// permission bits and a umask, a superuser, permissions that take write access away from a
// folder, and a limit on the size of the files a process writes (a disk that fills up).
// A test that needs one of them starts with PARVANE_SKIP_ON_WINDOWS("why"): on Windows it is
// skipped with that reason, which scripts/test-windows lists.

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace TestPlatform {

#ifdef Q_OS_WIN
inline constexpr bool IsWindows = true;
#else
inline constexpr bool IsWindows = false;
#endif
// For a test that checks these along with other things, which Windows runs too.
inline constexpr bool HasFileModes = !IsWindows;
inline constexpr bool CanLimitFileSize = !IsWindows;

// Reasons shared by several tests.
inline constexpr const char* NoFileModes =
    "Windows has no permission bits: a new file takes the access list of its folder";
inline constexpr const char* NoFolderPermissions =
    "Windows has no permission bits to take write access away from a folder";
inline constexpr const char* NoFileSizeLimit =
    "Windows has no limit on the size of the files a process writes, to make a disk fill up";

// True for the superuser, whom permissions do not bind (never on Windows).
inline bool isSuperuser()
{
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

} // namespace TestPlatform

#define PARVANE_SKIP_ON_WINDOWS(reason)                                                            \
    if constexpr (TestPlatform::IsWindows)                                                         \
    GTEST_SKIP() << "Skipped on Windows: " << (reason)

// The permission bits of a file (0600 and the like); -1 when it is not there or the system
// has none.
inline int fileMode(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return -1;
#else
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
#endif
}

inline constexpr int OwnerOnly = 0600;

// Gives a file to the user "nobody" (the superuser only); false when it could not.
inline bool giveToAnotherUser(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
#endif
}

// The umask most machines use (others may read), so a writer that forgets owner-only shows.
#ifdef Q_OS_WIN
struct UsualUmask {
    UsualUmask() {} // (not trivial, so a test may hold one it never reads)
    ~UsualUmask() {}
};
#else
struct UsualUmask {
    mode_t previous = ::umask(022);
    ~UsualUmask() { ::umask(previous); }
};
#endif

// Files larger than `limit` bytes cannot be written while this lives: a disk that fills up
// half-way through a save, even for a test run with every permission.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 limit)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(limit);
#else
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(limit);
        setrlimit(RLIMIT_FSIZE, &lowered);
#endif
    }
    ~FileSizeLimit()
    {
#ifndef Q_OS_WIN
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
#ifndef Q_OS_WIN
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
#endif
};
