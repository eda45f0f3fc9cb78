/*
 * Saves the media form as a PDF for the context's report: it asks for confirmation, asks for a
 * path starting in the lodgement folder, fills the form from MediaFormDetails and reports the
 * outcome.
 */
#include "gui/lodgement/mediaformcommand.h"

#include "gui/shell/dialogcontext.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "pdf/mediaformdetails.h"
#include "pdf/pdfformsaver.h"
#include "pdf/pdftexts.h"

using namespace Qt::StringLiterals;

namespace MediaFormCommand {

Prompter::FileRequest fileRequest(const QString& folder)
{
    return {
        .title = u"Save As"_s,
        .filter = PdfTexts::SaveFilter,
        .defaultSuffix = PdfTexts::PdfSuffix,
        .proposedName = PdfTexts::MediaDefaultName,
        .startFolder = folder,
    };
}

void run(const DialogContext& context)
{
    Prompter& prompter = context.prompter;
    const Prompter::Answer answer = prompter.message(
        PdfTexts::MediaConfirmation, Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
    // No and Cancel both end the command before any file is asked for.
    if (answer != Prompter::Answer::Yes)
        return;
    const QString path = prompter.saveFileName(fileRequest(context.session.lodgementFolder()));
    if (path.isEmpty())
        return;
    WaitCursor wait;
    const Result<QString> saved =
        PdfFormSaver::saveMediaForm(MediaFormDetails::fromReport(context.report), path);
    // The wait cursor ends before the outcome is shown.
    wait.release();
    if (saved)
        prompter.message(*saved, Prompter::Icon::Information);
    else
        prompter.message(saved.message(), Prompter::iconFor(saved.failure()));
}

} // namespace MediaFormCommand
