#pragma once

#include "core/model/ccards.h"
#include "core/model/report.h"
#include "core/result.h"
#include "pdf/declarationread.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns completed declarations into new payees of the open report.
namespace DeclarationImport {

// The payee a declaration describes, under the given ID. Answers are taken as the form holds
// them, apart from the country, which is upper-cased; a question with no box or more than one
// box marked stays unanswered. The payee is marked as not checked yet.
CCards toPayee(const DeclarationRead& declaration, int payeeId);

// Reads one completed declaration and adds its payee to the report under the next payee ID,
// marking the report changed. Returns the new payee's ID, or the message naming the file when
// nothing could be read from it (no payee is added then).
Result<int> importFile(Report& report, const QString& path);

struct Summary {
    QList<int> addedPayeeIds;
    QStringList messages; // one per file that could not be imported, in the order given
};

// importFile for each path in turn; a file that fails does not stop the ones after it.
Summary importFiles(Report& report, const QStringList& paths);

} // namespace DeclarationImport
