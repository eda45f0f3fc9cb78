#include "core/io/atomicfile.h"
#include "core/io/atomicstream.h"
#include "core/lodgement/lodgementsave.h"
#include "core/model/sealedreport.h"
#include "core/payees/tabexport.h"
#include "core/validation/payeesamples.h"
#include "support/platform.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;

// Every kind of file that carries TFNs is created for its owner only; a replaced file keeps the
// permissions it had.
TEST(OwnerFilesTest, NewFilesAreOwnerOnlyAndReplacedFilesKeepTheirPermissions)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    Report report;
    report.PutPayee(SamplePayee(1));
    const SealedFile::Options fast{{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}};
    const std::function<bool(const QString&)> writers[] = {
        [&](const QString& path) { return SealedReport::save(report, path, {}).ok(); },
        [&](const QString& path) { return SealedReport::save(report, path, u"pw"_s, fast).ok(); },
        [](const QString& path) { return LodgementSave::saveLodgementFile(path, "DATA").saved; },
        [](const QString& path) { return LodgementSave::saveSummaryFile(path, u"TFN"_s).saved; },
        [&](const QString& path) { return TabExport::save(report, path).ok(); },
        [](const QString& path) {
            QSaveFile file(path);
            return AtomicFile::openOwnerOnly(file) && file.write("x") == 1 && file.commit();
        },
        // The streamed lodgement and summary files.
        [](const QString& path) {
            AtomicStream stream(path);
            return stream.open().ok() && stream.write("x") && stream.commit().ok();
        },
    };
    int kind = 0;
    for (const auto& write : writers) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(u"file"_s);
        ASSERT_TRUE(write(path)) << kind;
        EXPECT_EQ(fileMode(path), OwnerOnly) << kind;
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(write(path)) << kind;
        EXPECT_EQ(fileMode(path), 0644) << kind++;
    }
}
