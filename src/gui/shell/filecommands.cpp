#include "gui/shell/filecommands.h"

#include "core/io/atomicfile.h"
#include "core/io/fileidentity.h"
#include "core/io/filelock.h"
#include "core/model/reportfile.h"
#include "core/model/reportmessages.h"
#include "core/model/sealedreport.h"
#include "core/settings/settingsstore.h"
#include "gui/shell/offguithread.h"
#include "gui/shell/prompter.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"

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
        m_document.setModified(false);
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

std::optional<FileCommands::Unsealed> FileCommands::unseal(const QString& path,
                                                           const QByteArray& sealed)
{
    Prompter& prompter = m_context.prompter;
    // Damage is found before the password is asked for, and before the slow key derivation.
    if (const auto checked = SealedFile::inspect(sealed);
        checked.outcome != SealedFile::Outcome::Opened) {
        prompter.message(SealedReport::messageFor(checked.outcome), Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    const auto answer = prompter.password(
        {.kind = Prompter::PasswordRequest::Kind::Open, .fileName = QFileInfo(path).fileName()});
    if (!answer)
        return std::nullopt;
    SealedFile::Opened opened;
    {
        WaitCursor wait;
        opened = runOffGuiThread(
            [&] { return SealedFile::open(sealed, answer->password, m_sealOptions); });
    }
    if (opened.outcome != SealedFile::Outcome::Opened) {
        prompter.message(SealedReport::messageFor(opened.outcome), Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    return Unsealed{std::move(opened.plain), answer->password};
}

FileCommands::Read FileCommands::readInto(const QString& path)
{
    // Held before the file is read, so that no other copy changes it between reading and
    // saving. When another copy has it open, the user may still read it, but not save over it.
    // The report open now may be read again: its lock is this copy's already.
    const bool openHere = m_document.holdsLock() && FileIdentity::same(path, m_document.openFile());
    std::unique_ptr<FileLock> lock;
    if (!openHere) {
        lock = std::make_unique<FileLock>(path, FileLock::Staleness::WhileOpen);
        if (const Status locked = lock->acquire({}, ReportMessages::InUse); !locked) {
            const Prompter::Answer answer =
                m_context.prompter.message(ReportMessages::OpenReadOnlyQuestion.arg(lock->holder()),
                                           Prompter::Icon::Question, Prompter::Buttons::YesNo);
            if (answer != Prompter::Answer::Yes)
                return Read::Untouched;
            lock.reset();
        }
    }
    WaitCursor wait;
    // A plain report is read from the file a piece at a time; a sealed one whole.
    Result<SealedReport::Source> source = SealedReport::openFile(path);
    QString password;
    std::optional<QByteArray> plain;
    if (source && source->isSealed()) {
        wait.release();
        std::optional<Unsealed> unsealed = unseal(path, source->sealed);
        if (!unsealed)
            return Read::Untouched;
        plain = std::move(unsealed->plain);
        password = std::move(unsealed->password);
        source->sealed = QByteArray();
    }
    if (openHere)
        lock = m_document.takeOpenFileLock();
    startNew();
    auto loaded = !source ? Result<Report>(source.failure())
                  : plain ? ReportFile::read(*plain)
                          : ReportFile::read(*source->plain, source->plain->size());
    if (!loaded) {
        wait.release();
        m_context.prompter.message(loaded.message(), Prompter::iconFor(loaded.failure()));
        return Read::Failed;
    }
    loaded->SetModified(false);
    m_document.replaceReport(std::move(*loaded));
    m_document.setPassword(password);
    m_document.holdOpenFile(path, std::move(lock));
    return Read::Done;
}

void FileCommands::open()
{
    if (!saveModified())
        return;
    const QString path =
        m_context.prompter.openFileName(openRequest(m_context.session.reportFolder()));
    if (path.isEmpty())
        return;
    if (readInto(path) != Read::Done)
        return;
    m_document.setTitle(QFileInfo(path).fileName());
    // This command does not remember the file: the next Save asks for a name.
    m_document.forgetPath();
    if (m_payerCheck)
        m_payerCheck(m_context);
}

void FileCommands::openRecent(const QString& path)
{
    if (!saveModified())
        return;
    const Read read = readInto(path);
    if (read == Read::Failed)
        m_context.settings.removeRecentFile(path);
    if (read != Read::Done)
        return;
    m_document.setPath(path);
    m_context.settings.addRecentFile(path);
    if (m_payerCheck)
        m_payerCheck(m_context);
}

bool FileCommands::save()
{
    if (m_document.path().isEmpty() || m_document.isReadOnly())
        return saveAs();
    return writeTo(m_document.path(), m_document.password());
}

bool FileCommands::saveAs()
{
    const QString proposed = QFileInfo(m_document.path()).fileName();
    const QString path =
        m_context.prompter.saveFileName(saveRequest(m_context.session.reportFolder(), proposed));
    if (path.isEmpty())
        return false;
    const QString& current = m_document.password();
    const auto choice =
        m_context.prompter.password({.kind = Prompter::PasswordRequest::Kind::Choose,
                                     .fileName = QFileInfo(path).fileName(),
                                     .protectedNow = !current.isEmpty()});
    if (!choice)
        return false;
    const QString password = !choice->protect             ? QString()
                             : choice->password.isEmpty() ? current
                                                          : choice->password;
    if (password.isEmpty() && choice->protect) // ticked with nothing to keep: never saved plain
        return false;
    if (!writeTo(path, password))
        return false;
    m_document.setPassword(password);
    m_document.setPath(path);
    m_context.settings.addRecentFile(path);
    return true;
}

void FileCommands::removePassword()
{
    if (m_document.password().isEmpty()) {
        m_context.prompter.message(u"This report has no password."_s, Prompter::Icon::Information);
        return;
    }
    m_document.setPassword({});
    m_document.setModified(true);
    m_context.prompter.message(u"The password has been removed. The report is saved without a "
                               u"password from now on."_s,
                               Prompter::Icon::Information);
}

bool FileCommands::writeTo(const QString& path, const QString& password)
{
    Prompter& prompter = m_context.prompter;
    const bool openFile =
        !m_document.isReadOnly() && FileIdentity::same(path, m_document.openFile());
    std::unique_ptr<FileLock> lock;
    if (openFile) {
        // Another program may have changed the file all the same (one that knows nothing of
        // the lock, or an older release): its work is not replaced without asking.
        if (QFileInfo::exists(path) && FileStamp::of(path) != m_document.openFileStamp() &&
            prompter.message(ReportMessages::ChangedElsewhere, Prompter::Icon::Question,
                             Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
            return false;
    } else {
        // A file another copy has open is not saved over.
        lock = std::make_unique<FileLock>(path, FileLock::Staleness::WhileOpen);
        if (const Status locked = lock->acquire({}, ReportMessages::InUse); !locked) {
            prompter.message(locked.message(), Prompter::Icon::Exclamation);
            return false;
        }
    }
    WaitCursor wait;
    const Report& report = m_document.report();
    // The report goes to the file as it is written. Sealing runs the slow key derivation: off
    // the window's thread.
    const Status saved =
        password.isEmpty() ? SealedReport::save(report, path, {}) : runOffGuiThread([&] {
            return SealedReport::save(report, path, password, m_sealOptions);
        });
    wait.release();
    if (!saved) {
        m_context.prompter.message(saved.message(), Prompter::iconFor(saved.failure()));
        return false;
    }
    m_document.setModified(false);
    if (openFile)
        m_document.stampOpenFile();
    else
        m_document.holdOpenFile(path, std::move(lock));
    return true;
}
