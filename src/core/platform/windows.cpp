// The program's file system and terminal needs on Windows. With its twin posix.cpp, the only
// place in the program that includes the system's own headers.

#include "core/platform/filesystem.h"
#include "core/platform/terminal.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Platform {

std::error_code lastSystemError()
{
    const DWORD error = GetLastError();
    // The failures the program names in words of its own, in their portable form.
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_TOO_LARGE:
        return std::make_error_code(std::errc::file_too_large);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::device_or_resource_busy);
    default:
        return {int(error), std::system_category()};
    }
}

bool syncToDisk(QFile& file)
{
    const intptr_t handle = _get_osfhandle(file.handle());
    if (handle == -1)
        return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) != 0;
}

// Windows keeps who may read a file in the access lists of its folders, not in mode bits.
QFileDevice::Permissions defaultNewFilePermissions()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

bool copyGroup(const QString&, QFile&)
{
    return true;
}

bool ownedByCurrentUser(const QString&)
{
    return true;
}

bool stdinIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void useUnchangedStandardStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

namespace {

DWORD savedMode = 0;
volatile LONG echoIsOff = 0;

void restoreEcho()
{
    if (InterlockedExchange(&echoIsOff, 0) != 0)
        SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), savedMode);
}

// Ctrl-C or Ctrl-Break while the password is typed: the console gets its echo back, then the
// program ends as it would have.
BOOL WINAPI onConsoleStop(DWORD)
{
    restoreEcho();
    return FALSE;
}

} // namespace

EchoOff::EchoOff()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(input, &savedMode) == 0)
        return;
    SetConsoleCtrlHandler(onConsoleStop, TRUE);
    echoIsOff = 1;
    SetConsoleMode(input, savedMode & ~DWORD(ENABLE_ECHO_INPUT));
}

EchoOff::~EchoOff()
{
    restoreEcho();
    SetConsoleCtrlHandler(onConsoleStop, FALSE);
}

} // namespace Platform
