#include "model/sealedreport.h"
#include "reportcli.h"
#include "support/filemode.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using ReportCli::contents;
using ReportCli::run;
using ReportCli::samplePath;

namespace {

// A report, a password file and a wrong one, in a folder of their own. The command runs with
// real key derivation, so each test keeps its runs few.
class ProtectCommand : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(samplePath(u"sample.tfnr"_s), report()));
        QFile::setPermissions(report(), QFile::ReadOwner | QFile::WriteOwner);
        writeText(password(), "k\xC3\xA4nguru 42\n"_ba);
        writeText(wrong(), "kanguru 42\r\n"_ba);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString report() const { return path(u"report.tfnr"_s); }
    QString password() const { return path(u"password.txt"_s); }
    QString wrong() const { return path(u"wrong.txt"_s); }
    static void writeText(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ProtectCommand, ProtectsAndUnprotectsByteForByte)
{
    const QByteArray plain = contents(report());
    const auto protect = run({u"protect"_s, report(), u"--password-file"_s, password()});
    ASSERT_EQ(protect.exitCode, 0) << protect.err.toStdString();
    const QByteArray sealed = contents(report());
    EXPECT_TRUE(SealedReport::isSealed(sealed));
    EXPECT_FALSE(sealed.contains("Banksia"));

    const auto show = run({u"--password-file="_s + password(), u"show"_s, report()});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.contains(u"Banksia Hill Nurseries"_s));

    const auto again = run({u"protect"_s, report(), u"--password-file"_s, password()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(contents(report()), sealed);

    const auto unprotect = run({u"unprotect"_s, report(), u"--password-file"_s, password()});
    ASSERT_EQ(unprotect.exitCode, 0) << unprotect.err.toStdString();
    EXPECT_EQ(contents(report()), plain);
}

TEST_F(ProtectCommand, AWrongOrMissingPasswordChangesNothing)
{
    ASSERT_EQ(run({u"protect"_s, report(), u"--password-file"_s, password()}).exitCode, 0);
    const QByteArray sealed = contents(report());
    const struct {
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{u"unprotect"_s, report(), u"--password-file"_s, wrong()},
         3,
         SealedReport::WrongPasswordMessage},
        {{u"check"_s, report(), u"--write"_s, u"--password-file"_s, wrong()},
         3,
         SealedReport::WrongPasswordMessage},
        // The tests run without a terminal: nothing to ask on.
        {{u"show"_s, report()}, 3, u"--password-file"_s},
        {{u"show"_s, report(), u"--password"_s, u"secret"_s}, 2, u"never taken"_s},
        {{u"show"_s, report(), u"--password-file"_s}, 2, u"needs the name"_s},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
    EXPECT_EQ(contents(report()), sealed);

    QByteArray cut = sealed;
    cut.chop(1);
    writeText(report(), cut);
    const auto damaged = run({u"show"_s, report(), u"--password-file"_s, password()});
    EXPECT_EQ(damaged.exitCode, 3);
    EXPECT_TRUE(damaged.err.contains(SealedReport::DamagedMessage)) << damaged.err.toStdString();
}

TEST_F(ProtectCommand, CommandsThatSaveKeepTheReportSealed)
{
    ASSERT_EQ(run({u"protect"_s, report(), u"--password-file"_s, password()}).exitCode, 0);
    const QByteArray before = contents(report());
    const auto check = run({u"check"_s, report(), u"--write"_s, u"--now"_s, u"01/12/2024 10:00"_s,
                            u"--password-file"_s, password()});
    EXPECT_NE(check.exitCode, 3) << check.err.toStdString();
    const QByteArray after = contents(report());
    EXPECT_NE(after, before); // sealed afresh
    EXPECT_TRUE(SealedReport::isSealed(after));
    EXPECT_EQ(fileMode(report()), OwnerOnly);
}

TEST(CliOwnerFiles, EveryFileTheCommandsWriteIsOwnerOnly)
{
    const UsualUmask umask;
    const QTemporaryDir dir;
    const auto file = [&](const QString& name) { return dir.filePath(name); };
    const QString report = file(u"new.tfnr"_s);
    const struct {
        QStringList args;
        QStringList written;
    } cases[] = {
        {{u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--folder"_s, samplePath({}), u"--output"_s,
          file(u"TFNDEC.N01"_s), u"--summary"_s, file(u"summary.txt"_s)},
         {file(u"TFNDEC.N01"_s), file(u"summary.txt"_s)}},
        {{u"export"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, file(u"export.txt"_s)},
         {file(u"export.txt"_s)}},
        {{u"import"_s, file(u"export.txt"_s), u"--into"_s, report}, {report}},
        {{u"pdf"_s, u"prefill"_s, u"--report"_s, samplePath(u"sample.tfnr"_s), u"--payee"_s, u"1"_s,
          u"--output"_s, file(u"declaration.pdf"_s)},
         {file(u"declaration.pdf"_s)}},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, 0)
            << c.args.join(u' ').toStdString() << result.err.toStdString();
        for (const QString& written : c.written)
            EXPECT_EQ(fileMode(written), OwnerOnly) << written.toStdString();
    }
    // No scratch file is left behind beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
}
