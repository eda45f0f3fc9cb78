#pragma once

#include "core/model/ccards.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One payee line of the tab-delimited files: 28 columns. The import template and the export
// agree on columns 1 to 19 and 26 to 28; in between the template has the e-mail address, the
// residency, the basis of payment and three yes/no answers, while the export (whose heading
// says so) has the residency, the basis and four yes/no answers including the financial
// supplement, and no e-mail address.
namespace TabRow {

inline constexpr int ColumnCount = 28;

// The payee a template line describes. Every value is first trimmed and its runs of blanks
// reduced to one, then converted by its column's rule; the payee is marked not yet checked
// ("No"). The ID column (fields[0]) is left to PayeeIdAllocator: the result has ID 0.
// fields must hold ColumnCount values.
CCards toPayee(const QList<QStringView>& fields);
CCards toPayee(const QStringList& fields);

// The 28 values the export writes for a payee, in column order, coded back.
QStringList toExportColumns(const CCards& payee);

// The values joined by TAB and ended with CR LF. So that every value comes back in its own
// column when the text is read again: a TAB, CR or LF inside a value (a report can hold one
// from elsewhere) becomes a blank, and a value that begins with a double quote, which a reader
// would take for the start of a quoted field, is written quoted with its quotes doubled. Other
// values are written as they are.
QString joinLine(const QStringList& values);

} // namespace TabRow
