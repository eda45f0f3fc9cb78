#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CCards;
class Report;

// The payees of a report as a CSV file for a spreadsheet: one row of headings in the program's
// own words (the labels of SheetColumns, so the spreadsheet import matches them again), then
// one row per payee in ascending ID order, comma-separated with CR LF line ends, in UTF-8 with
// a byte-order mark, which Excel needs to take the file for UTF-8. Dates are written
// DD/MM/YYYY, answers Yes/No and in their words.
namespace CsvExport {

inline const QString DefaultFileName = QStringLiteral("TFNDecExport");
inline const QString DefaultSuffix = QStringLiteral("csv");
inline const QString FileFilter = QStringLiteral("CSV files (*.csv);;All Files (*.*)");
inline const QString SavedMessage = QStringLiteral("Saved.");

QStringList headings();
// The values of one payee, in the order of headings().
QStringList values(const CCards& payee);
// One CSV row: a value holding a comma, a quote, a line break or blanks at either end is
// quoted, its quotes doubled; a value a spreadsheet would take for a formula (beginning with
// =, +, - or @) gets a leading apostrophe, which the import takes off again.
QString joinRow(const QStringList& values);

QByteArray encode(const Report& report);

// Fails with the tab export's messages (no payees, access denied, cannot create, failed
// while writing); the file is written atomically.
Status save(const Report& report, const QString& path);

} // namespace CsvExport
