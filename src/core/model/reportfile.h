#pragma once

#include "core/model/report.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The .tfnr report file: a version marker and the report's values in a fixed order.
// Reports are written as "data4"; "data4" and the older "data1z" are read.
namespace ReportFile {

inline const QString CurrentVersion = QStringLiteral("data4");
inline const QString OlderVersion = QStringLiteral("data1z");

inline const QString WrongFormatMessage = QStringLiteral(
    "Wrong Format, only files created with Release 4 can be opened - cannot open this file.");
inline const QString BadFormatMessage =
    QStringLiteral("There is a problem with the format of this file and it cannot be opened.");
inline const QString OpenFailedMessage = QStringLiteral("error on file open");
inline const QString PasswordNeededMessage =
    QStringLiteral("This report is protected with a password.");

QByteArray write(const Report& report);
// A report sealed with a password is refused here; SealedReport reads both kinds.
Result<Report> read(QByteArrayView bytes);

Result<Report> load(const QString& path);
// Atomic: when the write fails the file that was there is left as it was.
Status save(const Report& report, const QString& path);

} // namespace ReportFile
