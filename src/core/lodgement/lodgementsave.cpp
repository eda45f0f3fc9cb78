/*
 * Turns an AtomicFile write into what the user is told, using one of two message sets: one for the
 * lodgement file and one for the summary file. saveLodgementFile and the summary savers do the
 * write themselves. lodgementFileOutcome and summaryFileOutcome only word the outcome of a write
 * made elsewhere.
 */
#include "core/lodgement/lodgementsave.h"

#include "core/io/atomicfile.h"
#include "core/lodgement/lodgementmessages.h"

#include <QDir>

namespace LodgementSave {

namespace {

// Each set refers to three LodgementMessages texts, so choosing a set chooses the wording for one
// kind of file.
struct Messages {
    const QString& saved;
    const QString& notCreated;
    const QString& writeFailed;
};

Outcome told(const QString& path, const AtomicFile::WriteOutcome& written, const Messages& messages)
{
    // The detail names the file with native separators and adds the system's reason after ": "
    // when there is one.
    const QString detail =
        written.detail.isEmpty()
            ? QDir::toNativeSeparators(path)
            : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), written.detail);
    // A success carries the path as given, not its native form, as its detail.
    if (written.ok())
        return {true, messages.saved, path};
    // The order matters: a file that was created but not filled gets the write-failed message even
    // if access was then denied. AccessDenied is tested only for files never created.
    if (written.created)
        return {false, messages.writeFailed, detail};
    if (written.problem == AtomicFile::Problem::AccessDenied)
        return {false, LodgementMessages::AccessDenied, detail};
    return {false, messages.notCreated, detail};
}

const Messages LodgementFileMessages{LodgementMessages::LodgementSaved,
                                     LodgementMessages::LodgementNotCreated,
                                     LodgementMessages::LodgementWriteFailed};
const Messages SummaryFileMessages{LodgementMessages::SummarySaved,
                                   LodgementMessages::SummaryNotCreated,
                                   LodgementMessages::SummaryWriteFailed};

Outcome save(const QString& path, const QByteArray& bytes, const Messages& messages)
{
    return told(path, AtomicFile::write(path, bytes), messages);
}

} // namespace

Outcome saveLodgementFile(const QString& path, const QByteArray& bytes)
{
    return save(path, bytes, LodgementFileMessages);
}

Status checkSummaryAvailable(const QString& lastSummary, bool lodgementFileWritten)
{
    // When both conditions fail, the detail names the missing summary, not the missing lodgement
    // file.
    if (lastSummary.isEmpty() || !lodgementFileWritten)
        return Failure{LodgementMessages::NoSummary,
                       lastSummary.isEmpty() ? QStringLiteral("the report has no summary")
                                             : QStringLiteral("no lodgement file written yet")};
    return {};
}

Outcome saveSummaryFile(const QString& path, const QString& summary)
{
    return save(path, summary.toUtf8(), SummaryFileMessages);
}

Outcome saveSummaryBytes(const QString& path, const QByteArray& summaryUtf8)
{
    return save(path, summaryUtf8, SummaryFileMessages);
}

Outcome lodgementFileOutcome(const QString& path, const AtomicFile::WriteOutcome& written)
{
    return told(path, written, LodgementFileMessages);
}

Outcome summaryFileOutcome(const QString& path, const AtomicFile::WriteOutcome& written)
{
    return told(path, written, SummaryFileMessages);
}

} // namespace LodgementSave
