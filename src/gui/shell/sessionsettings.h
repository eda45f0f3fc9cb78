#pragma once

#include "core/settings/settingskeys.h"

#include <QString>
#include <map>
#include <set>

class SettingsStore;

// The four working folders and the three flags as they stand for this run. They are read from
// the settings store once at start-up; the Preferences dialog changes them for the run at once
// and writes them back only when the user saves, so that a folder chosen and then cancelled
// still serves until the program ends.
class SessionSettings {
public:
    // Reads the folders and flags; writes nothing.
    explicit SessionSettings(SettingsStore& store);

    QString value(SettingsKey key) const;
    // Changes the value for this run only.
    void setValue(SettingsKey key, const QString& value);
    // Writes the run's values of the given keys to the settings store.
    void persist(std::initializer_list<SettingsKey> keys);

    // A folder that passed the write test once stays trusted until the program ends.
    bool isVerified(SettingsKey folder) const { return m_verified.contains(folder); }
    void setVerified(SettingsKey folder) { m_verified.insert(folder); }

    QString reportFolder() const { return value(SettingsKey::PathSavedReports); }
    QString lodgementFolder() const { return value(SettingsKey::PathSavedN01Files); }
    QString payerListFolder() const { return value(SettingsKey::PathPayerListFile); }
    QString payeePdfFolder() const { return value(SettingsKey::PathPayeePdfFiles); }
    // False when the user chose to see only the last three digits of each TFN in lists.
    bool showTfnsInLists() const { return value(SettingsKey::ShowTfnsInLists) != u"0"; }

    SettingsStore& store() { return m_store; }

private:
    SettingsStore& m_store;
    std::map<SettingsKey, QString> m_values;
    std::set<SettingsKey> m_verified;
};
