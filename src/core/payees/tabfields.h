#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Splits one line of an import file into its fields, the way spreadsheet programs write
// tab-delimited text:
// - TAB separates fields, and a CR also ends one;
// - a field that begins with a double quote runs to the next lone double quote, a doubled quote
//   inside it stands for one quote, and the one character after the closing quote (the
//   separator) is skipped;
// - a separator at the very end of the line opens no further field ("x\t" is one field,
//   "x\t\r" two), and an empty line has none.
namespace TabFields {

// Replaces the contents of fields (its capacity is kept, so a caller splitting many lines can
// reuse one list).
void split(QStringView line, QStringList& fields);
QStringList split(QStringView line);

// How many fields split() would give, without building them.
int count(QStringView line);

} // namespace TabFields
