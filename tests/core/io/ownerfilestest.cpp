#include "core/validation/payeesamples.h"
#include "io/atomicfile.h"
#include "lodgement/lodgementsave.h"
#include "model/reportfile.h"
#include "model/sealedreport.h"
#include "payees/tabexport.h"
#include "support/filemode.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

Report reportWithAPayee()
{
    Report report;
    report.PutPayee(SamplePayee(1));
    return report;
}

const SealedFile::Options FastSeal{{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}};

} // namespace

// Every kind of file that carries tax file numbers is created for its owner only, and a file
// that is replaced keeps the permissions it had.
TEST(OwnerFilesTest, NewFilesAreOwnerOnlyAndReplacedFilesKeepTheirPermissions)
{
    const UsualUmask umask;
    const struct {
        const char* kind;
        std::function<bool(const QString&)> write;
    } writers[] = {
        {"atomic write", [](const QString& path) { return AtomicFile::write(path, "x").ok(); }},
        {"report",
         [](const QString& path) { return ReportFile::save(reportWithAPayee(), path).ok(); }},
        {"sealed report",
         [](const QString& path) {
             return SealedReport::save(reportWithAPayee(), path, u"pw"_s, FastSeal).ok();
         }},
        {"lodgement file",
         [](const QString& path) { return LodgementSave::saveLodgementFile(path, "DATA").saved; }},
        {"summary",
         [](const QString& path) { return LodgementSave::saveSummaryFile(path, u"TFN"_s).saved; }},
        {"tab export",
         [](const QString& path) { return TabExport::save(reportWithAPayee(), path).ok(); }},
        {"streamed save file",
         [](const QString& path) {
             QSaveFile file(path);
             return AtomicFile::openOwnerOnly(file) && file.write("x") == 1 && file.commit();
         }},
    };
    for (const auto& writer : writers) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(u"file"_s);
        ASSERT_TRUE(writer.write(path)) << writer.kind;
        EXPECT_EQ(fileMode(path), OwnerOnly) << writer.kind;

        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(writer.write(path)) << writer.kind;
        EXPECT_EQ(fileMode(path), 0644) << writer.kind << " (replaced)";
    }
}
