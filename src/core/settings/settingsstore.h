#pragma once

#include "core/settings/settingskeys.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// The per-user settings store. The program reads it through this class only; tests point it
// at a file of their own.
class SettingsStore {
public:
    static constexpr int RecentFileCount = 4;

    // The user's store: QSettings("Orrindale", "Parvane").
    SettingsStore();
    // A store kept in the given INI file, with the given documents folder (for tests).
    SettingsStore(const QString& iniPath, const QString& documentsFolder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString value(SettingsKey key) const;
    void setValue(SettingsKey key, const QString& value);

    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);
    // Puts the path at the top of the list, dropping a duplicate and anything past four.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // Any other value of a section not named in the key table (the list column widths).
    QString rawValue(const QString& section, const QString& name) const;

    // The documents folder followed by "Parvane", created when missing; the documents folder
    // itself when it cannot be created.
    QString defaultDataFolder() const { return m_defaultDataFolder; }

    void sync();

private:
    void prepareDefaultDataFolder(const QString& documentsFolder);

    std::unique_ptr<QSettings> m_settings;
    QString m_defaultDataFolder;
};
