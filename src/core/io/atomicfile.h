#pragma once

#include "result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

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

WriteOutcome write(const QString& path, const QByteArray& bytes);

// Whether a failed write was the system denying access, from the device's error, the system's
// error number and the state of the file and its folder.
Problem classify(QFileDevice::FileError error, const QString& path, int systemError = 0);

// Reads a whole file; the failure's detail names the file and the system's reason.
Result<QByteArray> read(const QString& path, const QString& failureMessage);

} // namespace AtomicFile
