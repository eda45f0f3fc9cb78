/*
 * Tests SettingsStore against an INI file in a temporary folder. It covers defaults for a new
 * user, values kept across instances, the exact section and name each key uses in the file, the
 * recent files list, the fallback data folder, and file modes. Every store comes from open(),
 * which points it at settings.ini and at a Documents folder inside the temporary folder. Tests end
 * a store's scope, or call sync, before another store or a plain QSettings reads the same file.
 */
#include "core/settings/settingsstore.h"

#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    // A fresh store over the same two paths on each call, so a second call stands for the program
    // starting again.
    std::unique_ptr<SettingsStore> open() const
    {
        return std::make_unique<SettingsStore>(m_dir.filePath(u"settings.ini"_s),
                                               m_dir.filePath(u"Documents"_s));
    }
    QTemporaryDir m_dir;
};

} // namespace

// What a new user has, and what a value set once is after the program starts again.
TEST_F(SettingsStoreTest, DefaultsAndValuesKeptBetweenRuns)
{
    // The default data folder a new user gets is "Parvane" inside the documents folder given to
    // open().
    const QString dataFolder = m_dir.filePath(u"Documents/Parvane"_s);
    // clang-format off
    const struct { SettingsKey key; QString fresh; QString set; } keys[] = {
        {SettingsKey::PathSavedReports,  dataFolder, u"/reports"_s},
        {SettingsKey::PathPayerListFile, dataFolder, u"/shared/payers"_s},
        {SettingsKey::Set1,              u"0"_s,     u"1"_s},
        {SettingsKey::SupplierName,      QString(),  u"Orrindale Payroll & Co"_s},
    };
    // clang-format on
    {
        // Scoped so this store is gone before `again` opens the same file.
        const auto store = open();
        for (const auto& key : keys) {
            // Streaming the key's enum value labels any failure with the key it concerns.
            EXPECT_EQ(store->value(key.key), key.fresh) << int(key.key);
            store->setValue(key.key, key.set);
        }
    }
    const auto again = open();
    for (const auto& key : keys)
        EXPECT_EQ(again->value(key.key), key.set) << int(key.key);
}

// The settings file of earlier releases is read as it is: every key keeps its section and its
// name, spaces and all, and a new user gets each key's own default.
TEST_F(SettingsStoreTest, EveryKeyIsStoredUnderItsOwnNameWithItsOwnDefault)
{
    const QString folder = m_dir.filePath(u"Documents/Parvane"_s);
    // The static_assert after the table ties its length to one more than
    // SpreadsheetColumnMatches's value, so a key added to SettingsKey without a row here stops the
    // build.
    struct Case {
        SettingsKey key;
        const char16_t* stored; // "section/name" in the settings file
        QString fresh;
    };
    // clang-format off
    const Case cases[] = {
        {SettingsKey::PathSavedReports,         u"User Preferences/Path Saved Reports",         folder},
        {SettingsKey::PathSavedN01Files,        u"User Preferences/Path Saved N01 Files",       folder},
        {SettingsKey::PathPayerListFile,        u"User Preferences/Path PayerList File",        folder},
        {SettingsKey::PathPayeePdfFiles,        u"User Preferences/Path Payee PDF Files",       folder},
        {SettingsKey::Set,                      u"User Preferences/Set",                        u"0"_s},
        {SettingsKey::Set1,                     u"User Preferences/Set1",                       u"0"_s},
        {SettingsKey::CheckUpdates,             u"User Preferences/Check Updates",              u"2"_s},
        {SettingsKey::SupplierName,             u"User Preferences/Supplier Name",              {}},
        {SettingsKey::SupplierAbn,              u"User Preferences/Supplier ABN",               {}},
        {SettingsKey::SupplierStreet1,          u"User Preferences/Supplier SLine 1",           {}},
        {SettingsKey::SupplierStreet2,          u"User Preferences/Supplier SLine 2",           {}},
        {SettingsKey::SupplierSuburb,           u"User Preferences/Supplier SSuburb",           {}},
        {SettingsKey::SupplierState,            u"User Preferences/Supplier SState",            {}},
        {SettingsKey::SupplierPostcode,         u"User Preferences/Supplier SPCode",            {}},
        {SettingsKey::SupplierCountry,          u"User Preferences/Supplier SCountry",          {}},
        {SettingsKey::SupplierPostal1,          u"User Preferences/Supplier PLine 1",           {}},
        {SettingsKey::SupplierPostal2,          u"User Preferences/Supplier PLine 2",           {}},
        {SettingsKey::SupplierPostalSuburb,     u"User Preferences/Supplier PSuburb",           {}},
        {SettingsKey::SupplierPostalState,      u"User Preferences/Supplier PState",            {}},
        {SettingsKey::SupplierPostalPostcode,   u"User Preferences/Supplier PPCode",            {}},
        {SettingsKey::SupplierPostalCountry,    u"User Preferences/Supplier PCountry",          {}},
        {SettingsKey::SupplierContact,          u"User Preferences/Supplier Contact",           {}},
        {SettingsKey::SupplierPhone,            u"User Preferences/Supplier Phone",             {}},
        {SettingsKey::SupplierFax,              u"User Preferences/Supplier Fax",               {}},
        {SettingsKey::SupplierEmail,            u"User Preferences/Supplier Email",             {}},
        {SettingsKey::SupplierGatewayId,        u"User Preferences/Supplier Gateway ID",        {}},
        {SettingsKey::ShowTfnsInLists,          u"User Preferences/Show TFNs In Lists",         u"1"_s},
        {SettingsKey::SpreadsheetColumnMatches, u"User Preferences/Spreadsheet Column Matches", {}},
    };
    // clang-format on
    static_assert(sizeof(cases) / sizeof(Case) == int(SettingsKey::SpreadsheetColumnMatches) + 1);
    {
        const auto store = open();
        for (const Case& c : cases) {
            EXPECT_EQ(store->value(c.key), c.fresh) << int(c.key);
            // Each key's value names its own stored path, so a key written under the wrong name is
            // caught when the file is read back.
            store->setValue(c.key, u"value of "_s + QString::fromUtf16(c.stored));
        }
    }
    // Read back by another program that knows only the file.
    const QSettings file(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
    // Counting every key in the file shows the store wrote nothing beyond these keys.
    EXPECT_EQ(file.allKeys().size(), qsizetype(sizeof(cases) / sizeof(Case)));
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        EXPECT_EQ(file.value(stored).toString(), u"value of "_s + stored);
    }
}

// The recent files as another release may have left them: gaps are skipped, a fifth entry is
// never read, and a list written again has no leftovers.
TEST_F(SettingsStoreTest, RecentFilesWrittenElsewhereAreReadInOrderSkippingGaps)
{
    {
        // Written with plain QSettings, as another release would leave it: File1 is empty, File3
        // is absent and File5 lies past the four that are read.
        QSettings file(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
        // clang-format off
        const std::pair<const char16_t*, const char16_t*> entries[] = {
            {u"Recent File List/File1", u""},
            {u"Recent File List/File2", u"/reports/b.tfnr"},
            {u"Recent File List/File4", u"/reports/d.tfnr"},
            {u"Recent File List/File5", u"/reports/e.tfnr"},
            {u"ListCtrls/PayeeList",    u"7,41,42,43,44,45,46,47"},
        };
        // clang-format on
        for (const auto& [name, value] : entries)
            file.setValue(QString::fromUtf16(name), QString::fromUtf16(value));
    }
    const auto store = open();
    // The empty File1 and the absent File3 are skipped, File5 is not read, and the rest keep their
    // numbered order.
    EXPECT_EQ(store->recentFiles(), (QStringList{u"/reports/b.tfnr"_s, u"/reports/d.tfnr"_s}));
    // rawValue reads any section and name as text; a name that is not there gives a null QString.
    EXPECT_EQ(store->rawValue(u"ListCtrls"_s, u"PayeeList"_s), u"7,41,42,43,44,45,46,47"_s);
    EXPECT_EQ(store->rawValue(u"ListCtrls"_s, u"NoSuchList"_s), QString());

    store->setRecentFiles({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    // Of five given, the first four are kept, in the order given.
    EXPECT_EQ(store->recentFiles(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    store->setRecentFiles({u"only"_s});
    // Flushes to the file so QSettings sees it. File2 is gone, so a shorter list leaves no entries
    // from the longer one.
    store->sync();
    const QSettings file(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(file.value(u"Recent File List/File1"_s).toString(), u"only"_s);
    EXPECT_FALSE(file.contains(u"Recent File List/File2"_s));
}

// A documents folder in which the program's folder cannot be made: the folders default to the
// documents folder itself.
TEST_F(SettingsStoreTest, WithoutRoomForItsOwnFolderTheDocumentsFolderServes)
{
    const QString documents = m_dir.filePath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(documents));
    // A plain file where the program's folder would be created makes creating the folder fail,
    // which forces the fallback.
    QFile blocker(documents + u"/Parvane"_s); // a file where the folder would go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto store = open();
    // The fallback is the documents folder's absolute path, and folder settings default to it.
    EXPECT_EQ(store->defaultDataFolder(), QDir(documents).absolutePath());
    EXPECT_EQ(store->value(SettingsKey::PathSavedReports), QDir(documents).absolutePath());
}

TEST_F(SettingsStoreTest, RecentFilesAreTheLastFourNewestFirstWithoutRepeats)
{
    const auto store = open();
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"c"})
        store->addRecentFile(QString::fromUtf16(name));
    // Newest first, at most four: a to e gives e, d, c, b with a dropped. Adding c again moves it
    // to the front instead of repeating it, giving c, e, d, b.
    EXPECT_EQ(store->recentFiles(), (QStringList{u"c"_s, u"e"_s, u"d"_s, u"b"_s}));
    store->removeRecentFile(u"e"_s);
    // Removing one entry keeps the others in their order.
    EXPECT_EQ(store->recentFiles(), (QStringList{u"c"_s, u"d"_s, u"b"_s}));
}

// The settings file and the default folder for reports are the user's own.
TEST_F(SettingsStoreTest, SettingsFileAndDataFolderAreOwnerOnly)
{
    // File modes cannot be checked on Windows, so the test is skipped there.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    {
        const auto store = open();
        store->setValue(SettingsKey::SupplierName, u"Orrindale"_s);
    }
    // The settings file is expected to be owner-only, and the default data folder to have mode
    // 0700.
    EXPECT_EQ(fileMode(m_dir.filePath(u"settings.ini"_s)), OwnerOnly);
    EXPECT_EQ(fileMode(m_dir.filePath(u"Documents/Parvane"_s)), 0700);
}
