#pragma once

#include "core/io/atomicfile.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

// Writing the lodgement file and the summary file. Each write is atomic: when it fails the file
// that was there is left as it was. Every outcome carries the message the user is shown.
namespace LodgementSave {

struct Outcome {
    bool saved = false;
    QString message; // what the user is shown, on success as on failure
    QString detail;  // for diagnosis: the file and the system's reason
};

// "TFNDEC lodgement file saved."; "Sorry1 …" when the system denies access; "File was not
// saved - Ref #222." when the file cannot be created for another reason; the Ref #1004 message
// when writing fails after the file was created. Only a saved file allows the summary to be
// saved later in the same run.
Outcome saveLodgementFile(const QString& path, const QByteArray& bytes);

// Whether the summary may be saved: there is a last summary and the lodgement file was written
// in this run of the program. Refuses with "No Summary to Print. …".
Status checkSummaryAvailable(const QString& lastSummary, bool lodgementFileWritten);

// Writes the summary as UTF-8 without a byte-order mark: "Summary file saved."; "Sorry1 …" when
// the system denies access; "File was not Saved." when the file cannot be created for another
// reason; the Ref #1005 message when writing fails after the file was created.
Outcome saveSummaryFile(const QString& path, const QString& summary);
// The same for a summary kept as UTF-8.
Outcome saveSummaryBytes(const QString& path, const QByteArray& summaryUtf8);

// What the user is told after a lodgement or summary file was written piece by piece.
Outcome lodgementFileOutcome(const QString& path, const AtomicFile::WriteOutcome& written);
Outcome summaryFileOutcome(const QString& path, const AtomicFile::WriteOutcome& written);

} // namespace LodgementSave
