#pragma once

#include "core/lodgement/lodgementsave.h"
#include "core/model/report.h"
#include "core/progress.h"
#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// The ATO File step for reports of any size: the records and the summary go to their files as
// they are made instead of being held whole, so a report of a hundred thousand payees needs
// little memory beyond the report itself.
//
// prepare() comes before the file name is asked for (it refuses the report or gives what the
// user is shown first); write() comes after. Both can be cancelled through the progress
// callback, and a cancelled or failed write leaves every file that was there as it was.
namespace LodgementStream {

// The generation time as it appears in the summary: "DD/MM/YYYY HH:MM".
QString formatGenerationTime(const QDateTime& time);

// The report-level refusals, in the order they apply: a payer that is no longer in the payer
// list, then a payer without an e-mail address (empty or without "@").
Status checkReport(const Report& report);

// What the user is told about the file before it is saved.
struct Plan {
    int payeeCount = 0;
    qsizetype characterCount = 0;
    QString generatedAt; // "DD/MM/YYYY HH:MM", as the summary gives it

    // True when the length is not a whole number of 996-character records.
    bool hasSizeProblem() const;
    // The size warning to show before the count message, or an empty text when the size is
    // right. A warning only: the file may still be saved.
    QString sizeWarning() const;
    // The record count message, always shown (information icon) before the file is saved.
    QString countMessage() const;
};

// Refuses with checkReport()'s messages, with the Ref #233 message when a payee's residency is
// none of the three the tax office knows (the failure detail names the payee), or with
// Progress::cancelled(). Builds every record once to count its characters and keeps none.
Result<Plan> prepare(const Report& report, const QDateTime& generatedAt,
                     const ProgressCallback& progress = {});

// The plan without its count, for a caller that knows where the files go before the count is
// told (the command line): write() counts as it goes (Written::characterCount), so each record
// is built once. Refuses only with checkReport()'s messages; a payee write() refuses stops it.
Result<Plan> planToCount(const Report& report, const QDateTime& generatedAt);

struct Request {
    QString lodgementPath;    // the lodgement file to write
    QString summaryFileName;  // the file name the summary's heading gives
    QString summaryPath = {}; // when not empty, the summary file is written here as well
    bool keepSummary = false; // the summary, as UTF-8, is handed back in Written::summary
};

struct Written {
    bool cancelled = false;
    // "TFNDEC lodgement file saved." or why not, as LodgementSave tells it. With a summary
    // path, the lodgement file is put in place only together with its summary.
    Result<QString> lodgement = Progress::cancelled();
    // Only when a summary path was given and the summary file was tried.
    std::optional<Result<QString>> summaryFile;
    // With keepSummary: the whole summary, also when the lodgement file could not be written
    // (the summary names the file chosen either way). Empty after a cancel.
    QByteArray summary;
    // The characters of every record, once the walk through the report has ended.
    std::optional<qsizetype> characterCount;
};

Written write(const Report& report, const Plan& plan, const Request& request,
              const ProgressCallback& progress = {});

} // namespace LodgementStream
