#pragma once

#include "cli/cliio.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QString>

// A report as a command reads it: plain, or protected with a password that comes from
// --password-file or from the terminal. The password is kept so that a command that saves the
// report seals it again.
struct CliReport {
    Report report;
    QString password; // empty for a plain report
};

Result<CliReport> loadCliReport(const QString& path, CliIo& io);
// For commands that only read the report.
Result<Report> readCliReport(const QString& path, CliIo& io);
// Saves plain when the password is empty, sealed otherwise.
Status saveCliReport(const Report& report, const QString& path, const QString& password);

// The password for the report at path: the first line of --password-file, else typed on the
// terminal without echo (twice when `confirm`). Refused when neither is possible.
Result<QString> cliPassword(CliIo& io, const QString& path, bool confirm = false);
