#include "core/settings/settingsstore.h"

#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SettingsStoreTest : public testing::Test {
protected:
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
        const auto store = open();
        for (const auto& key : keys) {
            EXPECT_EQ(store->value(key.key), key.fresh) << int(key.key);
            store->setValue(key.key, key.set);
        }
    }
    const auto again = open();
    for (const auto& key : keys)
        EXPECT_EQ(again->value(key.key), key.set) << int(key.key);
}

TEST_F(SettingsStoreTest, RecentFilesAreTheLastFourNewestFirstWithoutRepeats)
{
    const auto store = open();
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"c"})
        store->addRecentFile(QString::fromUtf16(name));
    EXPECT_EQ(store->recentFiles(), (QStringList{u"c"_s, u"e"_s, u"d"_s, u"b"_s}));
    store->removeRecentFile(u"e"_s);
    EXPECT_EQ(store->recentFiles(), (QStringList{u"c"_s, u"d"_s, u"b"_s}));
}

// The settings file and the default folder for reports are the user's own.
TEST_F(SettingsStoreTest, SettingsFileAndDataFolderAreOwnerOnly)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    {
        const auto store = open();
        store->setValue(SettingsKey::SupplierName, u"Orrindale"_s);
    }
    EXPECT_EQ(fileMode(m_dir.filePath(u"settings.ini"_s)), OwnerOnly);
    EXPECT_EQ(fileMode(m_dir.filePath(u"Documents/Parvane"_s)), 0700);
}
