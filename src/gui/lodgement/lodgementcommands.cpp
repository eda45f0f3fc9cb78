#include "lodgement/lodgementcommands.h"

#include "lodgement/lodgementgenerator.h"
#include "lodgement/lodgementmessages.h"
#include "lodgement/lodgementrun.h"
#include "lodgement/lodgementsave.h"
#include "model/report.h"
#include "shell/clock.h"
#include "shell/sessionsettings.h"
#include "shell/waitcursor.h"

#include <exception>

using namespace Qt::StringLiterals;

LodgementCommands::LodgementCommands(const DialogContext& context, LodgementRun& run)
    : m_context(context), m_run(run)
{
}

Prompter::FileRequest LodgementCommands::lodgementFileRequest(const QString& folder)
{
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
    // A run that is abandoned on the way still forgets the file of the run before it.
    m_run.setLodgementFileWritten(false);

    WaitCursor wait;
    Result<LodgementFile> generated =
        LodgementGenerator::generate(m_context.report, m_context.clock.now());
    wait.release();
    if (!generated) {
        prompter.message(generated.message(), Prompter::Icon::Exclamation);
        return;
    }
    LodgementFile& file = *generated;
    if (file.hasSizeProblem())
        prompter.message(file.sizeWarning(), Prompter::Icon::Exclamation);
    prompter.message(file.countMessage(), Prompter::Icon::Information);

    const QString path =
        prompter.saveFileName(lodgementFileRequest(m_context.session.lodgementFolder()));
    if (path.isEmpty())
        return;

    // The summary names the file chosen, whether or not the write then succeeds.
    m_context.report.SetLastSummary(file.completeSummary(path));
    LodgementSave::Outcome saved;
    try {
        WaitCursor writing;
        saved = LodgementSave::saveLodgementFile(path, file.bytes());
    } catch (const std::exception&) {
        saved = {false, LodgementMessages::LodgementWriteFailed, {}};
    }
    if (saved.saved)
        m_run.setLodgementFileWritten(true);
    prompter.message(saved.message,
                     saved.saved ? Prompter::Icon::Information : Prompter::Icon::Exclamation);
}

void LodgementCommands::saveSummary()
{
    Prompter& prompter = m_context.prompter;
    const QString summary = m_context.report.GetLastSummary();
    const Status available =
        LodgementSave::checkSummaryAvailable(summary, m_run.lodgementFileWritten());
    if (!available) {
        prompter.message(available.message(), Prompter::Icon::Exclamation);
        return;
    }
    const QString path =
        prompter.saveFileName(summaryFileRequest(m_context.session.lodgementFolder()));
    if (path.isEmpty())
        return;
    LodgementSave::Outcome saved;
    try {
        WaitCursor writing;
        saved = LodgementSave::saveSummaryFile(path, summary);
    } catch (const std::exception&) {
        saved = {false, LodgementMessages::SummaryWriteFailed, {}};
    }
    prompter.message(saved.message,
                     saved.saved ? Prompter::Icon::Information : Prompter::Icon::Exclamation);
}
