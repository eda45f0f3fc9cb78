// The program's file system and terminal needs on Linux and other POSIX systems. With its twin
// windows.cpp, the only place in the program that includes the system's own headers.

#include "core/platform/filesystem.h"
#include "core/platform/terminal.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace Platform {

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

bool syncToDisk(QFile& file)
{
    const int descriptor = file.handle();
    if (descriptor < 0)
        return false;
    // A file that cannot be synced (a pipe, some drives) is no failed write.
    return fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
}

QFileDevice::Permissions defaultNewFilePermissions()
{
    // The mask can only be read by setting it; the old one goes back at once. A file made by
    // another thread in between gets the stricter mask, never a looser one.
    const mode_t mask = umask(077);
    umask(mask);
    QFileDevice::Permissions permissions;
    const auto grant = [&](mode_t bit, QFileDevice::Permissions given) {
        if ((mask & bit) == 0)
            permissions |= given;
    };
    grant(S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    grant(S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser);
    grant(S_IRGRP, QFileDevice::ReadGroup);
    grant(S_IWGRP, QFileDevice::WriteGroup);
    grant(S_IROTH, QFileDevice::ReadOther);
    grant(S_IWOTH, QFileDevice::WriteOther);
    return permissions;
}

bool copyGroup(const QString& from, QFile& to)
{
    struct stat source {};
    struct stat target {};
    if (stat(QFile::encodeName(from).constData(), &source) != 0 || fstat(to.handle(), &target) != 0)
        return false;
    if (target.st_gid == source.st_gid)
        return true;
    // Only a group the user belongs to can be given; otherwise the file keeps the user's own.
    return fchown(to.handle(), uid_t(-1), source.st_gid) == 0;
}

bool ownedByCurrentUser(const QString& path)
{
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    return info.st_uid == geteuid();
}

bool stdinIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

void useUnchangedStandardStreams()
{
    // POSIX streams never change the bytes written.
}

namespace {

// What the terminal was before the echo went off; the signal handler restores it too.
termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

void restoreEcho()
{
    if (echoIsOff != 0) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoIsOff = 0;
    }
}

// Ctrl-C (or a kill) while the password is typed: the echo comes back, then the program ends
// the way it would have without us.
void onStopSignal(int signalNumber)
{
    restoreEcho();
    sigaction(signalNumber, signalNumber == SIGINT ? &previousInterrupt : &previousTerminate,
              nullptr);
    raise(signalNumber);
}

} // namespace

EchoOff::EchoOff()
{
    if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return;
    struct sigaction handler {};
    handler.sa_handler = onStopSignal;
    sigemptyset(&handler.sa_mask);
    sigaction(SIGINT, &handler, &previousInterrupt);
    sigaction(SIGTERM, &handler, &previousTerminate);
    termios silent = savedTerminal;
    silent.c_lflag &= ~tcflag_t(ECHO);
    echoIsOff = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
}

EchoOff::~EchoOff()
{
    if (echoIsOff == 0)
        return;
    restoreEcho();
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

} // namespace Platform
