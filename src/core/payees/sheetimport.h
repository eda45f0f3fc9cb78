#pragma once

#include "core/io/sheettable.h"
#include "core/payees/sheetcolumns.h"
#include "core/progress.h"
#include "core/result.h"

#include <QString>
#include <QStringList>
#include <vector>

class Report;

// Brings payees into a report from a spreadsheet: a CSV file or a sheet of an Excel or
// OpenDocument workbook, whose first row of headings names its columns. Each column is matched
// to a payee field (SheetColumns); each value is read into the program's own form
// (SheetValues). The payees come in not yet checked ("No"), as from the tab-delimited import.
// Either every payee of the sheet comes in or none does.
namespace SheetImport {

enum class FileKind { Csv, Workbook, TabTemplate };
// By the file's suffix: .csv and .tsv are CSV, .xlsx, .xlsm and .ods workbooks, anything else
// (the template's .txt) the tab-delimited import.
FileKind kindFor(const QString& path);

// The open-file dialog's filter.
inline const QString FileFilter = QStringLiteral(
    "Spreadsheets (*.csv *.xlsx *.ods);;CSV files (*.csv *.tsv);;Excel workbooks (*.xlsx "
    "*.xlsm);;OpenDocument spreadsheets (*.ods);;All Files (*)");

inline const QString CannotOpenMessage = QStringLiteral("ERROR: Cannot open file");
inline const QString TooLargeMessage = QStringLiteral(
    "This file is %1 MB, and a spreadsheet import takes files of up to 32 MB. Copy the payees "
    "to a smaller file and import that.");
inline const QString NoSuchSheetMessage =
    QStringLiteral("The workbook has no sheet named \"%1\". Its sheets are: %2.");
inline const QString EmptySheetMessage =
    QStringLiteral("The sheet \"%1\" is empty: there are no payees to import.");
inline const QString HeadingOnlyMessage = QStringLiteral(
    "The sheet \"%1\" has a row of headings but no payees below it: there is nothing to import.");
inline const QString RaggedRowMessage = QStringLiteral(
    "Row %1 has a value in column %2, beyond the last heading. Give that column a heading (or "
    "clear the value) and import again. Nothing was imported.");
inline const QString UnreadableMessage =
    QStringLiteral("Row %1, \"%2\": \"%3\" is not %4, so it was left empty.");

// A file's sheets: one for a CSV file (named after the file), every sheet of a workbook.
struct Source {
    FileKind kind = FileKind::Csv;
    std::vector<SheetTable> sheets;
    // "UTF-8, comma-separated" for a CSV file; empty for a workbook.
    QString description;

    QStringList sheetNames() const;
    // The named sheet, or the first when the name is empty; nullptr when there is none.
    const SheetTable* sheet(const QString& name) const;
    // NoSheetsMessage-style failure naming the sheets when there is no such sheet.
    Result<const SheetTable*> findSheet(const QString& name) const;
};

// Reads a CSV file or a workbook, refusing one over SheetLimits::MaxFileBytes before reading
// it. Fails with CannotOpenMessage, TooLargeMessage or the reader's own message.
Result<Source> readFile(const QString& path);
Result<Source> readBytes(const QByteArray& bytes, FileKind kind, const QString& name);

// Where a sheet's payees are: its headings are the first row that has a heading a payee field
// matches or more than one value (rows of one value above it are a title), or else the first
// row with anything in it; its payees are every row below that is not empty.
struct Layout {
    int headingRow = 0; // index into the sheet's rows
    QStringList headings;
    std::vector<int> payeeRows; // indexes of the rows with values
};
// Fails with EmptySheetMessage, HeadingOnlyMessage or RaggedRowMessage.
Result<Layout> layout(const SheetTable& sheet);

// Matches the headings, then applies the user's own "Heading=field,…" (a field's key or label;
// "ignore" leaves a column out). Fails, listing the headings found and the field names known,
// when a mapping names a heading or field that does not exist, a column is left unmatched, or
// two columns fill one field.
Result<SheetColumns::Matching> matchWithMap(const QStringList& headings, const QString& map);
// "Headings found: …" and "Payee fields: …", for the failure above.
QString headingsAndFieldsText(const QStringList& headings);

// A cell as the matching dialog shows it under its column's field: a date column's day number
// as the date it stands for (DD/MM/YYYY), anything else as written.
QString previewText(SheetColumns::Kind kind, const SheetCell& cell);

// A value that could not be read and was left empty.
struct Unreadable {
    int row = 0; // 1-based, as the spreadsheet shows it
    QString heading;
    QString value;
    QString expected; // "a date", "Yes or No", …
    QString message() const;
};

struct Outcome {
    std::vector<int> importedIds;
    std::vector<Unreadable> unreadable;
    QString closingMessage;
    int importedCount() const { return int(importedIds.size()); }
};

QString importedMessage(int count);
QString unreadableSummary(const std::vector<Unreadable>& unreadable, int shown = 20);

// Adds one payee per payee row. Fails, changing nothing, with the layout's failure or the first
// of SheetColumns::problems(); a cancel through progress fails with Progress::cancelled() and
// leaves the report as it was. When payees came in, PayeesChanged is 1 and the report marked
// modified.
Result<Outcome> importSheet(const SheetTable& sheet, const SheetColumns::Matching& matching,
                            Report& report, const ProgressCallback& progress = {});

} // namespace SheetImport
