/*
 * Builds the whole lodgement file in memory once the report passes LodgementStream::checkReport.
 * LodgementWalk hands over each record, which is appended as UTF-8 while its characters are
 * counted. Summary pieces are moved into one body string as they come.
 */
#include "reference/lodgementgenerator.h"

#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementstream.h"
#include "core/lodgement/lodgementsummary.h"
#include "core/lodgement/lodgementwalk.h"

#include <QByteArray>

namespace LodgementGenerator {

Result<LodgementFile> generate(const Report& report, const QDateTime& generatedAt)
{
    if (const Status refusal = LodgementStream::checkReport(report); !refusal)
        return refusal.failure();

    const int payeeCount = report.PayeeCount();
    // The reserve assumes one byte per character, true for ASCII records; other text just grows
    // the array.
    const qsizetype recordCount = qsizetype(payeeCount) + LodgementRecords::FixedRecordCount;
    QByteArray bytes;
    bytes.reserve(recordCount * LodgementRecords::RecordLength);
    qsizetype characters = 0;
    LodgementSummary summary;
    QString body;
    const auto takePiece = [&] {
        body += summary.piece();
        summary.clearPiece();
        // Returns true so the walk goes on after each piece is taken.
        return true;
    };
    const Status walked = LodgementWalk::run(
        report, &summary,
        [&](QStringView record) {
            LodgementWalk::appendUtf8(bytes, record);
            characters += record.size();
        },
        takePiece);
    if (!walked)
        return walked.failure();
    // Collects any summary text added after the walk's last piece callback, so the body is
    // complete.
    takePiece();

    return LodgementFile(std::move(bytes), characters, payeeCount,
                         LodgementStream::formatGenerationTime(generatedAt), std::move(body));
}

} // namespace LodgementGenerator
