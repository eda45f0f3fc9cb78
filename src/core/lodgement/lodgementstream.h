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
// little memory beyond the report itself. The bytes are exactly those of LodgementGenerator.
//
// prepare() comes before the file name is asked for (it refuses the report or gives what the
// user is shown first); write() comes after. Both can be cancelled through the progress
// callback, and a cancelled or failed write leaves every file that was there as it was.
namespace LodgementStream {

struct Plan {
    int payeeCount = 0;
    qsizetype characterCount = 0;
    QString generatedAt; // "DD/MM/YYYY HH:MM", as the summary gives it

    bool hasSizeProblem() const;
    QString sizeWarning() const;
    QString countMessage() const;
};

// Refuses as LodgementGenerator::generate does (payer, e-mail, a payee's residency), or with
// Progress::cancelled(). Builds every record once to count its characters and keeps none.
Result<Plan> prepare(const Report& report, const QDateTime& generatedAt,
                     const ProgressCallback& progress = {});

struct Request {
    QString lodgementPath;    // the lodgement file to write
    QString summaryFileName;  // the file name the summary's heading gives
    QString summaryPath = {}; // when not empty, the summary file is written here as well
    bool keepSummary = false; // the summary, as UTF-8, is handed back in Written::summary
};

struct Written {
    bool cancelled = false;
    // "TFNDEC lodgement file saved." or why not, as LodgementSave tells it.
    LodgementSave::Outcome lodgement;
    // Only when a summary path was given and the summary file was tried: it is not tried once
    // the lodgement file has failed.
    std::optional<LodgementSave::Outcome> summaryFile;
    // With keepSummary: the whole summary, also when the lodgement file could not be written
    // (the summary names the file chosen either way). Empty after a cancel.
    QByteArray summary;
};

Written write(const Report& report, const Plan& plan, const Request& request,
              const ProgressCallback& progress = {});

} // namespace LodgementStream
