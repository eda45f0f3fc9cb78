#pragma once

#include <QFileDevice>
#include <QString>
#include <system_error>

class QFile;

// What the program needs of the file system beyond Qt, one function each. posix.cpp and
// windows.cpp are the only places in the program that speak to the system itself.
namespace Platform {

// The error of the last system call that failed, as a portable error code (errno; on
// Windows GetLastError, with the codes that matter to us given their portable meaning).
std::error_code lastSystemError();

// Forces what was written to the file onto the disk, so that a failure the file system defers
// (a full network drive) is seen before the file is put in place.
bool syncToDisk(QFile& file);

// The permissions a new file gets when nothing asks for less: read and write for all, less
// what the user's file-creation mask takes away.
QFileDevice::Permissions defaultNewFilePermissions();

// Gives an open file the group of the file at `from`, so that a replaced file keeps it. True
// where files have no groups.
bool copyGroup(const QString& from, QFile& to);

// Whether the file at path belongs to the user running the program. True where the system
// keeps no such owner in the way (and for files that do not exist).
bool ownedByCurrentUser(const QString& path);

} // namespace Platform
