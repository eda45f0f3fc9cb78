#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// Writes whole user files so that a failed write never destroys the file that was there.
namespace AtomicFile {

enum class Problem { None, AccessDenied, Other };

struct WriteOutcome {
    Problem problem = Problem::None;
    QString detail;          // the system's own words, for diagnosis
    bool openFailed = false; // the file could not even be created: nothing was written
    bool ok() const { return problem == Problem::None; }
};

WriteOutcome write(const QString& path, const QByteArray& bytes);

// Reads a whole file; the failure's detail names the file and the system's reason.
Result<QByteArray> read(const QString& path, const QString& failureMessage);

} // namespace AtomicFile
