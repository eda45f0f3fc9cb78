/*
 * Reads and writes the program's settings through one QSettings object that the store owns. A
 * keyed value's path is its row's section, a slash and its name. Its default is the row's text, or
 * for a folder key the data folder settled at construction. The recent-file list is held in
 * numbered slots that are rewritten together.
 */
#include "core/settings/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// QSettings treats the slash as a group separator, so in an INI file the section becomes the
// bracketed group.
QString keyPath(const char16_t* section, const QString& name)
{
    return QString::fromUtf16(section) + u'/' + name;
}

QString keyPath(const SettingsKeyInfo& info)
{
    return keyPath(info.section, QString::fromUtf16(info.name));
}

// Slots are 1-based in the store: index 0 is File1, index 3 is File4.
QString recentKey(int index)
{
    return keyPath(SettingsSections::RecentFileList, QStringLiteral("File%1").arg(index + 1));
}

} // namespace

SettingsStore::SettingsStore()
    : m_settings(
          std::make_unique<QSettings>(QStringLiteral("Orrindale"), QStringLiteral("Parvane")))
{
    prepareDefaultDataFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

SettingsStore::SettingsStore(const QString& iniPath, const QString& documentsFolder)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    prepareDefaultDataFolder(documentsFolder);
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::prepareDefaultDataFolder(const QString& documentsFolder)
{
    QDir documents(documentsFolder);
    if (!documents.exists())
        QDir().mkpath(documentsFolder);
    const QString dataFolder = documents.filePath(QStringLiteral("Parvane"));
    m_defaultDataFolder = QDir().mkpath(dataFolder) ? dataFolder : documents.absolutePath();
}

QString SettingsStore::value(SettingsKey key) const
{
    const SettingsKeyInfo& info = settingsKeyInfo(key);
    const QString fallback = info.defaultKind == SettingsDefault::DataFolder
                                 ? m_defaultDataFolder
                                 : QString::fromUtf16(info.defaultText);
    return m_settings->value(keyPath(info), fallback).toString();
}

void SettingsStore::setValue(SettingsKey key, const QString& value)
{
    m_settings->setValue(keyPath(settingsKeyInfo(key)), value);
}

QStringList SettingsStore::recentFiles() const
{
    QStringList paths;
    // Empty slots are skipped, so the list can be shorter than four.
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString path = m_settings->value(recentKey(i)).toString();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void SettingsStore::setRecentFiles(const QStringList& paths)
{
    // Slots past the end of the list are removed, and paths past the fourth are not written.
    for (int i = 0; i < RecentFileCount; ++i) {
        if (i < paths.size())
            m_settings->setValue(recentKey(i), paths[i]);
        else
            m_settings->remove(recentKey(i));
    }
}

void SettingsStore::addRecentFile(const QString& path)
{
    QStringList paths = recentFiles();
    paths.removeAll(path);
    paths.prepend(path);
    // Example: with a b c d stored, adding c gives c a b d; adding e gives e a b c d, cut to e a b
    // c.
    setRecentFiles(paths.mid(0, RecentFileCount));
}

void SettingsStore::removeRecentFile(const QString& path)
{
    QStringList paths = recentFiles();
    paths.removeAll(path);
    // Rewriting the shorter list moves later paths up a slot and clears the last one.
    setRecentFiles(paths);
}

QString SettingsStore::rawValue(const QString& section, const QString& name) const
{
    return m_settings->value(section + u'/' + name).toString();
}

void SettingsStore::sync()
{
    m_settings->sync();
}
