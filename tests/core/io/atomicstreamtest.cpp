/*
 * Tests AtomicStream, which builds a new file's contents apart from the target and replaces the
 * target only on commit. Each test starts with a target holding "old". The checks confirm that
 * cancelling, destruction, a full disk or a failed open all leave that content, and that no
 * temporary file stays in the folder. The expected order of calls is open, then write or buffer
 * plus flushIfFull, then commit. The other route is finish on several streams followed by
 * placeTogether, which puts them in place as one unit.
 */
#include "core/io/atomicstream.h"

#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AtomicStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QByteArray contents() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file holds `expected`, and no temporary file is left beside it.
    void expectFile(const QByteArray& expected) const
    {
        EXPECT_EQ(contents(), expected);
        // Hidden files are listed as well, so a leftover temporary file is caught even when its
        // name starts with a dot.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"out.bin"_s});
    }

    QTemporaryDir m_dir;
    // Relies on m_dir being declared above, so the folder exists before this path is built from
    // it.
    const QString m_path = m_dir.filePath(u"out.bin"_s);
};

TEST_F(AtomicStreamTest, PiecesOfAnySizeMakeTheWholeFile)
{
    QByteArray expected;
    AtomicStream stream(m_path);
    ASSERT_TRUE(stream.open().ok());
    // Small pieces, one larger than the buffer, and pieces put straight into the buffer.
    for (int i = 0; i < 5000; ++i) {
        const QByteArray piece = QByteArray::number(i) + ';';
        expected += piece;
        ASSERT_TRUE(stream.write(piece));
    }
    // 3 << 20 is 3,145,728 bytes, which the test treats as larger than the stream's buffer.
    const QByteArray large(3 << 20, 'L');
    expected += large;
    ASSERT_TRUE(stream.write(large));
    for (int i = 0; i < 100; ++i) {
        const QByteArray piece(20000, char('a' + i % 26));
        stream.buffer().append(piece);
        expected += piece;
        // Bytes added straight to buffer() are written out only when flushIfFull finds the buffer
        // full. The rest goes out at commit.
        ASSERT_TRUE(stream.flushIfFull());
    }
    EXPECT_EQ(contents(), "old"); // nothing replaced before the commit
    EXPECT_TRUE(stream.commit().ok());
    expectFile(expected);
}

TEST_F(AtomicStreamTest, CancelOrDestructionKeepsTheOldFile)
{
    {
        AtomicStream cancelled(m_path);
        ASSERT_TRUE(cancelled.open().ok());
        ASSERT_TRUE(cancelled.write(QByteArray(3 << 20, 'x')));
        cancelled.cancel();
        // After cancel, commit fails instead of replacing the target.
        EXPECT_FALSE(cancelled.commit().ok());
    }
    {
        AtomicStream abandoned(m_path);
        ASSERT_TRUE(abandoned.open().ok());
        ASSERT_TRUE(abandoned.write(QByteArray(3 << 20, 'y')));
    }
    expectFile("old");
}

TEST_F(AtomicStreamTest, FullDiskIsSaidSoAndKeepsTheOldFile)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    Status committed;
    bool created = false;
    {
        // The file size limit applies only inside this scope. Forty writes of 100,000 bytes go far
        // past it, so the stream records a failure, and the commit reports DiskFull while the old
        // file stays.
        const FileSizeLimit limit(100'000);
        AtomicStream stream(m_path);
        ASSERT_TRUE(stream.open().ok());
        for (int i = 0; i < 40; ++i)
            stream.write(QByteArray(100'000, 'z'));
        EXPECT_TRUE(stream.failed());
        committed = stream.commit();
        created = stream.created();
    }
    ASSERT_FALSE(committed.ok());
    EXPECT_EQ(committed.failure().kind, FailureKind::DiskFull);
    EXPECT_TRUE(committed.failure().detail.endsWith(u"the disk is full"_s));
    // created() is true because the temporary file was made before the disk filled.
    EXPECT_TRUE(created);
    expectFile("old");
}

// A target that cannot be written says why, and nothing is made.
TEST_F(AtomicStreamTest, TargetsThatCannotBeOpenedSayWhy)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    // clang-format off
    const struct {
        QString path;
        FailureKind kind;
        QString reason;
    } cases[] = {
        {m_dir.filePath(u"missing/out.bin"_s), FailureKind::NotFound, u"its folder does not exist"_s},
        {m_dir.filePath(u"folder"_s),          FailureKind::FileError, u"it is a folder, not a file"_s},
    };
    // clang-format on
    for (const auto& target : cases) {
        AtomicStream stream(target.path);
        const Status opened = stream.open();
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.failure().kind, target.kind);
        EXPECT_TRUE(opened.failure().detail.endsWith(target.reason))
            << opened.failure().detail.toStdString();
        // A failed open creates nothing, and every later write and commit fails.
        EXPECT_FALSE(stream.created());
        EXPECT_FALSE(stream.write("x"));
        EXPECT_FALSE(stream.commit().ok());
    }
    expectFile("old");
}

// Writing through a symbolic link writes the file it points to; the link stays a link.
TEST_F(AtomicStreamTest, ALinkIsFollowedAndKept)
{
    PARVANE_SKIP_ON_WINDOWS("a program makes no symbolic links on Windows (QFile::link makes a "
                            "shortcut)");
    const QString link = m_dir.filePath(u"link.bin"_s);
    ASSERT_TRUE(QFile::link(m_path, link));
    AtomicStream stream(link);
    ASSERT_TRUE(stream.open().ok());
    stream.write("new");
    ASSERT_TRUE(stream.commit().ok());
    // The link itself is not replaced by a regular file. The new bytes land in the file it points
    // to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
}

// Two files put in place together: when the second cannot be, the first is its old self again.
TEST_F(AtomicStreamTest, FilesPlacedTogetherAreAllOrNothing)
{
    const QString second = m_dir.filePath(u"second.bin"_s);
    AtomicStream first(m_path);
    AtomicStream other(second);
    ASSERT_TRUE(first.open().ok() && other.open().ok());
    first.write("first");
    other.write("second");
    // Both streams are finished before placeTogether. The second run below calls placeTogether on
    // streams that were not finished.
    ASSERT_TRUE(first.finish().ok() && other.finish().ok());
    // A folder where the second file goes: it cannot be put in place.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"second.bin"_s));
    EXPECT_FALSE(placeTogether({&first, &other}).ok());
    ASSERT_TRUE(QDir(m_dir.path()).rmdir(u"second.bin"_s));
    // The first target is back to "old", and with the folder removed, no file for the second
    // target remains.
    expectFile("old");

    AtomicStream again(m_path);
    AtomicStream otherAgain(second);
    ASSERT_TRUE(again.open().ok() && otherAgain.open().ok());
    again.write("first");
    otherAgain.write("second");
    ASSERT_TRUE(placeTogether({&again, &otherAgain}).ok());
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "first");
}

} // namespace
