#include "gui/shell/startup.h"

#include "gui/shell/mainwindow.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/updatechecker.h"

#include <QFileInfo>
#include <QScreen>

using namespace Qt::StringLiterals;

StartUp::StartUp(const DialogContext& context, MainWindow& window)
    : m_context(context), m_window(window)
{
    m_updateCheck = [this] { m_window.updates().start(UpdateChecker::Confirm::Nothing); };
}

QString StartUp::firstRunQuestion()
{
    return u"To save you having to repeat entering Payer Details, \nParvane saves this data in a "
           u"permanent file. \n\nYou can specify a your own location for the PayerList file. "
           u"\n\nSelect Preferences under the File menu and choose a suitable location, \nor Save "
           u"the default provided to prevent this pop-up at restart.  \n\nYou can also specify "
           u"default folders for other file types. \n\nDo you want to open the Preferences "
           u"screen now?"_s;
}

bool StartUp::openFromCommandLine(const QStringList& arguments)
{
    // The first argument that is not an option names the report to open.
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        const QFileInfo file(argument);
        if (!file.isFile() || !file.isReadable()) {
            m_context.prompter.message(u"Cannot open the file "_s + argument + u"."_s,
                                       Prompter::Icon::Exclamation);
            return false;
        }
        m_window.openRecentFile(file.absoluteFilePath());
        // A report that exists but cannot be read ends the program just as a missing one does;
        // the reader has already said why.
        return m_window.document().path() == file.absoluteFilePath();
    }
    return true;
}

void StartUp::showCentred()
{
    m_window.show();
    if (const QScreen* screen = m_window.screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = m_window.frameGeometry();
        frame.moveCenter(available.center());
        // A window taller than the screen keeps its title bar on the screen.
        m_window.move(std::max(frame.left(), available.left()),
                      std::max(frame.top(), available.top()));
    }
}

bool StartUp::run(const QStringList& arguments)
{
    if (!openFromCommandLine(arguments))
        return false;
    showCentred();
    // A build without a release feed never checks, whatever the setting says.
    if (m_context.product.updateCheckBuiltIn() &&
        m_context.session.value(SettingsKey::CheckUpdates) == u"2"_s && m_updateCheck)
        m_updateCheck();
    if (m_context.session.value(SettingsKey::Set) == u"0"_s) {
        if (m_context.prompter.message(firstRunQuestion(), Prompter::Icon::Question,
                                       Prompter::Buttons::YesNoCancel) == Prompter::Answer::Yes)
            (void)m_context.open(DialogKind::Preferences, &m_window);
    }
    return true;
}
