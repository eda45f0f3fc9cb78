/*
 * Builds a lodgement file from a report without writing anything. checkReport refuses a report on
 * its payer status or payer e-mail. generate then runs LodgementWalk, which hands over each record
 * in turn and fills a LodgementSummary from the same fields. Each record is appended as UTF-8 to
 * one byte buffer and its characters are counted. The bytes, the count, the payee count, the
 * formatted time and the summary body become the LodgementFile.
 */
#include "core/lodgement/lodgementgenerator.h"

#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementsummary.h"
#include "core/lodgement/lodgementwalk.h"

#include <QByteArray>

namespace LodgementGenerator {

QString formatGenerationTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

Status checkReport(const Report& report)
{
    // A payer status of 2 gives the payer-list refusal. It is checked before the e-mail, so a
    // report that fails both is refused with that message.
    if (report.GetPayerStatus() == 2) {
        return Failure{
            LodgementMessages::PayerNotInList,
            QStringLiteral("payer %1 is not in the payer list").arg(report.GetPayerKey())};
    }
    const QString email = report.GetPayerEmail();
    // Only the presence of "@" is tested. "accounts" is refused, while any text holding "@"
    // passes.
    if (email.isEmpty() || !email.contains(u'@')) {
        return Failure{LodgementMessages::PayerEmailMissing,
                       QStringLiteral("payer e-mail \"%1\"").arg(email)};
    }
    return {};
}

Result<LodgementFile> generate(const Report& report, const QDateTime& generatedAt)
{
    if (const Status refusal = checkReport(report); !refusal)
        return refusal.failure();

    const int payeeCount = report.PayeeCount();
    const qsizetype recordCount = qsizetype(payeeCount) + LodgementRecords::FixedRecordCount;
    QByteArray bytes;
    // The reservation counts one byte per character. Records holding non-ASCII text take more
    // bytes, so the buffer can still grow past it.
    bytes.reserve(recordCount * LodgementRecords::RecordLength);
    qsizetype characters = 0;
    LodgementSummary summary(payeeCount);
    const Status walked = LodgementWalk::run(report, &summary, [&](QStringView record) {
        LodgementWalk::appendUtf8(bytes, record);
        // The count is in UTF-16 units, not bytes. The size check compares this count, not the
        // byte length, with whole records.
        characters += record.size();
    });
    // A walk failure, such as an unknown payee residency, is returned as it stands and the bytes
    // built so far are dropped.
    if (!walked)
        return walked.failure();

    return LodgementFile(std::move(bytes), characters, payeeCount,
                         formatGenerationTime(generatedAt), summary.takeBody());
}

} // namespace LodgementGenerator
