/*
 * Runs the built parvane-cli through ReportCli::run to seal and unseal a copy of the sample report
 * with a password file. It checks that wrong, missing, damaged or refused inputs exit with the
 * right code and leave the file unchanged. A second test checks, on systems with file modes, that
 * every file the commands write is readable and writable by the owner only.
 */
#include "core/model/sealedreport.h"
#include "importexportcli.h"
#include "reportcli.h"
#include "support/platform.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using ImportExportCli::writeFile;
using ReportCli::contents;
using ReportCli::run;
using ReportCli::samplePath;

// The commands run with the real key derivation, so the runs are few.
TEST(ProtectCommand, ProtectsUnprotectsAndRefusesWrongOrMissingPasswordsChangingNothing)
{
    const QTemporaryDir dir;
    const QString report = dir.filePath(u"report.tfnr"_s);
    const QString password = dir.filePath(u"password"_s);
    const QString wrong = dir.filePath(u"wrong"_s);
    ASSERT_TRUE(QFile::copy(samplePath(u"sample.tfnr"_s), report));
    // Gives the copy owner read and write, so the commands can rewrite it in place.
    QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(writeFile(password, "k\xC3\xA4nguru 42\n"_ba));
    // A password that differs from the one above; its file also ends in CR LF rather than LF.
    ASSERT_TRUE(writeFile(wrong, "kanguru 42\r\n"_ba));
    const QByteArray plain = contents(report);
    const QString refused = SealedReport::WrongPasswordMessage;

    ASSERT_EQ(run({u"protect"_s, report, u"--password-file"_s, password}).exitCode, 0);
    const QByteArray sealed = contents(report);
    EXPECT_TRUE(SealedReport::isSealed(sealed));
    EXPECT_FALSE(sealed.contains("Banksia"));
    const QString cut = dir.filePath(u"cut.tfnr"_s);
    // The sealed file less its last byte, which must be reported as damaged.
    ASSERT_TRUE(writeFile(cut, sealed.chopped(1)));
    // Each case must exit with its code and show its text on standard error: a password option
    // before the action, protecting twice (1), a wrong password (3), a damaged file (3), no
    // password file and no terminal (3), and a password given on the command line (2).
    const struct {
        QStringList args;
        int exitCode;
        QString said;
    } cases[] = {
        {{u"--password-file="_s + password, u"show"_s, report}, 0, {}},
        {{u"protect"_s, report, u"--password-file"_s, password}, 1, u"already protected"_s},
        {{u"unprotect"_s, report, u"--password-file"_s, wrong}, 3, refused},
        {{u"check"_s, report, u"--write"_s, u"--password-file"_s, wrong}, 3, refused},
        {{u"show"_s, cut, u"--password-file"_s, password}, 3, SealedReport::DamagedMessage},
        {{u"show"_s, report}, 3, u"--password-file"_s}, // no terminal in a test
        {{u"show"_s, report, u"--password"_s, u"secret"_s}, 2, u"never taken"_s},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.said)) << result.err.toStdString();
    }
    // None of the cases may have touched the sealed file.
    EXPECT_EQ(contents(report), sealed);

    // Unprotect gives the plain report back; a command that saves keeps it sealed.
    ASSERT_EQ(run({u"unprotect"_s, report, u"--password-file"_s, password}).exitCode, 0);
    EXPECT_EQ(contents(report), plain);
    ASSERT_EQ(run({u"protect"_s, report, u"--password-file"_s, password}).exitCode, 0);
    // Only exit 3, the code for a refused password above, is ruled out here; afterwards the file
    // must still be sealed.
    EXPECT_NE(run({u"check"_s, report, u"--write"_s, u"--password-file"_s, password}).exitCode, 3);
    EXPECT_TRUE(SealedReport::isSealed(contents(report)));
}

TEST(CliOwnerFiles, EveryFileTheCommandsWriteIsOwnerOnly)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileModes);
    const UsualUmask umask;
    const QTemporaryDir dir;
    const auto file = [&](const QString& name) { return dir.filePath(name); };
    const QString sample = samplePath(u"sample.tfnr"_s);
    // Lodge writes two files (the N01 and the summary), while export, import and pdf prefill write
    // one each: five in all. Import reads export.txt, so the order of the commands matters.
    const QStringList commands[] = {
        {u"lodge"_s, sample, u"--folder"_s, samplePath({}), u"--output"_s, file(u"TFNDEC.N01"_s),
         u"--summary"_s, file(u"summary.txt"_s)},
        {u"export"_s, sample, u"--output"_s, file(u"export.txt"_s)},
        {u"import"_s, file(u"export.txt"_s), u"--into"_s, file(u"new.tfnr"_s)},
        {u"pdf"_s, u"prefill"_s, u"--report"_s, sample, u"--payee"_s, u"1"_s, u"--output"_s,
         file(u"declaration.pdf"_s)},
    };
    for (const QStringList& command : commands)
        EXPECT_EQ(run(command).exitCode, 0) << command.join(u' ').toStdString();
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 5); // and no scratch file left behind
    for (const QString& name : written)
        EXPECT_EQ(fileMode(file(name)), OwnerOnly) << name.toStdString();
}
