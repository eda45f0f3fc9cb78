#pragma once

#include "gui/support/answeringprompter.h"
#include "gui/support/childdialogscripts.h"
#include "model/report.h"
#include "settings/settingsstore.h"
#include "shell/clock.h"
#include "shell/dialogcontext.h"
#include "shell/productinfo.h"
#include "shell/sessionsettings.h"
#include "shell/shellextensions.h"

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

// What a dialog needs for one test: settings in a temporary folder whose four working folders
// exist and are empty, a prompter and a child-dialog opener that answer as the test says, a
// clock standing at 10 a.m. on 15 July 2020, and the program's dialogs registered (so that a
// dialog opened from the one under test is the real one).
struct DialogTestContext {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath(QStringLiteral("settings.ini")),
                        folder.filePath(QStringLiteral("Documents"))};
    SessionSettings session{store};
    AnsweringPrompter prompter;
    ShellExtensions extensions = standardExtensions();
    ChildDialogScripts opener{&extensions.dialogs};
    FixedClock clock{QDateTime(QDate(2020, 7, 15), QTime(10, 0))};
    ProductInfo product = ProductInfo::standard();
    Report report;
    DialogContext context{report, store, session, prompter, opener, clock, product};

    DialogTestContext()
    {
        useFolder(SettingsKey::PathPayerListFile, QStringLiteral("payers"));
        useFolder(SettingsKey::PathSavedN01Files, QStringLiteral("lodgement"));
        useFolder(SettingsKey::PathPayeePdfFiles, QStringLiteral("pdf"));
        useFolder(SettingsKey::PathSavedReports, QStringLiteral("reports"));
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString payerFolder() const { return session.payerListFolder(); }
    QString lodgementFolder() const { return session.lodgementFolder(); }
    QString pdfFolder() const { return session.payeePdfFolder(); }

    // Points the setting at a new, empty folder of the given name.
    void useFolder(SettingsKey key, const QString& name)
    {
        QDir(folder.path()).mkpath(name);
        session.setValue(key, folder.filePath(name));
    }

    static ShellExtensions standardExtensions()
    {
        ShellExtensions installed;
        installStandardExtensions(installed);
        return installed;
    }
};

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
