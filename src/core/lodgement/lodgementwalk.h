#pragma once

#include "core/lodgement/lodgementsummary.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QByteArray>
#include <QStringView>
#include <functional>

// The one walk through a report that every form of the lodgement file is made by: the header
// records, one DATA record per payee in ascending ID order and the FILE-TOTAL record, each
// handed on as it is built, with the summary built from the same fields alongside. Whether the
// records are kept whole, counted or streamed to a file is the caller's business.
namespace LodgementWalk {

using RecordSink = std::function<void(QStringView record)>;
// Called after each payee's record and summary block; false stops the walk (a cancel).
using PayeeStep = std::function<bool()>;

// Fails with the Ref #233 message when a payee's residency is none of the three the tax office
// knows (the detail names the payee), or with a cancel when `afterPayee` says stop. The summary
// may be null when only the records are wanted. The report-level refusals are checked first by
// the caller (LodgementGenerator::checkReport).
Status run(const Report& report, LodgementSummary* summary, const RecordSink& onRecord,
           const PayeeStep& afterPayee = {});

// Appends text as UTF-8. Lodged text is ASCII in practice, which is copied byte for byte;
// anything else goes through the full conversion.
void appendUtf8(QByteArray& out, QStringView text);

} // namespace LodgementWalk
