#pragma once

#include "core/io/sheettable.h"
#include "core/payees/importtext.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reads comma-separated text the way spreadsheet programs write it (RFC 4180): a field in double
// quotes may hold the separator, line breaks and doubled quotes standing for one; lines end with
// CR LF, LF or CR. The separator (comma, semicolon or TAB) and the encoding (UTF-8 with or
// without a byte-order mark, UTF-16 with or without one, or Windows-1252) are found from the
// bytes themselves, as a spreadsheet's own "open" does.
namespace CsvReader {

// The encodings of the tab-delimited import, which spreadsheets write CSV files in too.
using Encoding = ImportText::Encoding;

struct Table {
    Encoding encoding = Encoding::Utf8;
    QChar separator = u',';
    SheetTable sheet;
};

inline const QString UnclosedQuoteMessage = QStringLiteral(
    "The file cannot be read: a value that begins with a double quote on line %1 is never "
    "closed. Save the file again from the spreadsheet program and import it once more.");
inline const QString TooManyValuesMessage = QStringLiteral(
    "The file cannot be read: it holds more than 5,000,000 values. Copy the payees to a smaller "
    "file and import that.");
inline const QString TooManyColumnsMessage =
    QStringLiteral("The file cannot be read: line %1 has more than %2 values.");

// The encoding of the bytes: byte-order marks first; then UTF-16 without one (every other byte
// zero in the text's ASCII); then valid UTF-8 holding anything beyond ASCII; else Windows-1252.
Encoding detectEncoding(QByteArrayView bytes);
QString decode(QByteArrayView bytes, Encoding encoding);

// Which of comma, semicolon and TAB splits the first lines into the same number of fields, more
// than one; comma when none does (a file of one column).
QChar detectSeparator(QStringView text);

// The records of the text. A record that is one empty line has no fields. Fails when a quoted
// value is never closed or a record has more than SheetLimits::MaxColumns fields, naming the
// line, or when the text holds more than SheetLimits::MaxCells fields in all (a file of
// separators alone would otherwise take gigabytes).
Result<QList<QStringList>> parse(QStringView text, QChar separator);

// All of the above: the table of a CSV file's bytes, every cell as text.
Result<Table> read(QByteArrayView bytes);

} // namespace CsvReader
