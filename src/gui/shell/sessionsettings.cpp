/*
 * Keeps a copy of the run's folders and flags in a map filled from the settings store at
 * construction. Reads and writes go to the map, and the store is only touched by persist, which
 * copies the chosen keys and syncs once.
 */
#include "gui/shell/sessionsettings.h"

#include "core/settings/settingsstore.h"

namespace {
constexpr SettingsKey SessionKeys[] = {
    SettingsKey::PathSavedReports,
    SettingsKey::PathSavedN01Files,
    SettingsKey::PathPayerListFile,
    SettingsKey::PathPayeePdfFiles,
    SettingsKey::Set,
    SettingsKey::Set1,
    SettingsKey::CheckUpdates,
    SettingsKey::ShowTfnsInLists,
};
}

SessionSettings::SessionSettings(SettingsStore& store) : m_store(store)
{
    for (const SettingsKey key : SessionKeys)
        m_values.emplace(key, m_store.value(key));
}

QString SessionSettings::value(SettingsKey key) const
{
    const auto found = m_values.find(key);
    // A key outside SessionKeys that was never set here is read straight from the store.
    return found == m_values.end() ? m_store.value(key) : found->second;
}

void SessionSettings::setValue(SettingsKey key, const QString& value)
{
    m_values.insert_or_assign(key, value);
}

void SessionSettings::persist(std::initializer_list<SettingsKey> keys)
{
    // Goes through value(), so a key never set for the run writes the store's own value back.
    for (const SettingsKey key : keys)
        m_store.setValue(key, value(key));
    m_store.sync();
}
