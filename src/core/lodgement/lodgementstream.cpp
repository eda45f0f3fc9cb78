/*
 * Writes the lodgement file and its summary while walking the report through LodgementWalk::run,
 * which hands each record to a sink and calls a step callback per payee. prepare() checks the
 * report and counts characters in a walk that keeps nothing. write() walks again, streaming
 * records into an AtomicStream and summary pieces into a second stream, a kept UTF-8 copy, or
 * both. With a summary path, both files are finished first and put in place together, so a failure
 * in either leaves both old files as they were.
 */
#include "core/lodgement/lodgementstream.h"

#include "core/io/atomicstream.h"
#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementwalk.h"

#include <memory>

namespace LodgementStream {

namespace {

// A payee's block of the summary comes to a little over 900 bytes.
constexpr qsizetype SummaryBytesPerPayee = 960;

} // namespace

QString formatGenerationTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

Status checkReport(const Report& report)
{
    // A payer status of 2 is refused before the e-mail is looked at, and the detail names the
    // payer's key.
    if (report.GetPayerStatus() == 2) {
        return Failure{
            LodgementMessages::PayerNotInList,
            QStringLiteral("payer %1 is not in the payer list").arg(report.GetPayerKey())};
    }
    const QString email = report.GetPayerEmail();
    // Only the presence of "@" is checked: "a@" passes, and "payer.example" does not.
    if (email.isEmpty() || !email.contains(u'@')) {
        return Failure{LodgementMessages::PayerEmailMissing,
                       QStringLiteral("payer e-mail \"%1\"").arg(email)};
    }
    return {};
}

bool Plan::hasSizeProblem() const
{
    // Counts the characters of the records as built, not the bytes written. Nine records of 996
    // give 8964 with no remainder, while 8965 leaves 1 and warns.
    return characterCount % LodgementRecords::RecordLength != 0;
}

QString Plan::sizeWarning() const
{
    return hasSizeProblem() ? LodgementMessages::SizeProblem : QString();
}

QString Plan::countMessage() const
{
    // For example, 3 payees and 8964 characters give "Derived Total Count = 9.000000", which is 6
    // more than the payee count.
    const double derived = double(characterCount) / double(LodgementRecords::RecordLength);
    return QStringLiteral("Summary of File: \r\n\r\nTotal Payees Count = ") +
           QString::number(payeeCount) + QStringLiteral("\r\n\r\nDerived Total Count = ") +
           QString::number(derived, 'f', 6) +
           QStringLiteral("\r\n\r\nThe Derived Total Count is the size of the \nfile divided "
                          "by 996. This should be exactly \n6 more than the Total Payees Count.");
}

Result<Plan> prepare(const Report& report, const QDateTime& generatedAt,
                     const ProgressCallback& progress)
{
    // Refusals come before any progress is shown or any record is built.
    if (const Status refusal = checkReport(report); !refusal)
        return refusal.failure();
    Plan plan{.payeeCount = report.PayeeCount(), .generatedAt = formatGenerationTime(generatedAt)};
    ProgressTicker ticker(progress, plan.payeeCount);
    // A progress callback that cancels at once ends the plan before the walk.
    if (!ticker.report())
        return Progress::cancelled();
    // With a null summary, no summary is built, and each record is dropped once counted. The step
    // callback lets the walk stop when the ticker reports a cancel.
    const Status walked = LodgementWalk::run(
        report, nullptr, [&](QStringView record) { plan.characterCount += record.size(); },
        [&] { return ticker.advance(); });
    if (!walked)
        return walked.failure();
    return plan;
}

Result<Plan> planToCount(const Report& report, const QDateTime& generatedAt)
{
    if (const Status refusal = checkReport(report); !refusal)
        return refusal.failure();
    // characterCount stays 0 here, and write() fills Written::characterCount instead.
    return Plan{.payeeCount = report.PayeeCount(),
                .generatedAt = formatGenerationTime(generatedAt)};
}

Written write(const Report& report, const Plan& plan, const Request& request,
              const ProgressCallback& progress)
{
    Written written;
    ProgressTicker ticker(progress, plan.payeeCount);
    // A cancel here comes before any file is opened, so nothing on disk is touched.
    if (!ticker.report()) {
        written.cancelled = true;
        return written;
    }
    AtomicStream lodgement(request.lodgementPath);
    const Status opened = lodgement.open();
    const bool lodgementOpen = opened.ok();
    // Without keepSummary, a lodgement file that cannot be opened ends the write. With
    // keepSummary, the walk still runs to build the kept summary, and no file is written.
    if (!lodgementOpen) {
        written.lodgement = LodgementSave::told(lodgement, opened, LodgementSave::LodgementFile);
        if (!request.keepSummary)
            return written;
    }

    std::unique_ptr<AtomicStream> summaryFile;
    // The summary file is tried only when the lodgement file opened; otherwise summaryFile stays
    // null and Written::summaryFile stays empty.
    if (lodgementOpen && !request.summaryPath.isEmpty()) {
        summaryFile = std::make_unique<AtomicStream>(request.summaryPath);
        if (const Status summaryOpened = summaryFile->open(); !summaryOpened) {
            // Both files or neither: the lodgement file is not written without its summary.
            written.summaryFile =
                LodgementSave::told(*summaryFile, summaryOpened, LodgementSave::SummaryFile);
            written.lodgement =
                Failure{LodgementMessages::LodgementNotWrittenWithoutSummary,
                        summaryOpened.failure().detail, summaryOpened.failure().kind};
            return written;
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
    // An empty body makes complete() give only the heading, so the start of the summary goes out
    // before any record is built.
    putSummary(LodgementSummary::complete(QString(), request.summaryFileName, plan.generatedAt));

    LodgementSummary summary;
    qsizetype characterCount = 0;
    const Status walked = LodgementWalk::run(
        report, &summary,
        [&](QStringView record) {
            // The count is taken even when the lodgement file is not open, so characterCount is
            // set either way.
            characterCount += record.size();
            if (lodgementOpen) {
                LodgementWalk::appendUtf8(lodgement.buffer(), record);
                lodgement.flushIfFull();
            }
        },
        [&] {
            // Each payee's summary piece is sent and cleared at its step, so the summary object
            // holds only the text made since the last step.
            putSummary(summary.piece());
            summary.clearPiece();
            return ticker.advance();
        });
    if (!walked) {
        // Cancelling both streams leaves the old files in place. The kept copy is dropped too, so
        // no partial summary is handed back.
        lodgement.cancel();
        if (summaryFile)
            summaryFile->cancel();
        written.summary.clear();
        // A cancel is not reported as a lodgement failure, so lodgement keeps its default,
        // Progress::cancelled().
        written.cancelled = walked.failure().kind == FailureKind::Cancelled;
        if (!written.cancelled)
            written.lodgement = walked.failure();
        return written;
    }
    // The text made after the last step has not been sent by the step callback, so it is sent
    // here.
    putSummary(summary.piece());
    written.characterCount = characterCount;
    // Only the kept summary and the count are handed back when there was no lodgement file to
    // write.
    if (!lodgementOpen)
        return written;

    if (!summaryFile) {
        // Without a summary file, the lodgement file is committed on its own.
        written.lodgement =
            LodgementSave::told(lodgement, lodgement.commit(), LodgementSave::LodgementFile);
        return written;
    }
    // Both files are complete on the disk before either is put in place, and put in place
    // together: a summary that cannot be written leaves the old lodgement file too.
    const Status lodgementDone = lodgement.finish();
    // Each step runs only if the one before it succeeded. A skipped step stays a default Status,
    // which counts as success, so the branches below see only the first failure.
    const Status summaryDone = lodgementDone ? summaryFile->finish() : Status();
    const Status placed =
        lodgementDone && summaryDone ? placeTogether({&lodgement, summaryFile.get()}) : Status();
    if (!lodgementDone) {
        written.lodgement =
            LodgementSave::told(lodgement, lodgementDone, LodgementSave::LodgementFile);
        summaryFile->cancel();
    } else if (!summaryDone || !placed) {
        // Takes the summary finish failure if there is one, and otherwise the placing failure.
        const Status& failed = summaryDone ? placed : summaryDone;
        written.summaryFile = LodgementSave::told(*summaryFile, failed, LodgementSave::SummaryFile);
        written.lodgement = Failure{LodgementMessages::LodgementNotWrittenWithoutSummary,
                                    failed.failure().detail, failed.failure().kind};
        // The lodgement stream is cancelled even after its finish succeeded, so the old lodgement
        // file stays in place.
        lodgement.cancel();
    } else {
        written.lodgement = LodgementMessages::LodgementSaved;
        written.summaryFile = LodgementMessages::SummarySaved;
    }
    return written;
}

} // namespace LodgementStream
