#pragma once

#include "core/model/report.h"
#include "core/result.h"
#include "reference/lodgementfile.h"

#include <QDateTime>

// The lodgement file and its summary built whole in memory, from the same walk through the
// report as the program's streamed file (LodgementStream). The tests, benchmarks and fuzz
// targets hold the streamed file against it; the program itself never builds a file whole.
namespace LodgementGenerator {

// The header records, one DATA record per payee in ascending ID order and the FILE-TOTAL
// record, with the summary built from the same fields. Refuses as LodgementStream::prepare
// does: with the report-level messages of LodgementStream::checkReport, or with the Ref #233
// message when a payee's residency is none of the three the tax office knows.
Result<LodgementFile> generate(const Report& report, const QDateTime& generatedAt);

} // namespace LodgementGenerator
