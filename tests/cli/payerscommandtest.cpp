/*
 * Runs the built parvane-cli "payers" command as a child process against payer list files the
 * tests write, and checks its exit code, standard output and standard error. The fixture gives
 * every run a temporary home, with HOME and the XDG config and documents folders pointed into it.
 * A run without --folder therefore reads the folder preference from a settings file the test wrote
 * there. Each test writes a list with PayerListFile::write, runs one action (list, export or
 * import) and, where the live file should change, reads it back with PayerListFile::readInto. Exit
 * codes seen here: 0 success, 1 refused by the write probe, 2 usage error, 3 file error.
 */
#include "core/payers/payerlistfile.h"
#include "core/payers/payertestdata.h"
#include "core/settings/settingsstore.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

using PayerTestData::listOf;

namespace {

// Reason passed to PARVANE_SKIP_ON_WINDOWS by the tests that set the folder preference through a
// settings file.
constexpr const char* SettingsInTheRegistry =
    "the settings are in the registry on Windows, and scripts/test-windows checks that the "
    "command reads them there";

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs parvane-cli with a home of its own, so that the user's settings are never touched.
class PayersCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        QDir(m_home.path()).mkpath(u"payers"_s);
        // Creates the folder that holds the settings file userSettings opens, so the store can be
        // written before the first run.
        QDir(m_home.path()).mkpath(u"config/Orrindale"_s);
    }

    CliRun run(const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These overrides keep the child process away from the real user's files; the path
        // userSettings opens lies under the config folder given here.
        env.insert(u"HOME"_s, m_home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        env.insert(u"XDG_DOCUMENTS_DIR"_s, m_home.filePath(u"Documents"_s));
        process.setProcessEnvironment(env);
        // Standard input is the null device, so a command that reads input gets end of input at
        // once instead of waiting on the test's terminal.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(PARVANE_CLI_PATH), QStringList{u"payers"_s} + args);
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value; on a timeout the test fails but still gets whatever the process wrote.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The settings file the command reads when no --folder is given. (On Windows they are in the
    // registry: scripts/test-windows checks that the command reads its folder from there.)
    std::unique_ptr<SettingsStore> userSettings()
    {
        return std::make_unique<SettingsStore>(m_home.filePath(u"config/Orrindale/Parvane.conf"_s),
                                               m_home.filePath(u"Documents"_s));
    }

    // The folder a test passes with --folder or stores as the preference; SetUp created it.
    QString folder() const { return m_home.filePath(u"payers"_s); }
    QString livePath() const { return PayerListFile::livePath(folder()); }
    QString path(const QString& name) const { return m_home.filePath(name); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array, so a comparison with it fails instead
        // of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
};

} // namespace

TEST_F(PayersCommandTest, ListPrintsEveryPayerInKeyOrder)
{
    // The keys go in out of order (53… before 51…), so the expected output shows the command
    // sorting by key. The Ref, trading name and ABN columns come from listOf, as the expected rows
    // show: key 51824753556001 gives ABN 51 824 753 556, its first eleven digits grouped 2, 3, 3
    // and 3.
    writeFile(livePath(), PayerListFile::write(listOf({{u"53004085616001"_s, u"Zed Pty Ltd"_s},
                                                       {u"51824753556001"_s, u"Acme"_s}})));
    const CliRun result = run({u"list"_s, u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out,
              u"Key\tRef\tLegal Name\tTrading Name\tABN\n"
              u"51824753556001\tR-Acm\tAcme\tAcme Trading\t51 824 753 556\n"
              u"53004085616001\tR-Zed\tZed Pty Ltd\tZed Pty Ltd Trading\t53 004 085 616\n"_s);
}

TEST_F(PayersCommandTest, ListUsesThePayerListFolderPreference)
{
    PARVANE_SKIP_ON_WINDOWS(SettingsInTheRegistry);
    // The run below has no --folder, so the command can find the list only through this
    // preference.
    userSettings()->setValue(SettingsKey::PathPayerListFile, folder());
    writeFile(livePath(), PayerListFile::write(listOf({{u"51824753556001"_s, u"Acme"_s}})));
    const CliRun result = run({u"list"_s});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"51824753556001\tR-Acm\tAcme"_s));
}

TEST_F(PayersCommandTest, ListOfABrokenFileShowsWhatWasReadAndFails)
{
    const QByteArray bytes = PayerListFile::write(
        listOf({{u"51824753556001"_s, u"Acme"_s}, {u"53004085616001"_s, u"Zed"_s}}));
    // Dropping the last four bytes breaks the file partway through. The command still prints what
    // it read before the break (Acme) but not Zed, and exits 3 with the error first on standard
    // error.
    writeFile(livePath(), bytes.left(bytes.size() - 4));
    const CliRun result = run({u"list"_s, u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.startsWith(u"Unable to load Payer data from file\n"_s));
    EXPECT_TRUE(result.out.contains(u"Acme"_s));
    EXPECT_FALSE(result.out.contains(u"Zed"_s));
}

TEST_F(PayersCommandTest, ExportWritesTheSameBytesAsTheLiveFile)
{
    writeFile(livePath(), PayerListFile::write(listOf({{u"51824753556001"_s, u"Acme"_s}})));
    const CliRun result = run({u"export"_s, path(u"out.mpl"_s), u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, u"Export complete.\n"_s);
    // The exported file must match the live file byte for byte.
    EXPECT_EQ(readFile(path(u"out.mpl"_s)), readFile(livePath()));
}

TEST_F(PayersCommandTest, ExportIntoAMissingFolderIsRefused)
{
    // The folder "none" does not exist, so the export has nowhere to write and exits 3 with the
    // message below.
    const CliRun result = run({u"export"_s, path(u"none/out.mpl"_s), u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(u"Sorry3 - you do not seem to have write access to this \n"
                                    u"folder, please try a different location.\n"_s));
}

TEST_F(PayersCommandTest, ImportKeepsDuplicatesUnlessToldToReplace)
{
    writeFile(livePath(), PayerListFile::write(listOf({{u"51824753556001"_s, u"Old"_s}})));
    writeFile(path(u"in.mpl"_s), PayerListFile::write(listOf({{u"51824753556001"_s, u"New"_s},
                                                              {u"53004085616001"_s, u"Zed"_s}})));

    // First pass, without --replace-duplicates: key 51824753556001 is in both lists, so the listed
    // Old entry stays and the other key is added. That gives 1 added, 0 replaced, 1 kept and a
    // live list of two.
    CliRun result = run({u"import"_s, path(u"in.mpl"_s), u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"51824753556001 New: kept the listed payer\n"_s));
    EXPECT_TRUE(result.out.contains(u"1 added, 0 replaced, 1 kept"_s));
    PayerList live;
    ASSERT_TRUE(PayerListFile::readInto(readFile(livePath()), live).ok());
    EXPECT_EQ(live.find(u"51824753556001"_s)->GetLegalName(), u"Old"_s);
    EXPECT_EQ(live.size(), 2);

    // Second pass, with yes: both keys are now in the live list, so both are replaced (0 added, 2
    // replaced) and the legal name becomes New.
    result = run({u"import"_s, path(u"in.mpl"_s), u"--replace-duplicates"_s, u"yes"_s,
                  u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"0 added, 2 replaced, 0 kept"_s));
    ASSERT_TRUE(PayerListFile::readInto(readFile(livePath()), live).ok());
    EXPECT_EQ(live.find(u"51824753556001"_s)->GetLegalName(), u"New"_s);
}

TEST_F(PayersCommandTest, ImportIntoThePreferredFolderRecordsThatTheFileExists)
{
    PARVANE_SKIP_ON_WINDOWS(SettingsInTheRegistry);
    // Imports into the preferred folder with no live file there yet; afterwards the live file
    // exists and the Set1 setting reads "1".
    userSettings()->setValue(SettingsKey::PathPayerListFile, folder());
    writeFile(path(u"in.mpl"_s), PayerListFile::write(listOf({{u"51824753556001"_s, u"New"_s}})));
    const CliRun result = run({u"import"_s, path(u"in.mpl"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(livePath()));
    EXPECT_EQ(userSettings()->value(SettingsKey::Set1), u"1"_s);
}

TEST_F(PayersCommandTest, BrokenImportLeavesTheLiveFileAlone)
{
    writeFile(livePath(), PayerListFile::write(listOf({{u"51824753556001"_s, u"Old"_s}})));
    const QByteArray before = readFile(livePath());
    const QByteArray bytes = PayerListFile::write(listOf({{u"53004085616001"_s, u"Zed"_s}}));
    // One byte short is enough to make the import fail, and the live file's bytes must be the same
    // as before the run.
    writeFile(path(u"in.mpl"_s), bytes.left(bytes.size() - 1));
    const CliRun result = run({u"import"_s, path(u"in.mpl"_s), u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.startsWith(u"Unable to load Payer data from file\n"_s));
    EXPECT_EQ(readFile(livePath()), before);
}

TEST_F(PayersCommandTest, ImportOfAMissingFileGivesRef1016b)
{
    const CliRun result = run({u"import"_s, path(u"absent.mpl"_s), u"--folder"_s, folder()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(u"An error has occurred while trying to load \nPayer List "
                                    u"data from file - Ref #1016b.\n"_s));
}

TEST_F(PayersCommandTest, ImportIntoAMissingFolderIsRefusedByTheWriteProbe)
{
    writeFile(path(u"in.mpl"_s), PayerListFile::write(listOf({{u"51824753556001"_s, u"New"_s}})));
    // The folder "gone" is never created. This failure is exit 1 with a write-access message,
    // unlike the missing export folder, which gives exit 3.
    const CliRun result = run({u"import"_s, path(u"in.mpl"_s), u"--folder"_s, path(u"gone"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(u"You do not currently have WRITE access"_s));
}

TEST_F(PayersCommandTest, UsageErrorsExitWith2)
{
    // Each case is a usage error: no action, an unknown action, export with no file, a
    // --replace-duplicates value the command does not accept, an option that list does not take,
    // and --folder with no value.
    for (const QStringList& args :
         {QStringList{}, QStringList{u"remove"_s}, QStringList{u"export"_s},
          QStringList{u"import"_s, u"x.mpl"_s, u"--replace-duplicates"_s, u"maybe"_s},
          QStringList{u"list"_s, u"--replace-duplicates"_s, u"yes"_s},
          QStringList{u"list"_s, u"--folder"_s}}) {
        const CliRun result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(u"Usage: parvane-cli payers"_s));
    }
    // --help also prints usage, but it exits 0.
    EXPECT_EQ(run({u"--help"_s}).exitCode, 0);
}
