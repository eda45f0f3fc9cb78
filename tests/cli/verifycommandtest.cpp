#include "lodgement/lodgementgenerator.h"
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
        auto lodgement = LodgementGenerator::generate(
            ReportCli::sampleReport(), QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
        ASSERT_TRUE(lodgement.ok());
        m_file = lodgement->bytes();
    }
    QString write(const QByteArray& bytes, const QString& name = u"TFNDEC.N01"_s)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir m_dir;
    QByteArray m_file;
};

TEST_F(VerifyCommand, CleanFileEndsWithZero)
{
    const auto result = run({u"verify"_s, write(m_file)});
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_EQ(result.out, u"The file is clean: 13 records.\n"_s);
}

TEST_F(VerifyCommand, ProblemsArePrintedOneALineAndEndWithOne)
{
    m_file.replace(7 * 996 + 15, 1, "9"); // the second payee's TFN check digit
    const auto result = run({u"verify"_s, write(m_file)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(
        result.out.startsWith(u"record 8 (DATA) TFN, columns 8-16, value \"647588449\": "_s))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.endsWith(u"13 records, 1 problem.\n"_s)) << result.out.toStdString();
}

TEST_F(VerifyCommand, JsonForTools)
{
    m_file.replace(9 * 996 + 295, 1, "X"); // residency of the fourth payee
    const auto result = run({u"verify"_s, write(m_file), u"--json"_s});
    EXPECT_EQ(result.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(root[u"records"_s].toInt(), 13);
    const QJsonArray problems = root[u"problems"_s].toArray();
    ASSERT_EQ(problems.size(), 1) << result.out.toStdString();
    const QJsonObject problem = problems[0].toObject();
    EXPECT_EQ(problem[u"record"_s].toInt(), 10);
    EXPECT_EQ(problem[u"type"_s].toString(), u"DATA"_s);
    EXPECT_EQ(problem[u"field"_s].toString(), u"Residency"_s);
    EXPECT_EQ(problem[u"columns"_s].toArray(), (QJsonArray{296, 296}));
    EXPECT_EQ(problem[u"value"_s].toString(), u"X"_s);
    EXPECT_FALSE(problem[u"rule"_s].toString().isEmpty());
}

TEST_F(VerifyCommand, ExitCodes)
{
    EXPECT_EQ(run({u"verify"_s, m_dir.filePath(u"missing.N01"_s)}).exitCode, 3);
    EXPECT_EQ(run({u"verify"_s}).exitCode, 2);
    EXPECT_EQ(run({u"verify"_s, write(m_file), u"--xml"_s}).exitCode, 2);
    EXPECT_EQ(run({u"verify"_s, write(QByteArray())}).exitCode, 1);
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
    EXPECT_TRUE(result.err.contains(u"record 1 has no known record identifier"_s));
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_EQ(run({u"read-lodgement"_s, write(m_file)}).exitCode, 2);
    const QString same = write(m_file);
    EXPECT_EQ(run({u"read-lodgement"_s, same, u"--into"_s, same}).exitCode, 2);
}

} // namespace
