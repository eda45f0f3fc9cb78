#include "shell/filecommands.h"

#include "model/reportfile.h"
#include "settings/settingsstore.h"
#include "shell/prompter.h"
#include "shell/reportdocument.h"
#include "shell/sessionsettings.h"
#include "shell/waitcursor.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

Prompter::FileRequest openRequest(const QString& startFolder)
{
    return {
        .title = u"Open"_s,
        .filter = u"Parvane Files: (*.tfnr)"_s,
        .defaultSuffix = u"tfnr"_s,
        .startFolder = startFolder,
    };
}

Prompter::FileRequest saveRequest(const QString& startFolder, const QString& proposedName)
{
    return {
        .title = u"Save As"_s,
        .filter = u"Parvane Files (*.tfnr)"_s,
        .defaultSuffix = u"tfnr"_s,
        .proposedName = proposedName,
        .startFolder = startFolder,
    };
}

} // namespace

FileCommands::FileCommands(const DialogContext& context, ReportDocument& document,
                           ReportOpenedHook payerCheck)
    : m_context(context), m_document(document), m_payerCheck(std::move(payerCheck))
{
}

QString FileCommands::unsavedChangesQuestion()
{
    return u"Changes have not been saved. Do you want save this Report before opening a new "
           u"Report?"_s;
}

bool FileCommands::askAndSave(const QString& question)
{
    if (!m_document.report().IsModified())
        return true;
    switch (m_context.prompter.message(question, Prompter::Icon::Exclamation,
                                       Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes:
        // A save the user cancels, or one that fails, keeps the report open.
        return save();
    case Prompter::Answer::No:
        m_document.report().SetModified(false);
        return true;
    default:
        return false;
    }
}

bool FileCommands::saveModified()
{
    return askAndSave(unsavedChangesQuestion());
}

bool FileCommands::confirmClose()
{
    return askAndSave(u"Save changes to "_s + m_document.title() + u"?"_s);
}

// A report reset also ends an adding of payees by hand: the new report's list sorts again.
void FileCommands::startNew()
{
    m_document.startNew();
    m_context.addManuallyMark->clear();
}

void FileCommands::newReport()
{
    if (!saveModified())
        return;
    startNew();
}

bool FileCommands::readInto(const QString& path)
{
    WaitCursor wait;
    auto loaded = ReportFile::load(path);
    if (!loaded) {
        startNew();
        wait.release();
        m_context.prompter.message(loaded.message(), Prompter::Icon::Exclamation);
        return false;
    }
    m_document.report() = std::move(*loaded);
    m_document.report().SetModified(false);
    return true;
}

void FileCommands::open()
{
    if (!saveModified())
        return;
    const QString path =
        m_context.prompter.openFileName(openRequest(m_context.session.reportFolder()));
    if (path.isEmpty())
        return;
    startNew();
    m_document.setTitle(QFileInfo(path).fileName());
    if (!readInto(path))
        return;
    // This command does not remember the file: the next Save asks for a name.
    m_document.forgetPath();
    if (m_payerCheck)
        m_payerCheck(m_context);
}

void FileCommands::openRecent(const QString& path)
{
    if (!saveModified())
        return;
    startNew();
    if (!readInto(path)) {
        m_context.settings.removeRecentFile(path);
        return;
    }
    m_document.setPath(path);
    m_context.settings.addRecentFile(path);
    if (m_payerCheck)
        m_payerCheck(m_context);
}

bool FileCommands::save()
{
    if (m_document.path().isEmpty())
        return saveAs();
    return writeTo(m_document.path());
}

bool FileCommands::saveAs()
{
    const QString proposed = QFileInfo(m_document.path()).fileName();
    const QString path =
        m_context.prompter.saveFileName(saveRequest(m_context.session.reportFolder(), proposed));
    if (path.isEmpty())
        return false;
    if (!writeTo(path))
        return false;
    m_document.setPath(path);
    m_context.settings.addRecentFile(path);
    return true;
}

bool FileCommands::writeTo(const QString& path)
{
    WaitCursor wait;
    const Status saved = ReportFile::save(m_document.report(), path);
    wait.release();
    if (!saved) {
        m_context.prompter.message(saved.message(), Prompter::Icon::Exclamation);
        return false;
    }
    m_document.report().SetModified(false);
    return true;
}
