#pragma once

#include "core/clock.h"
#include "core/settings/settingsstore.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/shellextensions.h"
#include "gui/support/recordinghelpdesk.h"
#include "gui/support/scripteddialogopener.h"
#include "gui/support/scriptedprompter.h"

#include <QTemporaryDir>
#include <ostream>

// Everything a window of the program needs, for one test: settings in a temporary folder, a
// scripted prompter, dialog opener and help desk, a clock standing at 10 a.m. on 15 July 2020, and
// the program's dialogs registered (so a test may drive a real child dialog through the opener).
struct TestShell {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath(QStringLiteral("settings.ini")),
                        folder.filePath(QStringLiteral("Documents"))};
    SessionSettings session{store};
    ScriptedPrompter prompter;
    ShellExtensions extensions = standardExtensions();
    ScriptedDialogOpener opener{&extensions.dialogs};
    FixedClock clock{QDateTime(QDate(2020, 7, 15), QTime(10, 0))};
    ProductInfo product = ProductInfo::standard();
    ReportDocument document;
    std::shared_ptr<RecordingHelpDesk> help = std::make_shared<RecordingHelpDesk>();
    DialogContext context{document, store, session, prompter,
                          opener,   clock, product, std::make_shared<AddManuallyMark>(),
                          help};

    Report& report() { return document.report(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    static ShellExtensions standardExtensions()
    {
        ShellExtensions extensions;
        installStandardExtensions(extensions);
        return extensions;
    }
};

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
