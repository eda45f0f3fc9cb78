#pragma once

#include "gui/support/openerscript.h"
#include "gui/support/promptrecorder.h"
#include "settings/settingsstore.h"
#include "shell/clock.h"
#include "shell/dialogcontext.h"
#include "shell/productinfo.h"
#include "shell/reportdocument.h"
#include "shell/sessionsettings.h"
#include "shell/shellextensions.h"

#include <QTemporaryDir>
#include <ostream>

// What a payee dialog needs for one test: settings in a temporary folder, the recording
// prompter, the scripted opener over the program's real dialogs, a clock standing at 10 a.m.
// on 15 July 2020, and an empty report.
struct DialogTestBed {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath(QStringLiteral("settings.ini")),
                        folder.filePath(QStringLiteral("Documents"))};
    SessionSettings session{store};
    PromptRecorder prompter;
    ShellExtensions extensions = programExtensions();
    OpenerScript opener{&extensions.dialogs};
    FixedClock clock{QDateTime(QDate(2020, 7, 15), QTime(10, 0))};
    ProductInfo product = ProductInfo::standard();
    ReportDocument document;
    DialogContext context{document.report(), store, session, prompter, opener, clock, product};

    Report& report() { return document.report(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    static ShellExtensions programExtensions()
    {
        ShellExtensions extensions;
        installStandardExtensions(extensions);
        return extensions;
    }
};

// Readable texts in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
