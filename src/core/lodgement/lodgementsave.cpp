#include "core/lodgement/lodgementsave.h"

#include "core/lodgement/lodgementmessages.h"

namespace LodgementSave {

const Messages LodgementFile{LodgementMessages::LodgementSaved,
                             LodgementMessages::LodgementNotCreated,
                             LodgementMessages::LodgementWriteFailed};
const Messages SummaryFile{LodgementMessages::SummarySaved, LodgementMessages::SummaryNotCreated,
                           LodgementMessages::SummaryWriteFailed};

Result<QString> told(const AtomicStream& stream, const Status& written, const Messages& messages)
{
    if (written)
        return messages.saved;
    const Failure& failure = written.failure();
    if (stream.created())
        return Failure{messages.writeFailed, failure.detail, failure.kind};
    if (failure.kind == FailureKind::AccessDenied)
        return Failure{LodgementMessages::AccessDenied, failure.detail, failure.kind};
    return Failure{messages.notCreated, failure.detail, failure.kind};
}

Result<QString> saveSummaryBytes(const QString& path, const QByteArray& summaryUtf8)
{
    AtomicStream stream(path);
    Status written = stream.open();
    if (written) {
        stream.write(summaryUtf8);
        written = stream.commit();
    }
    return told(stream, written, SummaryFile);
}

Status checkSummaryAvailable(const QString& lastSummary, bool lodgementFileWritten)
{
    if (lastSummary.isEmpty() || !lodgementFileWritten)
        return Failure{LodgementMessages::NoSummary,
                       lastSummary.isEmpty() ? QStringLiteral("the report has no summary")
                                             : QStringLiteral("no lodgement file written yet")};
    return {};
}

} // namespace LodgementSave
