#include "io/atomicstream.h"

#include "core/lodgement/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AtomicStreamTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(AtomicStreamTest, PiecesOfAnySizeMakeTheWholeFile)
{
    put(u"out.bin"_s, "old");
    QByteArray expected;
    AtomicStream stream(path(u"out.bin"_s));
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
        stream.buffer().append(QByteArray(20000, char('a' + i % 26)));
        expected += QByteArray(20000, char('a' + i % 26));
        ASSERT_TRUE(stream.flushIfFull());
    }
    EXPECT_EQ(contents(u"out.bin"_s), "old"); // nothing replaced before the commit
    EXPECT_TRUE(stream.commit().ok());
    EXPECT_EQ(contents(u"out.bin"_s), expected);
    EXPECT_EQ(files(), QStringList{u"out.bin"_s});
}

TEST_F(AtomicStreamTest, CancelOrDestructionKeepsTheOldFileAndLeavesNothingElse)
{
    put(u"out.bin"_s, "old");
    {
        AtomicStream cancelled(path(u"out.bin"_s));
        ASSERT_TRUE(cancelled.open().ok());
        ASSERT_TRUE(cancelled.write(QByteArray(3 << 20, 'x')));
        cancelled.cancel();
        EXPECT_FALSE(cancelled.commit().ok());
    }
    {
        AtomicStream abandoned(path(u"out.bin"_s));
        ASSERT_TRUE(abandoned.open().ok());
        ASSERT_TRUE(abandoned.write(QByteArray(3 << 20, 'y')));
    }
    EXPECT_EQ(contents(u"out.bin"_s), "old");
    EXPECT_EQ(files(), QStringList{u"out.bin"_s});
}

TEST_F(AtomicStreamTest, FolderThatDoesNotExistCannotBeOpened)
{
    AtomicStream stream(path(u"missing/out.bin"_s));
    const AtomicFile::WriteOutcome opened = stream.open();
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.created);
    EXPECT_FALSE(stream.write("x"));
    EXPECT_FALSE(stream.commit().ok());
}

TEST_F(AtomicStreamTest, FailureWhileWritingKeepsTheOldFile)
{
    put(u"out.bin"_s, "old");
    AtomicFile::WriteOutcome committed;
    {
        const FileSizeLimit limit(100'000);
        AtomicStream stream(path(u"out.bin"_s));
        ASSERT_TRUE(stream.open().ok());
        for (int i = 0; i < 40; ++i)
            stream.write(QByteArray(100'000, 'z'));
        EXPECT_TRUE(stream.failed());
        committed = stream.commit();
    }
    EXPECT_FALSE(committed.ok());
    EXPECT_TRUE(committed.created);
    EXPECT_EQ(contents(u"out.bin"_s), "old");
    EXPECT_EQ(files(), QStringList{u"out.bin"_s});
}

} // namespace
