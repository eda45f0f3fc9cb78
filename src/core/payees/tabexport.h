#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Report;

// The "Tab Delimited Export" of the payee list: 19 heading lines that mirror the import
// template, then one line of 28 TAB-separated values per payee in ascending ID order, every line
// ended CR LF, written in Windows-1252 without a byte-order mark.
namespace TabExport {

// The save-file dialog's defaults.
inline const QString DefaultFileName = QStringLiteral("TFNDecExport");
inline const QString DefaultSuffix = QStringLiteral("txt");
inline const QString FileFilter = QStringLiteral("Parvane Export Files (*.txt);;All Files (*.*)");

inline const QString NoPayeesMessage = QStringLiteral("There are no Payees to Export.");
inline const QString SavedMessage = QStringLiteral("Saved.");
inline const QString AccessDeniedMessage =
    QStringLiteral("Sorry1 - you do not seem to have write access to this \nfolder, please try a "
                   "different location.");
inline const QString CannotCreateMessage =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #2005a.");
inline const QString WriteFailedMessage =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #2005.");

// The 19 heading lines, without line ends.
const QStringList& headingLines();

QString buildText(const Report& report);
// buildText() in Windows-1252; a character it cannot hold becomes '?'.
QByteArray encode(const Report& report);

// Fails with NoPayeesMessage when the report has no payees: checked before the user is asked
// for a file name.
Status checkReport(const Report& report);

// Writes the export to path atomically (a failed write leaves any file there as it was). Fails
// with NoPayeesMessage, AccessDeniedMessage, CannotCreateMessage (the file could not be
// created for another reason) or WriteFailedMessage, the detail naming the file and the
// system's reason. On success the caller shows SavedMessage.
Status save(const Report& report, const QString& path);

} // namespace TabExport
