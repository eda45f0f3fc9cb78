#pragma once

#include <QList>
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

QStringList split(QStringView line);

// The same without copying: fields receives views into line, except that a quoted field holding
// doubled quotes is unquoted into unquoted and viewed there. Both lists are replaced (their
// capacity kept, so a caller splitting many lines can reuse them); the views stay valid while
// line and unquoted do.
void split(QStringView line, QList<QStringView>& fields, QStringList& unquoted);

// How many fields split() would give, without building them.
int count(QStringView line);

// The first field split() would give; empty when the line has none.
QString first(QStringView line);

} // namespace TabFields
