#pragma once

#include "core/io/sheettable.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

// Reads the sheets of an Excel (.xlsx) or OpenDocument (.ods) workbook: the value of every cell
// (the result of a formula, not the formula), each with its kind. Nothing of the look of the
// sheets is kept.
namespace WorkbookReader {

struct Workbook {
    std::vector<SheetTable> sheets;
    QStringList sheetNames() const;
};

inline const QString PasswordMessage = QStringLiteral(
    "This workbook is protected with a password, so it cannot be read. Open it in the "
    "spreadsheet program, remove the password (or save a copy without one) and import that.");
inline const QString OldExcelMessage = QStringLiteral(
    "This is an Excel 97-2003 workbook (.xls), which cannot be read. Open it in the spreadsheet "
    "program, save it as an Excel workbook (.xlsx) and import that.");
inline const QString DamagedMessage = QStringLiteral(
    "This workbook is damaged or is not an Excel (.xlsx) or OpenDocument (.ods) workbook, so "
    "it cannot be read.");
inline const QString TooLargeMessage = QStringLiteral(
    "This workbook holds more cells than can be imported at once (more than 5,000,000, or more "
    "than 1,024 columns). Copy the payees to a smaller workbook and import that.");
inline const QString UnreadableLayoutMessage = QStringLiteral(
    "This workbook was written by a program that lays out its parts differently from Excel, in "
    "a way the reader cannot follow. Open it in Excel or LibreOffice, save it again as an "
    "Excel workbook (.xlsx) and import that.");
inline const QString NoSheetsMessage = QStringLiteral("This workbook has no sheets.");

// Fails with one of the messages above; the detail says what was found (the library's own
// words when it refused the file).
// The kind of workbook is told from its bytes, whatever the file is called.
Result<Workbook> read(QByteArrayView bytes);

} // namespace WorkbookReader
