/*
 * Maps each settings key to its section, stored name and default through one constant table
 * indexed by the key's numeric value. The store looks up a row each time it reads or writes a
 * keyed value.
 */
#include "core/settings/settingskeys.h"

#include <array>

namespace {

using enum SettingsKey;
constexpr auto Prefs = SettingsSections::UserPreferences;
constexpr auto Folder = SettingsDefault::DataFolder;
constexpr auto Text = SettingsDefault::Text;

// Rows must stay in the enum's declaration order: settingsKeyInfo does no search, so a row out of
// place gives every later key another key's name and default. A Folder row's empty default text is
// never read; the store uses its data folder instead.
constexpr std::array<SettingsKeyInfo, 27> Table = {{
    {PathSavedReports, Prefs, u"Path Saved Reports", Folder, u""},
    {PathSavedN01Files, Prefs, u"Path Saved N01 Files", Folder, u""},
    {PathPayerListFile, Prefs, u"Path PayerList File", Folder, u""},
    {PathPayeePdfFiles, Prefs, u"Path Payee PDF Files", Folder, u""},
    {Set, Prefs, u"Set", Text, u"0"},
    {Set1, Prefs, u"Set1", Text, u"0"},
    {CheckUpdates, Prefs, u"Check Updates", Text, u"2"},
    {SupplierName, Prefs, u"Supplier Name", Text, u""},
    {SupplierAbn, Prefs, u"Supplier ABN", Text, u""},
    {SupplierStreet1, Prefs, u"Supplier SLine 1", Text, u""},
    {SupplierStreet2, Prefs, u"Supplier SLine 2", Text, u""},
    {SupplierSuburb, Prefs, u"Supplier SSuburb", Text, u""},
    {SupplierState, Prefs, u"Supplier SState", Text, u""},
    {SupplierPostcode, Prefs, u"Supplier SPCode", Text, u""},
    {SupplierCountry, Prefs, u"Supplier SCountry", Text, u""},
    {SupplierPostal1, Prefs, u"Supplier PLine 1", Text, u""},
    {SupplierPostal2, Prefs, u"Supplier PLine 2", Text, u""},
    {SupplierPostalSuburb, Prefs, u"Supplier PSuburb", Text, u""},
    {SupplierPostalState, Prefs, u"Supplier PState", Text, u""},
    {SupplierPostalPostcode, Prefs, u"Supplier PPCode", Text, u""},
    {SupplierPostalCountry, Prefs, u"Supplier PCountry", Text, u""},
    {SupplierContact, Prefs, u"Supplier Contact", Text, u""},
    {SupplierPhone, Prefs, u"Supplier Phone", Text, u""},
    {SupplierFax, Prefs, u"Supplier Fax", Text, u""},
    {SupplierEmail, Prefs, u"Supplier Email", Text, u""},
    {SupplierGatewayId, Prefs, u"Supplier Gateway ID", Text, u""},
    {ShowTfnsInLists, Prefs, u"Show TFNs In Lists", Text, u"1"},
}};

} // namespace

const SettingsKeyInfo& settingsKeyInfo(SettingsKey key)
{
    return Table[std::size_t(key)];
}
