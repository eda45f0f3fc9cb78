#pragma once

#include "gui/support/testshell.h"

#include <QDir>

// The shared test shell with the four working folders apart: each an empty folder of its own,
// so that a test can tell which folder a file went to.
struct DialogTestContext : TestShell {
    DialogTestContext()
    {
        useFolder(SettingsKey::PathPayerListFile, QStringLiteral("payers"));
        useFolder(SettingsKey::PathSavedN01Files, QStringLiteral("lodgement"));
        useFolder(SettingsKey::PathPayeePdfFiles, QStringLiteral("pdf"));
        useFolder(SettingsKey::PathSavedReports, QStringLiteral("reports"));
    }

    QString payerFolder() const { return session.payerListFolder(); }
    QString lodgementFolder() const { return session.lodgementFolder(); }
    QString pdfFolder() const { return session.payeePdfFolder(); }

    // Points the setting at a new, empty folder of the given name.
    void useFolder(SettingsKey key, const QString& name)
    {
        QDir(folder.path()).mkpath(name);
        session.setValue(key, folder.filePath(name));
    }
};
