#include "lodgement/lodgementstream.h"

#include "core/lodgement/filesizelimit.h"
#include "lodgement/lodgementgenerator.h"
#include "lodgement/lodgementmessages.h"
#include "lodgementtestdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

const QDateTime GenerationTime(QDate(2021, 1, 15), QTime(9, 5));

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

Report manyPayees(int count)
{
    Report report = LodgementTestData::report();
    for (int id = 1; id <= count; ++id)
        report.PutPayee(LodgementTestData::payee(id));
    return report;
}

// A progress callback that cancels once `at` items are done, counting its calls.
struct CancelAt {
    qint64 at;
    int calls = 0;
    qint64 lastDone = -1;
    ProgressCallback callback()
    {
        return [this](qint64 done, qint64) {
            ++calls;
            lastDone = done;
            return done < at;
        };
    }
};

class LodgementStreamTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList leftOver() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    LodgementStream::Written write(const Report& report, const LodgementStream::Request& request,
                                   const ProgressCallback& progress = {})
    {
        const auto plan = LodgementStream::prepare(report, GenerationTime);
        EXPECT_TRUE(plan.ok());
        return LodgementStream::write(report, *plan, request, progress);
    }
};

struct StreamCase {
    const char* name;
    Report report;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

class StreamedLikeGenerated : public LodgementStreamTest,
                              public testing::WithParamInterface<StreamCase> {};

// The streamed files are the very bytes of the file built whole, and the plan tells the user
// what the whole file would.
TEST_P(StreamedLikeGenerated, SameBytesSameMessages)
{
    const Report& report = GetParam().report;
    auto whole = LodgementGenerator::generate(report, GenerationTime);
    ASSERT_TRUE(whole.ok());
    const QString lodgementPath = path(u"TFNDEC.N01"_s);
    const QByteArray summary = whole->completeSummary(lodgementPath).toUtf8();

    const auto plan = LodgementStream::prepare(report, GenerationTime);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan->countMessage(), whole->countMessage());
    EXPECT_EQ(plan->sizeWarning(), whole->sizeWarning());
    EXPECT_EQ(plan->characterCount, whole->characterCount());

    const auto written = LodgementStream::write(
        report, *plan,
        {lodgementPath, lodgementPath, path(u"Summary.txt"_s), /*keepSummary=*/true});
    EXPECT_FALSE(written.cancelled);
    EXPECT_TRUE(written.lodgement.saved);
    EXPECT_EQ(written.lodgement.message, LodgementMessages::LodgementSaved);
    ASSERT_TRUE(written.summaryFile.has_value());
    EXPECT_EQ(written.summaryFile->message, LodgementMessages::SummarySaved);
    EXPECT_EQ(contents(lodgementPath), whole->bytes());
    EXPECT_EQ(contents(path(u"Summary.txt"_s)), summary);
    EXPECT_EQ(written.summary, summary);
}

Report withPayeeNamed(const QString& surname)
{
    Report report = LodgementTestData::report({4, 2});
    report.FindPayee(4)->SetSurname(surname);
    return report;
}

Report withShortDate()
{
    Report report = LodgementTestData::report({1});
    report.SetEndDate(u"1/1/2021"_s);
    return report;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, StreamedLikeGenerated,
    testing::Values(StreamCase{"NoPayees", LodgementTestData::report()},
                    StreamCase{"ThreePayees", LodgementTestData::report({12, 3, 7})},
                    StreamCase{"NonAsciiName", withPayeeNamed(u"Ngũyễn Ōtake"_s)},
                    StreamCase{"SizeProblem", withShortDate()},
                    // More than one buffer of records and of summary.
                    StreamCase{"ThreeThousandPayees", manyPayees(3000)}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Report report;
    QString message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrepareRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(PrepareRefuses, AsTheWholeFileDoes)
{
    const auto plan = LodgementStream::prepare(GetParam().report, GenerationTime);
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.message(), GetParam().message);
    EXPECT_FALSE(Progress::wasCancelled(plan.failure()));
}

Report payerMissing()
{
    Report report = LodgementTestData::report({1});
    report.SetPayerStatus(2);
    return report;
}

Report emailWithoutAt()
{
    Report report = LodgementTestData::report({1});
    report.SetPayerEmail(u"payroll.example.com"_s);
    return report;
}

Report unknownResidency()
{
    Report report = LodgementTestData::report({1, 2, 3});
    report.FindPayee(3)->SetResidency(u"Resident"_s);
    return report;
}

INSTANTIATE_TEST_SUITE_P(Reports, PrepareRefuses,
                         testing::Values(RefusalCase{"PayerNotInList", payerMissing(),
                                                     LodgementMessages::PayerNotInList},
                                         RefusalCase{"PayerEmail", emailWithoutAt(),
                                                     LodgementMessages::PayerEmailMissing},
                                         RefusalCase{"Residency", unknownResidency(),
                                                     LodgementMessages::PayeeResidencyUnknown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LodgementStreamTest, PrepareReportsProgressAndCanBeCancelled)
{
    const Report report = manyPayees(3000);
    CancelAt cancel{2048};
    const auto plan = LodgementStream::prepare(report, GenerationTime, cancel.callback());
    ASSERT_FALSE(plan.ok());
    EXPECT_TRUE(Progress::wasCancelled(plan.failure()));
    EXPECT_EQ(cancel.lastDone, 2048);

    CancelAt never{1'000'000};
    EXPECT_TRUE(LodgementStream::prepare(report, GenerationTime, never.callback()).ok());
    EXPECT_EQ(never.calls, 3); // at the start, after 1024 and after 2048 payees
}

TEST_F(LodgementStreamTest, CancelledWriteLeavesTheOldFilesAndNoOthers)
{
    put(path(u"TFNDEC.N01"_s), "previous lodgement");
    put(path(u"Summary.txt"_s), "previous summary");
    const Report report = manyPayees(3000);
    for (const qint64 at : {qint64(0), qint64(1024), qint64(2048)}) {
        CancelAt cancel{at};
        const auto written = write(
            report, {path(u"TFNDEC.N01"_s), path(u"TFNDEC.N01"_s), path(u"Summary.txt"_s), true},
            cancel.callback());
        EXPECT_TRUE(written.cancelled) << at;
        EXPECT_EQ(cancel.lastDone, at);
        EXPECT_FALSE(written.lodgement.saved);
        EXPECT_FALSE(written.summaryFile.has_value());
        EXPECT_TRUE(written.summary.isEmpty());
        EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)), "previous lodgement");
        EXPECT_EQ(contents(path(u"Summary.txt"_s)), "previous summary");
        EXPECT_EQ(leftOver(), QStringList({u"Summary.txt"_s, u"TFNDEC.N01"_s}));
    }
}

TEST_F(LodgementStreamTest, FileThatCannotBeCreatedStillGivesTheSummaryToKeep)
{
    const QString missing = path(u"no such folder/TFNDEC.N01"_s);
    const Report report = LodgementTestData::report({1});
    const auto written = write(report, {missing, missing, {}, true});
    EXPECT_FALSE(written.cancelled);
    EXPECT_FALSE(written.lodgement.saved);
    EXPECT_EQ(written.lodgement.message, LodgementMessages::LodgementNotCreated);
    auto whole = LodgementGenerator::generate(report, GenerationTime);
    EXPECT_EQ(written.summary, whole->completeSummary(missing).toUtf8());
}

TEST_F(LodgementStreamTest, FileThatCannotBeCreatedWritesNoSummaryFile)
{
    const QString missing = path(u"no such folder/TFNDEC.N01"_s);
    const auto written =
        write(LodgementTestData::report({1}), {missing, missing, path(u"Summary.txt"_s)});
    EXPECT_FALSE(written.lodgement.saved);
    EXPECT_FALSE(written.summaryFile.has_value());
    EXPECT_TRUE(written.summary.isEmpty());
    EXPECT_TRUE(leftOver().isEmpty());
}

TEST_F(LodgementStreamTest, SummaryThatCannotBeCreatedLeavesTheLodgementWritten)
{
    const QString lodgementPath = path(u"TFNDEC.N01"_s);
    const auto written = write(LodgementTestData::report({1}),
                               {lodgementPath, lodgementPath, path(u"missing/Summary.txt"_s)});
    EXPECT_TRUE(written.lodgement.saved);
    ASSERT_TRUE(written.summaryFile.has_value());
    EXPECT_FALSE(written.summaryFile->saved);
    EXPECT_EQ(written.summaryFile->message, LodgementMessages::SummaryNotCreated);
    EXPECT_EQ(contents(lodgementPath).size(), 7 * 996);
}

TEST_F(LodgementStreamTest, FailureWhileWritingKeepsBothOldFiles)
{
    put(path(u"TFNDEC.N01"_s), "previous lodgement");
    put(path(u"Summary.txt"_s), "previous summary");
    const Report report = manyPayees(3000);
    const auto plan = LodgementStream::prepare(report, GenerationTime);
    ASSERT_TRUE(plan.ok());
    LodgementStream::Written written;
    {
        const FileSizeLimit limit(100'000);
        written = LodgementStream::write(
            report, *plan,
            {path(u"TFNDEC.N01"_s), path(u"TFNDEC.N01"_s), path(u"Summary.txt"_s), true});
    }
    EXPECT_FALSE(written.lodgement.saved);
    EXPECT_EQ(written.lodgement.message, LodgementMessages::LodgementWriteFailed);
    EXPECT_FALSE(written.summaryFile.has_value());
    EXPECT_EQ(contents(path(u"TFNDEC.N01"_s)), "previous lodgement");
    EXPECT_EQ(contents(path(u"Summary.txt"_s)), "previous summary");
    EXPECT_EQ(leftOver().size(), 2);
}

TEST(ProgressTicker, ReportsEveryStepAndRemembersACancel)
{
    std::vector<qint64> heard;
    const ProgressCallback callback = [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 10);
        heard.push_back(done);
        return done < 6;
    };
    ProgressTicker ticker(callback, 10, 3);
    EXPECT_TRUE(ticker.report());
    bool goOn = true;
    while (goOn)
        goOn = ticker.advance();
    EXPECT_EQ(heard, (std::vector<qint64>{0, 3, 6}));
    EXPECT_TRUE(ticker.cancelled());
    EXPECT_FALSE(ticker.report());

    const ProgressCallback none;
    ProgressTicker silent(none, 10, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(silent.advance());
    EXPECT_FALSE(silent.cancelled());
}

} // namespace
