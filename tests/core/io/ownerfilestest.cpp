#include "core/io/atomicfile.h"
#include "core/io/atomicstream.h"
#include "core/lodgement/lodgementsave.h"
#include "core/model/sealedreport.h"
#include "core/payees/tabexport.h"
#include "core/validation/payeesamples.h"
#include "support/platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

const SealedFile::Options Fast{{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}};

Report onePayee()
{
    Report report;
    report.PutPayee(SamplePayee(1));
    return report;
}

} // namespace

// Every kind of file that carries TFNs is created for its owner only; one that replaces a file
// keeps that file's owner and group permissions but gives other users nothing. The payer list,
// which carries no TFNs, keeps whatever the file it replaces allowed, and a new one follows the
// user's umask.
TEST(OwnerFilesTest, NewFilesAreOwnerOnlyAndReplacedFilesNeverOpenToOthers)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    const Report report = onePayee();
    // clang-format off
    const struct {
        const char* kind;
        std::function<bool(const QString&)> write;
        int created;
        int replacing0664;
    } writers[] = {
        {"report",      [&](const QString& p) { return SealedReport::save(report, p, {}).ok(); },          0600, 0660},
        {"sealed",      [&](const QString& p) { return SealedReport::save(report, p, u"pw"_s, Fast).ok(); }, 0600, 0660},
        {"summary",     [](const QString& p) { return LodgementSave::saveSummaryBytes(p, "TFN").ok(); },    0600, 0660},
        {"export",      [&](const QString& p) { return TabExport::save(report, p).ok(); },                  0600, 0660},
        {"stream",      [](const QString& p) { return AtomicFile::write(p, "x").ok(); },                    0600, 0660},
        {"payer list",  [](const QString& p) { return AtomicFile::write(p, "x", FileSecrecy::Shared).ok(); }, 0644, 0664},
        {"owner only",  [](const QString& p) { return AtomicFile::write(p, "x", FileSecrecy::OwnerOnly).ok(); }, 0600, 0600},
    };
    // clang-format on
    for (const auto& writer : writers) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(u"file"_s);
        ASSERT_TRUE(writer.write(path)) << writer.kind;
        EXPECT_EQ(fileMode(path), writer.created) << writer.kind;
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        ASSERT_TRUE(writer.write(path)) << writer.kind;
        EXPECT_EQ(fileMode(path), writer.replacing0664) << writer.kind;
    }
}

// The plain report written over a sealed one (unprotect, Remove Password) is the owner's only,
// however widely the sealed file was shared.
TEST(OwnerFilesTest, APlainReportOverASealedOneIsOwnerOnly)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"r.tfnr"_s);
    ASSERT_TRUE(SealedReport::save(onePayee(), path, u"pw"_s, Fast).ok());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_TRUE(SealedReport::save(onePayee(), path, {}).ok());
    EXPECT_EQ(fileMode(path), OwnerOnly);
}

// While it is written, the file beside the target is the owner's only from the start (where
// the file system has no unnamed files, it has a name from the start too).
TEST(OwnerFilesTest, TheTemporaryFileIsOwnerOnlyFromTheStart)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    const QTemporaryDir dir;
    AtomicStream stream(dir.filePath(u"out.N01"_s), FileSecrecy::Shared);
    ASSERT_TRUE(stream.open().ok());
    const auto& file = static_cast<QFileDevice&>(stream.device());
    EXPECT_EQ(fileMode(u"/proc/self/fd/%1"_s.arg(file.handle())), OwnerOnly);
}

// A link to a file of another user is not written through.
TEST(OwnerFilesTest, ALinkToAnotherUsersFileIsRefused)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    if (!TestPlatform::isSuperuser())
        GTEST_SKIP() << "giving a file to another user needs root";
    const QTemporaryDir dir;
    const QString theirs = dir.filePath(u"theirs"_s);
    ASSERT_TRUE(AtomicFile::write(theirs, "theirs").ok());
    ASSERT_TRUE(giveToAnotherUser(theirs));
    const QString link = dir.filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(theirs, link));
    const Status written = AtomicFile::write(link, "mine");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure().kind, FailureKind::AccessDenied);
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "theirs");
}
