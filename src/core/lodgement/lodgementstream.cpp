#include "core/lodgement/lodgementstream.h"

#include "core/io/atomicstream.h"
#include "core/lodgement/lodgementfile.h"
#include "core/lodgement/lodgementgenerator.h"
#include "core/lodgement/lodgementwalk.h"

#include <memory>

namespace LodgementStream {

namespace {

// A payee's block of the summary comes to a little over 900 bytes.
constexpr qsizetype SummaryBytesPerPayee = 960;

} // namespace

bool Plan::hasSizeProblem() const
{
    return LodgementCounts::hasSizeProblem(characterCount);
}

QString Plan::sizeWarning() const
{
    return LodgementCounts::sizeWarning(characterCount);
}

QString Plan::countMessage() const
{
    return LodgementCounts::countMessage(payeeCount, characterCount);
}

Result<Plan> prepare(const Report& report, const QDateTime& generatedAt,
                     const ProgressCallback& progress)
{
    if (const Status refusal = LodgementGenerator::checkReport(report); !refusal)
        return refusal.failure();
    Plan plan;
    plan.payeeCount = report.PayeeCount();
    plan.generatedAt = LodgementGenerator::formatGenerationTime(generatedAt);
    ProgressTicker ticker(progress, plan.payeeCount);
    if (!ticker.report())
        return Progress::cancelled();
    const Status walked = LodgementWalk::run(
        report, nullptr, [&](QStringView record) { plan.characterCount += record.size(); },
        [&] { return ticker.advance(); });
    if (!walked)
        return walked.failure();
    return plan;
}

Written write(const Report& report, const Plan& plan, const Request& request,
              const ProgressCallback& progress)
{
    Written written;
    ProgressTicker ticker(progress, plan.payeeCount);
    if (!ticker.report()) {
        written.cancelled = true;
        return written;
    }
    AtomicStream lodgement(request.lodgementPath);
    const AtomicFile::WriteOutcome opened = lodgement.open();
    bool lodgementOpen = opened.ok();
    if (!lodgementOpen) {
        written.lodgement = LodgementSave::lodgementFileOutcome(request.lodgementPath, opened);
        if (!request.keepSummary)
            return written;
    }

    std::unique_ptr<AtomicStream> summaryFile;
    if (lodgementOpen && !request.summaryPath.isEmpty()) {
        summaryFile = std::make_unique<AtomicStream>(request.summaryPath);
        const AtomicFile::WriteOutcome summaryOpened = summaryFile->open();
        if (!summaryOpened.ok()) {
            written.summaryFile =
                LodgementSave::summaryFileOutcome(request.summaryPath, summaryOpened);
            summaryFile.reset();
        }
    }
    if (request.keepSummary)
        written.summary.reserve(4096 + qsizetype(plan.payeeCount) * SummaryBytesPerPayee);

    // Each piece of the summary goes to the file and to the kept copy as it is made.
    const auto putSummary = [&](QStringView text) {
        if (summaryFile) {
            LodgementWalk::appendUtf8(summaryFile->buffer(), text);
            summaryFile->flushIfFull();
        }
        if (request.keepSummary)
            LodgementWalk::appendUtf8(written.summary, text);
    };
    putSummary(LodgementSummary::complete(QString(), request.summaryFileName, plan.generatedAt));

    LodgementSummary summary{LodgementSummary::InPieces{}};
    const Status walked = LodgementWalk::run(
        report, &summary,
        [&](QStringView record) {
            if (lodgementOpen) {
                LodgementWalk::appendUtf8(lodgement.buffer(), record);
                lodgement.flushIfFull();
            }
        },
        [&] {
            putSummary(summary.piece());
            summary.clearPiece();
            return ticker.advance();
        });
    if (!walked) {
        lodgement.cancel();
        if (summaryFile)
            summaryFile->cancel();
        written.summary.clear();
        written.cancelled = Progress::wasCancelled(walked.failure());
        if (!written.cancelled)
            written.lodgement = {false, walked.message(), walked.failure().detail};
        return written;
    }
    putSummary(summary.piece());

    if (lodgementOpen) {
        written.lodgement =
            LodgementSave::lodgementFileOutcome(request.lodgementPath, lodgement.commit());
    }
    if (summaryFile) {
        if (written.lodgement.saved) {
            written.summaryFile =
                LodgementSave::summaryFileOutcome(request.summaryPath, summaryFile->commit());
        } else {
            summaryFile->cancel();
        }
    }
    return written;
}

} // namespace LodgementStream
