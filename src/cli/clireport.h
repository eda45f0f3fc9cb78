#pragma once

#include "cli/cliio.h"
#include "core/io/filelock.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QString>
#include <memory>

// A report as a command reads it: plain, or protected with a password that comes from
// --password-file or from the terminal. The password is kept so that a command that saves the
// report seals it again; a command that changes the report holds its lock until it ends.
struct CliReport {
    Report report;
    QString password; // empty for a plain report
    std::unique_ptr<FileLock> lock = {};
};

// For commands that only read the report.
Result<CliReport> loadCliReport(const QString& path, CliIo& io);
Result<Report> readCliReport(const QString& path, CliIo& io);

// For commands that change the report: its lock is taken first (waiting a few seconds for
// another command to finish), so that no other copy of the program changes it meanwhile; the
// program holding it open refuses it with who holds it and since when. A report that does not
// exist yet is an empty one when `mayBeNew`.
Result<CliReport> openCliReportForChange(const QString& path, CliIo& io, bool mayBeNew);

// Saves plain when the password is empty, sealed otherwise.
Status saveCliReport(const CliReport& report, const QString& path);

// The password for the report at path: the first line of --password-file, else typed on the
// terminal without echo (twice when `confirm`). Refused when neither is possible.
Result<QString> cliPassword(CliIo& io, const QString& path, bool confirm = false);
