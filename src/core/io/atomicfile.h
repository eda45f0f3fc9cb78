#pragma once

#include "core/io/atomicstream.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QFile;

// Whole user files, written so that a failed write never destroys the file that was there, and
// read with the checks a file from anywhere needs.
namespace AtomicFile {

// Larger than any report, payer list or lodgement file the program writes: a larger "file" is
// refused before anything is read into memory.
inline constexpr qint64 MaxReadBytes = qint64(1) << 30;

// Writes the bytes in one go through AtomicStream.
Status write(const QString& path, QByteArrayView bytes, FileSecrecy secrecy = FileSecrecy::Private);

// Reads a whole file. A name that is not a regular file (a folder, a device, a pipe) or a file
// over MaxReadBytes is refused; the failure carries `failureMessage`, and its detail names the
// file and the reason.
Result<QByteArray> read(const QString& path, const QString& failureMessage);
// The same checks, the file left open for reading a piece at a time; its size() is what to read.
Result<std::unique_ptr<QFile>> open(const QString& path, const QString& failureMessage);
// The rest of a file open() gave, failing as read() does.
Result<QByteArray> readAll(QFile& file, const QString& path, const QString& failureMessage);

} // namespace AtomicFile
