#pragma once

#include "core/result.h"

#include <QString>
#include <system_error>

// The few things the file system can say that the user is told in words of their own.
namespace FileSystemError {

inline const QString DiskFull = QStringLiteral("the disk is full");
inline const QString IsFolder = QStringLiteral("it is a folder, not a file");
inline const QString NoFolder = QStringLiteral("its folder does not exist");
inline const QString NotRegularFile = QStringLiteral("it is not a regular file");
inline const QString TooLarge = QStringLiteral("it is larger than any file the program reads");
inline const QString LinkToOthersFile =
    QStringLiteral("it is a link to a file that belongs to another user");

// The kind of failure a system error stands for; FileError when it is none of the others.
FailureKind kindOf(const std::error_code& error);
// The system's words for the error, or DiskFull.
QString describe(const std::error_code& error);

} // namespace FileSystemError
