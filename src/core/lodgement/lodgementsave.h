#pragma once

#include "core/io/atomicstream.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

// Writing the lodgement file and the summary file. Each write is atomic: when it fails the file
// that was there is left as it was. A saved file gives the message the user is shown; a failed
// one carries it, with the file and the system's reason as the detail.
namespace LodgementSave {

// What the user is told about one of the two files.
struct Messages {
    const QString& saved;
    const QString& notCreated;
    const QString& writeFailed;
};
// "TFNDEC lodgement file saved."; "Sorry1 …" when the system denies access; "File was not
// saved - Ref #222." when the file cannot be created for another reason; the Ref #1004 message
// when writing fails after the file was created. Only a saved file allows the summary to be
// saved later in the same run.
extern const Messages LodgementFile;
// "Summary file saved."; "Sorry1 …"; "File was not Saved."; the Ref #1005 message.
extern const Messages SummaryFile;

// The outcome of a stream written piece by piece, told in the words of its file.
Result<QString> told(const AtomicStream& stream, const Status& written, const Messages& messages);

// Writes the summary as UTF-8 without a byte-order mark.
Result<QString> saveSummaryBytes(const QString& path, const QByteArray& summaryUtf8);

// Whether the summary may be saved: there is a last summary and the lodgement file was written
// in this run of the program. Refuses with "No Summary to Print. …".
Status checkSummaryAvailable(const QString& lastSummary, bool lodgementFileWritten);

} // namespace LodgementSave
