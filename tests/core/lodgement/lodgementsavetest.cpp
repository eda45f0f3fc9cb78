/*
 * Tests the two whole-file saves against one set of cases. The first save writes the lodgement
 * file through an AtomicStream, and the second is LodgementSave::saveSummaryBytes. The cases are a
 * fresh write, replacing a longer file, a missing folder, a folder in the file's place, a folder
 * the system or its permissions refuse, and a write cut short by a file size limit. Each case runs
 * once per SaveKind, which carries the save function and the messages that kind must give. Two
 * plain tests then check the summary's bytes and when a summary may be saved at all.
 */
#include "core/lodgement/lodgementsave.h"

#include "core/io/atomicstream.h"
#include "core/lodgement/lodgementmessages.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// contents.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from put, so the calling test marks the failure but
// carries on to its own checks.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One kind of save, with the message it must give on success (saved), on a file that cannot be
// created (notCreated) and on a write that fails part way (writeFailed).
struct SaveKind {
    const char* name;
    Result<QString> (*save)(const QString& path, const QByteArray& bytes);
    QString saved;
    QString notCreated;
    QString writeFailed;
};

// Lets gtest print the kind by its name in failure output rather than as raw bytes.
void PrintTo(const SaveKind& c, std::ostream* os)
{
    *os << c.name;
}

// The lodgement file as Generate Files writes it: through a stream, told in its own words.
Result<QString> saveLodgementBytes(const QString& path, const QByteArray& bytes)
{
    // Commit runs only when the open succeeded, and its status then replaces the open's; told
    // turns whichever status is left into the lodgement file's wording.
    AtomicStream stream(path);
    Status written = stream.open();
    if (written) {
        stream.write(bytes);
        written = stream.commit();
    }
    return LodgementSave::told(stream, written, LodgementSave::LodgementFile);
}

// A successful Result holds the success message as its value and a failed one carries its message
// as failure text, so said gives one string to compare either way.
QString said(const Result<QString>& outcome)
{
    return outcome ? *outcome : outcome.message();
}

class FileSaves : public testing::TestWithParam<SaveKind> {
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

TEST_P(FileSaves, WriteTheBytesAndSaySo)
{
    // The UTF-8 tail checks that the bytes reach the disk unchanged rather than being encoded
    // again.
    const QByteArray bytes = "996IDENTREGISTER1 caf\xc3\xa9";
    const auto outcome = GetParam().save(path(u"out.N01"_s), bytes);
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(said(outcome), GetParam().saved);
    EXPECT_EQ(contents(path(u"out.N01"_s)), bytes);
}

TEST_P(FileSaves, ReplaceAnExistingFileWhole)
{
    // The 5000-byte file must end up as exactly the 5 bytes "short", with no 'x' left after them.
    put(path(u"out.N01"_s), QByteArray(5000, 'x'));
    const auto outcome = GetParam().save(path(u"out.N01"_s), "short");
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(contents(path(u"out.N01"_s)), "short");
}

TEST_P(FileSaves, MissingFolderMeansTheFileCannotBeCreated)
{
    const QString target = path(u"no such folder/out.N01"_s);
    const auto outcome = GetParam().save(target, "data");
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(said(outcome), GetParam().notCreated);
    // The failure detail must name the target with the platform's own separators, which on Windows
    // are backslashes.
    EXPECT_TRUE(outcome.failure().detail.contains(QDir::toNativeSeparators(target)));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_P(FileSaves, FolderInPlaceOfTheFileCannotBeReplaced)
{
    // A directory already sits at the target path, so the save must report notCreated and leave
    // the directory standing.
    ASSERT_TRUE(QDir().mkdir(path(u"TFNDEC.N01"_s)));
    const auto outcome = GetParam().save(path(u"TFNDEC.N01"_s), "data");
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(said(outcome), GetParam().notCreated);
    EXPECT_TRUE(QFileInfo(path(u"TFNDEC.N01"_s)).isDir());
}

TEST_P(FileSaves, FolderTheSystemRefusesGivesSorry1)
{
    // No one may create files among a process's own entries, whatever their account.
    const auto outcome = GetParam().save(u"/proc/self/TFNDEC.N01"_s, "data");
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(said(outcome), LodgementMessages::AccessDenied) << said(outcome).toStdString();
}

TEST_P(FileSaves, FolderWithoutWriteAccessGivesSorry1AndNoFile)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    // Permission bits do not stop the superuser, so the locked folder below would not refuse the
    // write.
    if (TestPlatform::isSuperuser())
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QString folder = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // Read and search only, no write. The full permissions are given back before any check so that
    // QTemporaryDir can remove the folder afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const auto outcome = GetParam().save(folder + u"/out.N01"_s, "data");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(said(outcome), LodgementMessages::AccessDenied);
    EXPECT_FALSE(QFile::exists(folder + u"/out.N01"_s));
}

TEST_P(FileSaves, FailureWhileWritingKeepsThePreviousFile)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    put(path(u"out.N01"_s), "previous lodgement");
    // Declared outside the block so the outcome outlives the FileSizeLimit, whose scope ends
    // before the file is read back.
    Result<QString> outcome = QString();
    {
        const FileSizeLimit limit(1024);
        outcome = GetParam().save(path(u"out.N01"_s), QByteArray(8192, 'D'));
    }
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(said(outcome), GetParam().writeFailed);
    EXPECT_EQ(contents(path(u"out.N01"_s)), "previous lodgement");
    // QDir::Hidden is included so that a dot-named temporary file would also be caught.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.N01"_s})
        << "no temporary file may be left behind";
}

// Each instance is named after SaveKind::name, so the cases read as, for example,
// FileSaves.WriteTheBytesAndSaySo/Lodgement.
INSTANTIATE_TEST_SUITE_P(
    LodgementSave, FileSaves,
    testing::Values(SaveKind{"Lodgement", saveLodgementBytes, LodgementMessages::LodgementSaved,
                             LodgementMessages::LodgementNotCreated,
                             LodgementMessages::LodgementWriteFailed},
                    SaveKind{"Summary", LodgementSave::saveSummaryBytes,
                             LodgementMessages::SummarySaved, LodgementMessages::SummaryNotCreated,
                             LodgementMessages::SummaryWriteFailed}),
    [](const testing::TestParamInfo<SaveKind>& test) { return std::string(test.param.name); });

TEST(LodgementSave, SummaryIsUtf8WithoutByteOrderMarkAndKeepsCrLf)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"TFNDECSummary.txt"_s);
    const auto outcome = LodgementSave::saveSummaryBytes(
        target, u"Summary of TFNDEC Report.\r\n\r\nPayee surname = \tMüller"_s.toUtf8());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(contents(target), "Summary of TFNDEC Report.\r\n\r\nPayee surname = \tM\xc3\xbcller");
}

TEST(LodgementSave, SummaryNeedsATextAndALodgementFileWrittenInThisRun)
{
    // Only a non-empty text together with a lodgement file written this run passes, and the loop
    // checks the three other combinations.
    EXPECT_TRUE(LodgementSave::checkSummaryAvailable(u"Summary of TFNDEC Report."_s, true).ok());
    for (const auto& [summary, written] :
         {std::pair{u""_s, true}, std::pair{u"text"_s, false}, std::pair{u""_s, false}}) {
        const Status status = LodgementSave::checkSummaryAvailable(summary, written);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.message(), LodgementMessages::NoSummary);
    }
}

} // namespace
