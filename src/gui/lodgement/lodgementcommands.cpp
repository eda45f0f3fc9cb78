/*
 * Runs the Generate Files dialog's two commands against the context's report and reports every
 * outcome through its prompter. generateLodgementFile prepares a plan under a progress dialog,
 * shows its warnings and record count, asks for a path, then writes the file and summary under a
 * second progress dialog; it keeps the summary in the report and sets the shared LodgementRun flag
 * after a successful write. saveSummary writes the report's stored summary bytes only when
 * LodgementSave allows it given that flag, so the ATO File command has to succeed first in the
 * same run.
 */
#include "gui/lodgement/lodgementcommands.h"

#include "core/clock.h"
#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementsave.h"
#include "core/lodgement/lodgementstream.h"
#include "core/model/report.h"
#include "gui/lodgement/lodgementrun.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"

#include <QDir>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

LodgementCommands::LodgementCommands(const DialogContext& context, LodgementRun& run,
                                     QWidget* parent)
    : m_context(context), m_run(run), m_parent(parent)
{
}

Prompter::FileRequest LodgementCommands::lodgementFileRequest(const QString& folder)
{
    // Three suffixes are offered, but N01 is the one added to a name typed without a suffix.
    return {
        .title = u"Save As"_s,
        .filter = u"TFNDEC Files (*.N01);;TFNDEC Files (*.N02);;TFNDEC Files (*.N03);;"
                  u"All Files (*.*)"_s,
        .defaultSuffix = u"N01"_s,
        .proposedName = u"TFNDEC"_s,
        .startFolder = folder,
    };
}

Prompter::FileRequest LodgementCommands::summaryFileRequest(const QString& folder)
{
    return {
        .title = u"Save As"_s,
        .filter = u"TFNDEC Summary Files (*.txt);;All Files (*.*)"_s,
        .defaultSuffix = u"txt"_s,
        .proposedName = u"TFNDECSummary"_s,
        .startFolder = folder,
    };
}

void LodgementCommands::generateLodgementFile()
{
    Prompter& prompter = m_context.prompter;
    const Report& report = m_context.report;
    // A run that is abandoned on the way still forgets the file of the run before it.
    m_run.setLodgementFileWritten(false);

    // Every record is built once to count it, without keeping any: a large report's file is
    // written as it is made, after the name is chosen.
    std::optional<Result<LodgementStream::Plan>> planned;
    m_context.runWithProgress(m_parent, PreparingLabel, [&](const ProgressCallback& progress) {
        planned.emplace(LodgementStream::prepare(report, m_context.clock.now(), progress));
    });
    if (!planned) // an opener that ran nothing
        return;
    // A cancelled build says nothing; any other failure is shown with its own message and icon.
    if (!*planned) {
        if (!Progress::wasCancelled(planned->failure()))
            prompter.message(planned->message(), Prompter::iconFor(planned->failure()));
        return;
    }
    const LodgementStream::Plan& plan = **planned;
    // The size warning, when there is one, and then the record count are shown before the name is
    // asked for, so the user can still back out at the save dialog.
    if (plan.hasSizeProblem())
        prompter.message(plan.sizeWarning(), Prompter::Icon::Exclamation);
    prompter.message(plan.countMessage(), Prompter::Icon::Information);

    const QString path =
        prompter.saveFileName(lodgementFileRequest(m_context.session.lodgementFolder()));
    if (path.isEmpty())
        return;

    // written is declared outside the try so that a thrown exception turns into a write-failure
    // message below rather than leaving the command.
    LodgementStream::Written written;
    try {
        // The summary names the file as the system shows it (with backslashes on Windows).
        const LodgementStream::Request request{.lodgementPath = path,
                                               .summaryFileName = QDir::toNativeSeparators(path),
                                               .keepSummary = true};
        m_context.runWithProgress(m_parent, WritingLabel, [&](const ProgressCallback& progress) {
            written = LodgementStream::write(report, plan, request, progress);
        });
    } catch (const std::exception&) {
        written.lodgement =
            Failure{LodgementMessages::LodgementWriteFailed, {}, FailureKind::FileError};
    }
    // Cancel changes nothing: the old file stays, and so does the last summary.
    if (written.cancelled)
        return;
    // The summary names the file chosen, whether or not the write succeeded.
    if (!written.summary.isEmpty()) {
        m_context.document.report().SetLastSummaryUtf8(std::move(written.summary));
        m_context.document.notifyChanged();
    }
    // Only a successful write sets the flag that lets saveSummary run; the flag was cleared at the
    // start, so a failed write leaves it false.
    if (written.lodgement) {
        m_run.setLodgementFileWritten(true);
        prompter.message(*written.lodgement, Prompter::Icon::Information);
    } else {
        prompter.message(written.lodgement.message(),
                         Prompter::iconFor(written.lodgement.failure()));
    }
}

void LodgementCommands::saveSummary()
{
    Prompter& prompter = m_context.prompter;
    const QByteArray summary = m_context.report.GetLastSummaryUtf8();
    // LodgementSave decides from two facts only: whether the report holds a summary, passed as an
    // empty or a non-empty string, and whether a file was written in this run.
    const Status available = LodgementSave::checkSummaryAvailable(
        summary.isEmpty() ? QString() : u"summary"_s, m_run.lodgementFileWritten());
    if (!available) {
        prompter.message(available.message(), Prompter::Icon::Exclamation);
        return;
    }
    const QString path =
        prompter.saveFileName(summaryFileRequest(m_context.session.lodgementFolder()));
    if (path.isEmpty())
        return;
    // saved starts as an empty success so that it holds a value before the try; the write or the
    // catch then replaces it.
    Result<QString> saved = QString();
    try {
        // The wait cursor lives only inside the try block, so it is gone before any message is
        // shown.
        WaitCursor writing;
        saved = LodgementSave::saveSummaryBytes(path, summary);
    } catch (const std::exception&) {
        saved = Failure{LodgementMessages::SummaryWriteFailed, {}, FailureKind::FileError};
    }
    if (saved)
        prompter.message(*saved, Prompter::Icon::Information);
    else
        prompter.message(saved.message(), Prompter::iconFor(saved.failure()));
}
