/*
 * Tests the `verify` and `read-lodgement` commands against a lodgement file built from the sample
 * report, checking the problem lines, JSON output, exit codes and round trips. The fixture builds
 * the file bytes once per test. Each test may alter single bytes and then write the result to the
 * same file name in a temporary folder before running the command on it.
 */
#include "core/lodgement/lodgementgenerator.h"
#include "reportcli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using ReportCli::contents;
using ReportCli::run;
using ReportCli::samplePath;

namespace {

class VerifyCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixed creation time is passed to the generator rather than the current clock. The test
        // of a report rebuilt from the file compares its new lodgement byte for byte with these
        // bytes.
        auto lodgement = LodgementGenerator::generate(
            ReportCli::sampleReport(), QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
        ASSERT_TRUE(lodgement.ok());
        m_file = lodgement->bytes();
    }
    QString write(const QByteArray& bytes)
    {
        // Every call writes to the same file name, so each write replaces what the last call left
        // there.
        QFile file(m_dir.filePath(u"TFNDEC.N01"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir m_dir;
    QByteArray m_file;
};

TEST_F(VerifyCommand, PrintsOneLineAProblemAndEndsWithItsExitCode)
{
    const auto clean = run({u"verify"_s, write(m_file)});
    EXPECT_EQ(clean.exitCode, 0) << clean.out.toStdString();
    EXPECT_EQ(clean.out, u"The file is clean: 13 records.\n"_s);

    // The offsets assume records of 996 bytes each, so 7 * 996 is the start of record 8. Byte 15
    // of that record is column 16, the last of the TFN columns 8 to 16. Replacing it turns
    // 647588440 into 647588449.
    m_file.replace(7 * 996 + 15, 1, "9"); // the second payee's TFN check digit
    const auto result = run({u"verify"_s, write(m_file)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(
        result.out.startsWith(u"record 8 (DATA) TFN, columns 8-16, value \"647588449\": "_s))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.endsWith(u"13 records, 1 problem.\n"_s)) << result.out.toStdString();

    EXPECT_EQ(run({u"verify"_s, m_dir.filePath(u"missing.N01"_s)}).exitCode, 3);
    EXPECT_EQ(run({u"verify"_s}).exitCode, 2);
    EXPECT_EQ(run({u"verify"_s, write(m_file), u"--xml"_s}).exitCode, 2);
    // An empty file counts as a file with problems (1), not as a file that cannot be read (3).
    EXPECT_EQ(run({u"verify"_s, write(QByteArray())}).exitCode, 1);
}

TEST_F(VerifyCommand, JsonForTools)
{
    // Offset 9 * 996 + 295 is column 296 of record 10, which is the single-column range the JSON
    // must report.
    m_file.replace(9 * 996 + 295, 1, "X"); // residency of the fourth payee
    const auto result = run({u"verify"_s, write(m_file), u"--json"_s});
    EXPECT_EQ(result.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(root[u"records"_s].toInt(), 13);
    // The fields of a problem are checked where the text is made; here, that it is this one.
    const QJsonObject problem = root[u"problems"_s].toArray().at(0).toObject();
    EXPECT_EQ(problem[u"record"_s].toInt(), 10) << result.out.toStdString();
    EXPECT_EQ(problem[u"field"_s].toString(), u"Residency"_s);
    EXPECT_EQ(problem[u"columns"_s].toArray(), (QJsonArray{296, 296}));
}

TEST_F(VerifyCommand, ReadLodgementRebuildsAReportThatLodgesTheSameFile)
{
    const QString report = m_dir.filePath(u"rebuilt.tfnr"_s);
    const auto read = run({u"read-lodgement"_s, write(m_file), u"--into"_s, report});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.startsWith(u"Report written with 7 payees.\n"_s));
    EXPECT_TRUE(read.out.contains(u"numbered 1 to 7"_s));

    const auto lodged = run({u"lodge"_s, report, u"--output"_s, m_dir.filePath(u"again.N01"_s),
                             u"--folder"_s, samplePath({})});
    ASSERT_EQ(lodged.exitCode, 0) << lodged.err.toStdString();
    EXPECT_EQ(contents(m_dir.filePath(u"again.N01"_s)), m_file);
}

TEST_F(VerifyCommand, ReadLodgementRefusesWhatItCannotRead)
{
    const QString report = m_dir.filePath(u"rebuilt.tfnr"_s);
    const auto result =
        run({u"read-lodgement"_s, write("not a lodgement file"), u"--into"_s, report});
    EXPECT_EQ(result.exitCode, 3);
    // Input that cannot be parsed is a file error, and no report is written.
    EXPECT_TRUE(result.err.contains(u"record 1 has no known record identifier"_s));
    EXPECT_FALSE(QFile::exists(report));
    // Leaving out `--into` is a usage error, and so is naming the input file as the output.
    EXPECT_EQ(run({u"read-lodgement"_s, write(m_file)}).exitCode, 2);
    const QString same = write(m_file);
    EXPECT_EQ(run({u"read-lodgement"_s, same, u"--into"_s, same}).exitCode, 2);
}

} // namespace
