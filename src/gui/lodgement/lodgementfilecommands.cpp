/*
 * Handles verifying and opening lodgement files chosen from the lodgement folder. verify runs
 * LodgementVerifier under a wait cursor, then either says the file is clean or opens the Verify
 * Lodgement dialog with the path and the findings. open first saves or abandons the current report
 * through FileCommands, reads the file with LodgementReader, and replaces the document's report
 * with the rebuilt one before running the payer check hook.
 */
#include "gui/lodgement/lodgementfilecommands.h"

#include "core/clock.h"
#include "core/lodgement/lodgementreader.h"
#include "core/lodgement/lodgementverifier.h"
#include "core/model/reportfile.h"
#include "gui/lodgement/verifylodgementdialog.h"
#include "gui/shell/filecommands.h"
#include "gui/shell/prompter.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

LodgementFileCommands::LodgementFileCommands(const DialogContext& context, ReportDocument& document,
                                             FileCommands& files, ReportOpenedHook payerCheck)
    : m_context(context), m_document(document), m_files(files), m_payerCheck(std::move(payerCheck))
{
}

QString LodgementFileCommands::cleanMessage(const QString& fileName, int records)
{
    return u"%1 is clean: its %2 records follow the tax office's layout and every rule the "
           u"program checks."_s.arg(fileName)
               .arg(records);
}

QString LodgementFileCommands::askForFile(const QString& title)
{
    return m_context.prompter.openFileName({
        .title = title,
        .filter = u"TFNDEC Files (*.N01 *.N02 *.N03);;All Files (*)"_s,
        .startFolder = m_context.session.lodgementFolder(),
    });
}

void LodgementFileCommands::verify(QWidget* parent)
{
    const QString path = askForFile(u"Verify Lodgement File"_s);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    auto verified = LodgementVerifier::verifyFile(path, m_context.clock.now().date());
    // The wait cursor is released before any message, so the prompt shows the normal cursor.
    wait.release();
    if (!verified) {
        m_context.prompter.message(verified.message(), Prompter::iconFor(verified.failure()));
        return;
    }
    // A file counts as clean only with no listed problem and none beyond the list; one unlisted
    // problem still opens the dialog.
    if (verified->problems.empty() && verified->unlisted == 0) {
        m_context.prompter.message(cleanMessage(QFileInfo(path).fileName(), verified->records),
                                   Prompter::Icon::Information);
        return;
    }
    (void)m_context.open(DialogKind::VerifyLodgement, parent,
                         QVariant::fromValue(VerifiedLodgementFile{path, std::move(*verified)}));
}

void LodgementFileCommands::open()
{
    // When saving the current report is declined or fails, nothing is asked for or read.
    if (!m_files.saveModified())
        return;
    const QString path = askForFile(u"Open Lodgement File"_s);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    auto read = LodgementReader::readFile(path);
    wait.release();
    if (!read) {
        QString message = read.message();
        // The failure's detail, when there is one, is added in parentheses after a blank line.
        if (!read.failure().detail.isEmpty())
            message += u"\n\n("_s + read.failure().detail + u')';
        m_context.prompter.message(message, Prompter::Icon::Exclamation);
        return;
    }
    // Untitled, so that Save asks for a name; modified, so that it is not lost unasked.
    m_document.startNew();
    m_context.addManuallyMark->clear(); // a report reset ends an adding of payees by hand
    read->report.MarkModified();
    m_document.replaceReport(std::move(read->report));
    // The hook is optional; with none set, the payer is not checked.
    if (m_payerCheck)
        m_payerCheck(m_context);
    // The payee count is read from the document after the replacement, so it counts the rebuilt
    // report; the left-out items are joined one per line, each after "- ".
    m_context.prompter.message(
        u"The report was rebuilt from %1 with %2 payees. Save it to keep it.\n\nWhat the "
        u"lodgement file could not say:\n- %3"_s.arg(QFileInfo(path).fileName())
            .arg(m_document.report().PayeeCount())
            .arg(read->leftOut.join(u"\n- "_s)),
        Prompter::Icon::Information);
}
