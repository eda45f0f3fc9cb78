#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QSaveFile;

// Writes whole user files so that a failed write never destroys the file that was there.
namespace AtomicFile {

enum class Problem { None, AccessDenied, Other };

struct WriteOutcome {
    Problem problem = Problem::None;
    QString detail; // the system's own words, for diagnosis
    // The file could be created and the failure came while writing or committing it: callers
    // that tell "cannot create" from "failed while writing" need this.
    bool created = false;
    bool ok() const { return problem == Problem::None; }
};

// A file that did not exist is created readable and writable by its owner only: the program's
// files carry tax file numbers. A file that is replaced keeps the permissions it had.
WriteOutcome write(const QString& path, const QByteArray& bytes);

// For writers that stream into a QSaveFile themselves: opens it for writing under the same
// permission rule. False when it cannot be opened (the file's error says why).
bool openOwnerOnly(QSaveFile& file);

// Whether a failed write was the system denying access, from the device's error, the system's
// error number and the state of the file and its folder.
Problem classify(QFileDevice::FileError error, const QString& path, int systemError = 0);

// Reads a whole file; the failure's detail names the file and the system's reason.
Result<QByteArray> read(const QString& path, const QString& failureMessage);

} // namespace AtomicFile
