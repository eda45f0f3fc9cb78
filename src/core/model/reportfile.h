#pragma once

#include "core/io/bytesink.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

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
// The same bytes handed to the sink a piece at a time, so that a large report is never held
// whole a second time; false when the sink failed.
bool write(const Report& report, ByteSink& sink);
// How many bytes write() gives, without making them.
qint64 writtenSize(const Report& report);

// A report sealed with a password is refused here; SealedReport reads both kinds.
Result<Report> read(QByteArrayView bytes);
// Reads the `size` bytes of the device from where it stands, a piece at a time.
Result<Report> read(QIODevice& device, qint64 size);

// Reads the file a piece at a time.
Result<Report> load(const QString& path);
// Atomic: when the write fails the file that was there is left as it was. The bytes go to the
// file as they are made.
Status save(const Report& report, const QString& path);
// The failure of a save as the user is told it: the file named, the reason in the detail.
Failure saveFailure(const QString& path, const Failure& reason);

} // namespace ReportFile
