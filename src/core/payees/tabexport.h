#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Report;

// The "Tab Delimited Export" of the payee list: 19 heading lines that mirror the import
// template, then one line of 28 TAB-separated values per payee in ascending ID order, every line
// ended CR LF. Written in Windows-1252 without a byte-order mark when every character fits
// (spreadsheets and older programs expect that); otherwise in UTF-8 with a byte-order mark, so
// that a name such as "Nguyễn" is kept whole. The program's own import reads both.
namespace TabExport {

// The save-file dialog's defaults.
inline const QString DefaultFileName = QStringLiteral("TFNDecExport");
inline const QString DefaultSuffix = QStringLiteral("txt");
inline const QString FileFilter = QStringLiteral("Parvane Export Files (*.txt);;All Files (*.*)");

inline const QString NoPayeesMessage = QStringLiteral("There are no Payees to Export.");
inline const QString SavedMessage = QStringLiteral("Saved.");
inline const QString SavedAsUtf8Message = QStringLiteral(
    "Saved.\n\nSome payee details hold characters that Windows-1252 text cannot, so the file "
    "was saved as UTF-8 (with a byte-order mark) to keep them. The payee import reads it; open "
    "it in a spreadsheet as UTF-8 text.");

enum class Encoding { Windows1252, Utf8WithBom };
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
// Windows-1252 when it holds every character of the text, otherwise UTF-8 with a BOM.
Encoding encodingFor(const QString& text);
// buildText() in encodingFor() its text.
QByteArray encode(const Report& report);
// The message to show once save() succeeded: SavedMessage, or SavedAsUtf8Message when the
// export had to be UTF-8.
QString savedMessage(const Report& report);

// Fails with NoPayeesMessage when the report has no payees: checked before the user is asked
// for a file name.
Status checkReport(const Report& report);

// Writes the export to path atomically (a failed write leaves any file there as it was). Fails
// with NoPayeesMessage, AccessDeniedMessage, CannotCreateMessage (the file could not be
// created for another reason) or WriteFailedMessage, the detail naming the file and the
// system's reason. On success the caller shows savedMessage().
Status save(const Report& report, const QString& path);

} // namespace TabExport
