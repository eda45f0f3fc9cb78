#pragma once

#include "core/lodgement/lodgementfile.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QDateTime>
#include <QString>

// Builds the TFNDEC lodgement file and its summary from a report, or refuses with the message
// the user must be shown. Nothing is written here: the caller shows the size warning and the
// count message, asks for the file name, completes the summary and saves (LodgementSave).
namespace LodgementGenerator {

// The generation time as it appears in the summary: "DD/MM/YYYY HH:MM".
QString formatGenerationTime(const QDateTime& time);

// The report-level refusals, in the order they apply: a payer that is no longer in the payer
// list, then a payer without an e-mail address (empty or without "@").
Status checkReport(const Report& report);

// The header records, one DATA record per payee in ascending ID order and the FILE-TOTAL
// record, with the summary built from the same fields. Refuses with the report-level
// messages above, or with the Ref #233 message when a payee's residency is none of the three
// the tax office knows (the failure detail names the payee).
Result<LodgementFile> generate(const Report& report, const QDateTime& generatedAt);

} // namespace LodgementGenerator
