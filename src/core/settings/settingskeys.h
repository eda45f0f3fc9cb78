#pragma once

#include <QString>

// Every value the program keeps in the settings store, named once here with its section and
// default. Nothing else in the program spells a settings key.
enum class SettingsKey {
    PathSavedReports,
    PathSavedN01Files,
    PathPayerListFile,
    PathPayeePdfFiles,
    Set,
    Set1,
    CheckUpdates,
    SupplierName,
    SupplierAbn,
    SupplierStreet1,
    SupplierStreet2,
    SupplierSuburb,
    SupplierState,
    SupplierPostcode,
    SupplierCountry,
    SupplierPostal1,
    SupplierPostal2,
    SupplierPostalSuburb,
    SupplierPostalState,
    SupplierPostalPostcode,
    SupplierPostalCountry,
    SupplierContact,
    SupplierPhone,
    SupplierFax,
    SupplierEmail,
    SupplierGatewayId,
    ShowTfnsInLists,
    SpreadsheetColumnMatches,
};

// A folder key defaults to the default data folder rather than to a fixed text.
enum class SettingsDefault { Text, DataFolder };

struct SettingsKeyInfo {
    SettingsKey key;
    const char16_t* section;
    const char16_t* name;
    SettingsDefault defaultKind;
    const char16_t* defaultText;
};

namespace SettingsSections {
inline constexpr char16_t UserPreferences[] = u"User Preferences";
inline constexpr char16_t RecentFileList[] = u"Recent File List";
inline constexpr char16_t ListCtrls[] = u"ListCtrls";
} // namespace SettingsSections

const SettingsKeyInfo& settingsKeyInfo(SettingsKey key);

// The default supplier keys, in the order of the supplier fields of the report.
inline constexpr SettingsKey SupplierDefaultKeys[] = {
    SettingsKey::SupplierName,
    SettingsKey::SupplierAbn,
    SettingsKey::SupplierStreet1,
    SettingsKey::SupplierStreet2,
    SettingsKey::SupplierSuburb,
    SettingsKey::SupplierState,
    SettingsKey::SupplierPostcode,
    SettingsKey::SupplierCountry,
    SettingsKey::SupplierPostal1,
    SettingsKey::SupplierPostal2,
    SettingsKey::SupplierPostalSuburb,
    SettingsKey::SupplierPostalState,
    SettingsKey::SupplierPostalPostcode,
    SettingsKey::SupplierPostalCountry,
    SettingsKey::SupplierContact,
    SettingsKey::SupplierPhone,
    SettingsKey::SupplierFax,
    SettingsKey::SupplierEmail,
    SettingsKey::SupplierGatewayId,
};
