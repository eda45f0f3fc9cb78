/*
 * Tests LivePayerList, which holds the payer list in memory and in LiveTFNPayerList.mpl inside a
 * folder taken either from settings or from the constructor. Each test gets a fresh temporary
 * folder with a payers subfolder, a SettingsStore pointing at that subfolder, and a FixedClock, so
 * file names built from the time are predictable. Loading must keep the records read before any
 * break in a file and must fail on unreadable files. A change runs against the file as it is on
 * disk now, under a lock shared with other copies of the program. Before writing, a change sets
 * aside a damaged file and writes nothing if the callback reports no change. Export, import with
 * one question per duplicate, and the write probe are covered at the end.
 */
#include "core/payers/livepayerlist.h"

#include "core/clock.h"
#include "core/io/filelock.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payermessages.h"
#include "core/settings/settingsstore.h"
#include "payertestdata.h"
#include "support/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

using PayerTestData::listOf;

namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty expectation.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// An ASSERT inside a void helper returns only from the helper; the failure is recorded, but the
// calling test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes the list as one change, as the dialogs do.
bool store(LivePayerList& live, const PayerList& list)
{
    // The callback replaces the whole list and returns true, so a file write is always attempted.
    // The result reports only whether that write succeeded.
    return live
        .change([&](PayerList& changed) {
            changed = list;
            return true;
        })
        .ok();
}

class LivePayerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The live folder must exist before anything is written. Tests that need a missing folder
        // pass a different path instead.
        QDir(m_dir.path()).mkpath(u"payers"_s);
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.ini"_s),
                                                     m_dir.filePath(u"Documents"_s));
        m_settings->setValue(SettingsKey::PathPayerListFile, folder());
    }

    QString folder() const { return m_dir.filePath(u"payers"_s); }
    QString livePath() const { return folder() + u"/LiveTFNPayerList.mpl"_s; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    // Every name derived from the time uses this fixed moment, which lets the damaged-copy test
    // expect one exact file name.
    FixedClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

} // namespace

TEST_F(LivePayerListTest, LivePathIsTheFolderAndTheFixedFileName)
{
    LivePayerList live(*m_settings, m_clock);
    // The path is rebuilt from the setting on each call, so changing the setting after
    // construction moves the live file.
    EXPECT_EQ(live.filePath(), livePath());
    m_settings->setValue(SettingsKey::PathPayerListFile, path(u"elsewhere"_s));
    EXPECT_EQ(live.filePath(), path(u"elsewhere/LiveTFNPayerList.mpl"_s));
}

TEST_F(LivePayerListTest, MissingFileLoadsSilentlyAndKeepsTheList)
{
    LivePayerList live(*m_settings, m_clock);
    // carryOver fills the list in memory only. A missing file is not an error, and load leaves
    // that list as it was.
    live.carryOver(listOf({{u"K1"_s, u"Kept"_s}}));
    EXPECT_TRUE(live.load().ok());
    EXPECT_EQ(live.list().size(), 1);
}

TEST_F(LivePayerListTest, LoadReplacesTheListWithTheFile)
{
    writeFile(livePath(), PayerListFile::write(listOf({{u"K2"_s, u"From file"_s}})));
    LivePayerList live(*m_settings, m_clock);
    // This list is discarded: a file that loads replaces the in-memory list entirely.
    live.carryOver(listOf({{u"K1"_s, u"Dropped"_s}}));
    ASSERT_TRUE(live.load().ok());
    EXPECT_TRUE(live.list() == listOf({{u"K2"_s, u"From file"_s}}));
}

TEST_F(LivePayerListTest, TruncatedFileReportsAndKeepsCompleteRecords)
{
    const QByteArray bytes =
        PayerListFile::write(listOf({{u"K1"_s, u"One"_s}, {u"K2"_s, u"Two"_s}}));
    // Cutting off the last byte breaks the second record, so K1 loads and K2 is lost.
    writeFile(livePath(), bytes.left(bytes.size() - 1));
    LivePayerList live(*m_settings, m_clock);
    // Both callers get the same message and keep K1. Running the loop twice on one object also
    // shows that a repeated load behaves the same.
    for (const auto caller :
         {PayerListLoadCaller::PayerListDialog, PayerListLoadCaller::ReportOpen}) {
        const Status loaded = live.load(caller);
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.message(), u"Unable to load Payer data from file"_s);
        // The detail names the file with the platform's own separators.
        EXPECT_TRUE(loaded.failure().detail.contains(QDir::toNativeSeparators(livePath())));
        EXPECT_TRUE(live.list() == listOf({{u"K1"_s, u"One"_s}}));
    }
}

TEST_F(LivePayerListTest, ChangingADamagedFileKeepsItAsideAndSaysWhere)
{
    const QByteArray bytes =
        PayerListFile::write(listOf({{u"K1"_s, u"One"_s}, {u"K2"_s, u"Two"_s}}));
    const QByteArray damaged = bytes.left(bytes.size() - 1);
    writeFile(livePath(), damaged);
    LivePayerList live(*m_settings, m_clock);

    // The change is made after the damaged file has been copied aside. On success, the result
    // holds the path of that copy.
    const Result<QString> changed = live.change([](PayerList& list) {
        list.insertOrReplace(u"K3"_s, *listOf({{u"K3"_s, u"Three"_s}}).find(u"K3"_s));
        return true;
    });
    ASSERT_TRUE(changed.ok()) << changed.failure().detail.toStdString();
    // Named after the time the clock gives.
    const QStringList kept =
        QDir(folder()).entryList({u"LiveTFNPayerList-damaged-*.mpl"_s}, QDir::Files);
    // The copy's name is the live name plus "-damaged-" and the clock's time written as year,
    // month, day, then hour, minute, second.
    ASSERT_EQ(kept, QStringList{u"LiveTFNPayerList-damaged-20240305-140709.mpl"_s});
    EXPECT_EQ(*changed, QDir(folder()).filePath(kept.first()));
    EXPECT_EQ(readFile(*changed), damaged);
    EXPECT_TRUE(live.load().ok());
    // The two records are K1, which survived the break, and the newly added K3.
    EXPECT_EQ(live.list().size(), 2);

    // Once saved whole, the next change has nothing more to keep.
    ASSERT_TRUE(store(live, live.list()));
    EXPECT_EQ(QDir(folder()).entryList({u"*-damaged-*"_s}, QDir::Files).size(), 1);
}

// When the damaged file cannot be kept aside (the disk is full), nothing is changed: the only
// copy of the payers past the break stays where it was.
TEST_F(LivePayerListTest, ADamagedFileThatCannotBeKeptStaysInPlace)
{
    // Skipped on Windows, where the test platform cannot limit file sizes.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    const QByteArray bytes = PayerListFile::write(listOf({{u"K1"_s, QString(400, u'x')}}));
    const QByteArray damaged = bytes.left(bytes.size() - 1);
    writeFile(livePath(), damaged);
    LivePayerList live(*m_settings, m_clock);
    // Assigned inside the block below, so it starts as an empty success.
    Result<QString> changed = QString();
    {
        // The limit is half the damaged file's size, so the copy cannot be written. The limit is
        // lifted when the block ends, before the checks read files.
        const FileSizeLimit full(damaged.size() / 2);
        changed = live.change([](PayerList& list) {
            list.insertOrReplace(u"K3"_s, *listOf({{u"K3"_s, u"Three"_s}}).find(u"K3"_s));
            return true;
        });
    }
    ASSERT_FALSE(changed.ok());
    EXPECT_EQ(changed.failure().kind, FailureKind::DiskFull);
    EXPECT_EQ(readFile(livePath()), damaged);
    // Hidden files are listed too, to show that neither a partial copy nor a temporary file is
    // left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"LiveTFNPayerList.mpl"_s});
}

// A file that is there but cannot be read holds payers the list never saw: it is a load failure
// with the system's reason, never an empty list, and no change is written over it.
TEST_F(LivePayerListTest, UnreadableLiveFileFailsToLoadAndRefusesChanges)
{
    // clang-format off
    const struct {
        const char* kind;
        std::function<bool(const QString&)> make;
        const char16_t* reason;
    } unreadable[] = {
        {"folder", [](const QString& live) { return QDir().mkdir(live); }, u"it is a folder, not a file"},
        // Root may read anything: scripts/test-permissions-as-user runs this as another user.
        {"no permission", [](const QString& live) {
             // Four zero bytes are written, the same content as an empty list, then only write
             // permission is left. Without file modes, or as superuser, setup reports false and
             // the case is skipped.
             QFile file(live);
             return TestPlatform::HasFileModes && !TestPlatform::isSuperuser() &&
                    file.open(QIODevice::WriteOnly) &&
                    file.write(QByteArray(4, '\0')) == 4 &&
                    file.setPermissions(QFileDevice::WriteOwner);
         }, u"Permission denied"},
        {"device", [](const QString& live) {
             // A link to /dev/zero makes the live path a device that never ends, and it is only
             // built off Windows.
             return !TestPlatform::IsWindows && QFile::link(u"/dev/zero"_s, live);
         }, u"it is not a regular file"},
    };
    // clang-format on
    for (const auto& file : unreadable) {
        QTemporaryDir dir;
        // Each case uses its own folder and no settings, so the folder, file and link do not
        // collide between cases.
        LivePayerList live(dir.path(), nullptr, m_clock);
        // A case whose setup fails, for example on a platform without that kind of file, is
        // skipped rather than failed.
        if (!file.make(live.filePath()))
            continue;
        const Status loaded = live.load();
        ASSERT_FALSE(loaded.ok()) << file.kind;
        EXPECT_EQ(loaded.message(),
                  u"cannot read the payer list: "_s + QString::fromUtf16(file.reason));
        // The failure must not count as damage, or a change would set the file aside as damaged
        // and then write over it.
        EXPECT_NE(loaded.failure().kind, FailureKind::Damaged);
        EXPECT_FALSE(store(live, listOf({{u"K1"_s, u"One"_s}}))) << file.kind;
        EXPECT_TRUE(QDir(dir.path()).entryList({u"*-damaged-*"_s}, QDir::AllEntries).isEmpty());
    }
}

TEST_F(LivePayerListTest, ChangeWritesTheListAndRecordsThatAFileExists)
{
    LivePayerList live(*m_settings, m_clock);
    // The Set1 setting starts at "0" and turns to "1" only after a successful write of the live
    // file.
    ASSERT_EQ(m_settings->value(SettingsKey::Set1), u"0"_s);
    ASSERT_TRUE(store(live, listOf({{u"K2"_s, u"Two"_s}, {u"K1"_s, u"One"_s}})));
    EXPECT_EQ(readFile(livePath()), PayerListFile::write(live.list()));
    EXPECT_EQ(m_settings->value(SettingsKey::Set1), u"1"_s);
}

TEST_F(LivePayerListTest, EmptyListSavesAsFourZeroBytes)
{
    LivePayerList live(folder(), nullptr, m_clock);
    ASSERT_TRUE(store(live, PayerList()));
    // This object has no settings, so nothing can set the flag.
    EXPECT_EQ(readFile(livePath()), QByteArray(4, '\0'));
    EXPECT_EQ(m_settings->value(SettingsKey::Set1), u"0"_s); // no settings given
}

TEST_F(LivePayerListTest, AChangeThatChangesNothingWritesNothing)
{
    LivePayerList live(folder(), nullptr, m_clock);
    // When the callback returns false, the change succeeds without writing, and no file is
    // created.
    const Result<QString> changed = live.change([](PayerList&) { return false; });
    EXPECT_TRUE(changed.ok());
    EXPECT_FALSE(QFile::exists(livePath()));
}

TEST_F(LivePayerListTest, FailedSaveIsReportedAndLeavesTheFlag)
{
    // A missing folder makes the write fail. The result carries SaveFailed and the Set1 flag stays
    // "0".
    LivePayerList live(path(u"missing/folder"_s), m_settings.get(), m_clock);
    const Result<QString> changed = live.change([](PayerList& list) {
        list = listOf({{u"K1"_s, u"One"_s}});
        return true;
    });
    ASSERT_FALSE(changed.ok());
    EXPECT_EQ(changed.message(), PayerMessages::SaveFailed);
    EXPECT_EQ(m_settings->value(SettingsKey::Set1), u"0"_s);
}

// Another copy of the program holds the list: a change waits, then gives up naming it.
TEST_F(LivePayerListTest, AChangeWhileAnotherCopyHoldsTheListIsRefusedNamingIt)
{
    LivePayerList live(*m_settings, m_clock);
    ASSERT_TRUE(store(live, listOf({{u"K1"_s, u"One"_s}})));
    // The lock is taken on the live path itself, as another copy of the program would take it.
    FileLock other(livePath(), FileLock::Staleness::Brief);
    ASSERT_TRUE(other.acquire({}, {}).ok());
    // A short wait keeps the test fast. The change retries for this long before giving up.
    live.setLockWait(std::chrono::milliseconds(50));
    const Result<QString> changed = live.change([](PayerList& list) {
        list.remove(u"K1"_s);
        return true;
    });
    ASSERT_FALSE(changed.ok());
    EXPECT_EQ(changed.failure().kind, FailureKind::InUse);
    EXPECT_TRUE(changed.message().startsWith(
        u"The payer list is being changed by another copy of Parvane: "_s));
    // The holder here is this same process, so its pid appears in the message.
    EXPECT_TRUE(changed.message().contains(QString::number(QCoreApplication::applicationPid())));
    other.release();
    // Once the other lock is released, the next change goes through.
    EXPECT_TRUE(store(live, PayerList()));
}

// Every change is made to the file as it is now, not as this copy read it before.
TEST_F(LivePayerListTest, AChangeIsMadeToTheListAsItIsOnDiskNow)
{
    LivePayerList mine(*m_settings, m_clock);
    ASSERT_TRUE(store(mine, listOf({{u"K1"_s, u"One"_s}})));
    // A second object on the same folder, without settings, writes K2 after mine last wrote.
    LivePayerList theirs(folder(), nullptr, m_clock);
    ASSERT_TRUE(store(theirs, listOf({{u"K1"_s, u"One"_s}, {u"K2"_s, u"Two"_s}})));
    ASSERT_TRUE(mine.change([](PayerList& list) {
        list.insertOrReplace(u"K3"_s, *listOf({{u"K3"_s, u"Three"_s}}).find(u"K3"_s));
        return true;
    }));
    ASSERT_TRUE(mine.load().ok());
    // Mine held only K1 in memory. Three records prove its change started from the file on disk
    // (K1, K2) and then added K3.
    EXPECT_EQ(mine.list().size(), 3);
}

TEST_F(LivePayerListTest, ExportedAndLiveFilesAreByteForByteIdentical)
{
    LivePayerList live(*m_settings, m_clock);
    ASSERT_TRUE(store(live, listOf({{u"K2"_s, u"Two"_s}, {u"K1"_s, u"One"_s}})));
    // On success, the result carries the message to show the user.
    const auto exported = live.exportTo(path(u"PayerListExport.mpl"_s));
    ASSERT_TRUE(exported.ok());
    EXPECT_EQ(*exported, u"Export complete."_s);
    EXPECT_EQ(readFile(path(u"PayerListExport.mpl"_s)), readFile(livePath()));
}

TEST_F(LivePayerListTest, ExportIntoAMissingFolderIsSorry3AndWritesNothing)
{
    LivePayerList live(*m_settings, m_clock);
    const auto exported = live.exportTo(path(u"nowhere/PayerListExport.mpl"_s));
    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.message(), PayerMessages::ExportCannotOpen);
    EXPECT_FALSE(QFile::exists(path(u"nowhere/PayerListExport.mpl"_s)));
}

TEST_F(LivePayerListTest, ExportIntoAReadOnlyFolderIsSorry1)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    if (TestPlatform::isSuperuser())
        GTEST_SKIP() << "the superuser may write anywhere";
    const QString locked = path(u"locked"_s);
    QDir().mkpath(locked);
    // With only read and search permission on the folder, creating the export file inside it is
    // refused.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    LivePayerList live(*m_settings, m_clock);
    const auto exported = live.exportTo(locked + u"/PayerListExport.mpl"_s);
    // Permissions are restored before the assertions, so the temporary folder can still be removed
    // if an assertion stops the test.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.message(), PayerMessages::ExportAccessDenied);
}

TEST_F(LivePayerListTest, ImportAsksOncePerDuplicateAndCancelGoesOn)
{
    LivePayerList live(*m_settings, m_clock);
    ASSERT_TRUE(store(
        live,
        listOf({{u"K1"_s, u"Old one"_s}, {u"K3"_s, u"Old three"_s}, {u"K4"_s, u"Old four"_s}})));
    // The flag is reset to "0" so that the check at the end shows the import itself sets it again.
    m_settings->setValue(SettingsKey::Set1, u"0"_s);
    writeFile(path(u"import.mpl"_s), PayerListFile::write(listOf({{u"K1"_s, u"New one"_s},
                                                                  {u"K2"_s, u"New two"_s},
                                                                  {u"K3"_s, u"New three"_s},
                                                                  {u"K4"_s, u"New four"_s},
                                                                  {u"K5"_s, u"New five"_s}})));

    QStringList questions;
    // The callback is asked only for keys already in the list, in file order: K1, K3, K4. Its
    // third argument is the imported record, not the existing one.
    const auto ask = [&](const QString& question, const QString& key, const CPayers& imported) {
        questions.append(question);
        EXPECT_EQ(imported.GetLegalName().left(3), u"New"_s);
        if (key == u"K1"_s)
            return DuplicateAnswer::Cancel; // first duplicate: the import still goes on
        return key == u"K3"_s ? DuplicateAnswer::Yes : DuplicateAnswer::No;
    };
    const auto imported = live.importFrom(path(u"import.mpl"_s), ask);
    ASSERT_TRUE(imported.ok()) << imported.failure().detail.toStdString();
    // The counts follow the answers: K2 and K5 are new (added 2), Yes on K3 replaces it (replaced
    // 1), and Cancel on K1 and No on K4 keep the old records (kept 2).
    EXPECT_EQ(imported->added, 2);
    EXPECT_EQ(imported->replaced, 1);
    EXPECT_EQ(imported->kept, 2);

    // Each question starts with the key, a space and the imported legal name, then this fixed
    // text.
    const QString tail = u"\n\nThis Payer with this ABN/Branch combination already exists in the "
                         u"Payer List.\r\n\r\nDo you want to replace with the imported Payer."_s;
    EXPECT_EQ(questions, (QStringList{u"K1 New one"_s + tail, u"K3 New three"_s + tail,
                                      u"K4 New four"_s + tail}));
    EXPECT_TRUE(live.list() == listOf({{u"K1"_s, u"Old one"_s},
                                       {u"K2"_s, u"New two"_s},
                                       {u"K3"_s, u"New three"_s},
                                       {u"K4"_s, u"Old four"_s},
                                       {u"K5"_s, u"New five"_s}}));
    EXPECT_EQ(readFile(livePath()), PayerListFile::write(live.list()));
    EXPECT_EQ(m_settings->value(SettingsKey::Set1), u"1"_s);
}

TEST_F(LivePayerListTest, ImportWithoutAQuestionKeepsExistingPayers)
{
    LivePayerList live(*m_settings, m_clock);
    live.carryOver(listOf({{u"K1"_s, u"Old one"_s}}));
    writeFile(path(u"import.mpl"_s), PayerListFile::write(listOf({{u"K1"_s, u"New one"_s}})));
    // With no callback, every duplicate keeps the existing payer.
    const auto imported = live.importFrom(path(u"import.mpl"_s), nullptr);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(live.list().find(u"K1"_s)->GetLegalName(), u"Old one"_s);
}

TEST_F(LivePayerListTest, ImportOfAFileThatCannotBeOpenedChangesNothing)
{
    LivePayerList live(*m_settings, m_clock);
    live.carryOver(listOf({{u"K1"_s, u"One"_s}}));
    const auto imported = live.importFrom(path(u"absent.mpl"_s), nullptr);
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.message(), u"An error has occurred while trying to load \nPayer List "
                                  u"data from file - Ref #1016b."_s);
    EXPECT_EQ(live.list().size(), 1);
    // Nothing is written, so no live file appears.
    EXPECT_FALSE(QFile::exists(livePath()));
}

TEST_F(LivePayerListTest, BrokenImportKeepsRecordsBeforeTheBreakButDoesNotSave)
{
    LivePayerList live(*m_settings, m_clock);
    ASSERT_TRUE(store(live, listOf({{u"K1"_s, u"One"_s}})));
    const QByteArray liveBefore = readFile(livePath());
    const QByteArray bytes =
        PayerListFile::write(listOf({{u"K2"_s, u"Two"_s}, {u"K3"_s, u"Three"_s}}));
    // Removing five bytes breaks K3's record. K2, read before the break, is merged into memory,
    // but the live file is not rewritten.
    writeFile(path(u"import.mpl"_s), bytes.left(bytes.size() - 5));

    const auto imported = live.importFrom(path(u"import.mpl"_s), nullptr);
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.message(), PayerMessages::UnableToLoad);
    EXPECT_TRUE(live.list() == listOf({{u"K1"_s, u"One"_s}, {u"K2"_s, u"Two"_s}}));
    EXPECT_EQ(readFile(livePath()), liveBefore);
}

TEST_F(LivePayerListTest, ImportingTheLiveFileItselfAsksForEveryPayer)
{
    LivePayerList live(*m_settings, m_clock);
    ASSERT_TRUE(store(live, listOf({{u"K1"_s, u"One"_s}, {u"K2"_s, u"Two"_s}})));
    int asked = 0;
    // Every record in the live file is already in the list, so the callback is asked once per
    // payer and the size is unchanged.
    const auto imported = live.importFrom(livePath(), [&](const auto&, const auto&, const auto&) {
        ++asked;
        return DuplicateAnswer::Yes;
    });
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(live.list().size(), 2);
}

TEST_F(LivePayerListTest, WriteProbeLeavesAUsersOwnScratchFileAlone)
{
    // The probe must not reuse or remove a file the user already has in the folder.
    writeFile(folder() + u"/mytemp.foo"_s, "the user's own file");
    LivePayerList live(*m_settings, m_clock);
    EXPECT_TRUE(live.canWrite());
    EXPECT_TRUE(live.checkWriteAccess().ok());
    EXPECT_EQ(readFile(folder() + u"/mytemp.foo"_s), QByteArray("the user's own file"));
    // Only the user's file remains, so the probe removes whatever it created for the test.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{u"mytemp.foo"_s});
}

TEST_F(LivePayerListTest, WriteProbeOfAMissingFolderGivesTheWriteAccessMessage)
{
    // The folder was never created, so the probe cannot write there.
    LivePayerList live(path(u"gone"_s), nullptr, m_clock);
    EXPECT_FALSE(live.canWrite());
    const Status access = live.checkWriteAccess();
    ASSERT_FALSE(access.ok());
    EXPECT_TRUE(access.message().startsWith(
        u"You do not currently have WRITE access to this location, so Parvane cannot make any "
        u"changes to the Payer List.\n\r\n\rYou must have WRITE access"_s));
}
