#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <utility>
#include <vector>

// One cell of a spreadsheet as it was read. Every cell carries its text; a number, a yes/no and
// a date also say what kind they were, so that a reader of dates can tell the serial number a
// workbook stores from text that happens to be digits.
struct SheetCell {
    enum class Kind : quint8 { Empty, Text, Number, Boolean, Date };

    Kind kind = Kind::Empty;
    // Text as written; a number in plain decimal ("123456782", "0.5"); a yes/no as "TRUE" or
    // "FALSE"; a date as YYYY-MM-DD.
    QString text;
    double number = 0; // for Number

    static SheetCell fromText(QString text)
    {
        SheetCell cell;
        cell.kind = text.isEmpty() ? Kind::Empty : Kind::Text;
        cell.text = std::move(text);
        return cell;
    }
    bool isEmpty() const { return kind == Kind::Empty || text.trimmed().isEmpty(); }
};

// A sheet of a workbook, or the one table of a CSV file: rows of cells from the top, each row
// as long as its last cell that was written. Rows keep their place (an empty row is an empty
// list), so that a message can name the row the user sees in the spreadsheet.
struct SheetTable {
    QString name;
    std::vector<std::vector<SheetCell>> rows;

    int columnCount() const
    {
        std::size_t widest = 0;
        for (const auto& row : rows)
            widest = std::max(widest, row.size());
        return int(widest);
    }
};

namespace SheetLimits {

// Larger files are refused before they are read: a payee list of 100,000 people is a fraction
// of this, and a file past it is far more likely a mistake than a payroll.
inline constexpr qint64 MaxFileBytes = 32LL * 1024 * 1024;
// A workbook is unpacked to many times its size; past this the reader stops.
inline constexpr qint64 MaxCells = 5'000'000;
inline constexpr int MaxColumns = 1024;

} // namespace SheetLimits
