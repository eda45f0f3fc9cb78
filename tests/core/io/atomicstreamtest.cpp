#include "core/io/atomicstream.h"

#include "support/platform.h"

#include <QDir>
#include <QFile>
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
    // The file holds `expected`, and no temporary file is left beside it.
    void expectFile(const QByteArray& expected) const
    {
        QFile file(m_path);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), expected);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"out.bin"_s});
    }

    QTemporaryDir m_dir;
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
    const QByteArray large(3 << 20, 'L');
    expected += large;
    ASSERT_TRUE(stream.write(large));
    for (int i = 0; i < 100; ++i) {
        const QByteArray piece(20000, char('a' + i % 26));
        stream.buffer().append(piece);
        expected += piece;
        ASSERT_TRUE(stream.flushIfFull());
    }
    expectFile("old"); // nothing replaced before the commit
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
        EXPECT_FALSE(cancelled.commit().ok());
    }
    {
        AtomicStream abandoned(m_path);
        ASSERT_TRUE(abandoned.open().ok());
        ASSERT_TRUE(abandoned.write(QByteArray(3 << 20, 'y')));
    }
    expectFile("old");
}

TEST_F(AtomicStreamTest, FailureWhileWritingKeepsTheOldFile)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    AtomicFile::WriteOutcome committed;
    {
        const FileSizeLimit limit(100'000);
        AtomicStream stream(m_path);
        ASSERT_TRUE(stream.open().ok());
        for (int i = 0; i < 40; ++i)
            stream.write(QByteArray(100'000, 'z'));
        EXPECT_TRUE(stream.failed());
        committed = stream.commit();
    }
    EXPECT_FALSE(committed.ok());
    EXPECT_TRUE(committed.created);
    expectFile("old");
}

TEST_F(AtomicStreamTest, FolderThatDoesNotExistCannotBeOpened)
{
    AtomicStream stream(m_dir.filePath(u"missing/out.bin"_s));
    const AtomicFile::WriteOutcome opened = stream.open();
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.created);
    EXPECT_FALSE(stream.write("x"));
    EXPECT_FALSE(stream.commit().ok());
}

} // namespace
