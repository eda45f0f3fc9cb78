/*
 * Tests LodgementStream, which produces the lodgement file and its summary in two steps. prepare
 * checks a report and returns a plan holding the count message, size warning and character count,
 * and write then streams both files from the report and that plan. LodgementGenerator's file built
 * whole serves as the reference, so the streamed bytes and messages must match it. The fixture
 * fills a temporary folder with an earlier lodgement file and summary, and most cases check that
 * these survive a cancel or a failure. The last case pins down when ProgressTicker reports and how
 * it remembers a cancel.
 */
#include "core/lodgement/lodgementstream.h"

#include "core/lodgement/lodgementmessages.h"
#include "lodgementtestdata.h"
#include "reference/lodgementgenerator.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed time, so that the File Generated line is the same in the streamed summary and in the
// whole file's.
const QDateTime GenerationTime(QDate(2021, 1, 15), QTime(9, 5));

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString said(const Result<QString>& outcome)
{
    return outcome ? *outcome : outcome.message();
}

// Payees get ids 1 to count. The change runs after they are added, so it can reach a payee through
// FindPayee.
Report withPayees(int count, const std::function<void(Report&)>& change = {})
{
    Report report = LodgementTestData::report();
    for (int id = 1; id <= count; ++id)
        report.PutPayee(LodgementTestData::payee(id));
    if (change)
        change(report);
    return report;
}

// A progress callback that cancels once `at` items are done, counting its calls.
struct CancelAt {
    qint64 at;
    int calls = 0;
    qint64 lastDone = -1;
    ProgressCallback callback()
    {
        // The lambda captures this, so the CancelAt must outlive the callback. It asks to stop at
        // the first report where done reaches at: with at = 2048 it returns true at 0 and 1024 and
        // false at 2048.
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
    const QString m_lodgement = m_dir.filePath(u"TFNDEC.N01"_s);
    const QString m_summary = m_dir.filePath(u"Summary.txt"_s);
    const LodgementStream::Request m_both{m_lodgement, m_lodgement, m_summary, true};

    // Every case starts with a lodgement file and a summary from before.
    void SetUp() override
    {
        // Each file holds "previous " plus its own path, so neither can be mistaken for the other
        // or for new output.
        for (const QString& path : {m_lodgement, m_summary}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("previous " + path.toUtf8());
        }
    }
    void expectOldFilesKept() const
    {
        EXPECT_EQ(contents(m_lodgement), "previous " + m_lodgement.toUtf8());
        EXPECT_EQ(contents(m_summary), "previous " + m_summary.toUtf8());
        // The folder must hold exactly these two files, in name order; any temporary file left by
        // the stream would break the match.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({u"Summary.txt"_s, u"TFNDEC.N01"_s}));
    }

    // Each call prepares a fresh plan from the same report and fixed time before writing.
    LodgementStream::Written write(const Report& report, const LodgementStream::Request& request,
                                   const ProgressCallback& progress = {})
    {
        const auto plan = LodgementStream::prepare(report, GenerationTime);
        EXPECT_TRUE(plan.ok());
        return LodgementStream::write(report, *plan, request, progress);
    }
};

// The streamed files are the very bytes of the file built whole, and the plan tells the user
// what the whole file would.
TEST_F(LodgementStreamTest, SameBytesSameMessagesAsTheFileBuiltWhole)
{
    const std::pair<const char*, Report> cases[] = {
        {"no payees", LodgementTestData::report()},
        {"three payees", LodgementTestData::report({12, 3, 7})},
        {"non-ASCII name",
         withPayees(2, [](Report& r) { r.FindPayee(2)->SetSurname(u"Ngũyễn Ōtake"_s); })},
        {"size problem", withPayees(1, [](Report& r) { r.SetEndDate(u"1/1/2021"_s); })},
        {"more than one buffer of records and of summary", withPayees(3000)},
    };
    for (const auto& [name, report] : cases) {
        SCOPED_TRACE(name);
        auto whole = LodgementGenerator::generate(report, GenerationTime);
        ASSERT_TRUE(whole.ok());
        // The reference summary names m_lodgement as its file, the same path the stream was given,
        // so the two texts can match byte for byte.
        const QByteArray summary = whole->completeSummary(m_lodgement).toUtf8();
        const auto plan = LodgementStream::prepare(report, GenerationTime);
        ASSERT_TRUE(plan.ok());
        EXPECT_EQ(plan->countMessage(), whole->countMessage());
        EXPECT_EQ(plan->sizeWarning(), whole->sizeWarning());
        EXPECT_EQ(plan->characterCount, whole->characterCount());

        const auto written = LodgementStream::write(report, *plan, m_both);
        EXPECT_FALSE(written.cancelled);
        EXPECT_EQ(said(written.lodgement), LodgementMessages::LodgementSaved);
        ASSERT_TRUE(written.summaryFile.has_value());
        EXPECT_EQ(said(*written.summaryFile), LodgementMessages::SummarySaved);
        EXPECT_EQ(contents(m_lodgement), whole->bytes());
        EXPECT_EQ(contents(m_summary), summary);
        EXPECT_EQ(written.summary, summary);
    }
}

// The stream refuses a report as the file built whole does.
TEST(LodgementStream, PrepareRefusesAsTheWholeFileDoes)
{
    // Each case breaks one field of a three-payee report and names the message both builders must
    // give.
    const std::pair<std::function<void(Report&)>, QString> cases[] = {
        {[](Report& r) { r.SetPayerStatus(2); }, LodgementMessages::PayerNotInList},
        {[](Report& r) { r.SetPayerEmail(u"payroll.example.com"_s); },
         LodgementMessages::PayerEmailMissing},
        {[](Report& r) { r.FindPayee(3)->SetResidency(u"Resident"_s); },
         LodgementMessages::PayeeResidencyUnknown},
    };
    for (const auto& [change, message] : cases) {
        const auto plan = LodgementStream::prepare(withPayees(3, change), GenerationTime);
        ASSERT_FALSE(plan.ok()) << message.toStdString();
        EXPECT_EQ(plan.message(), message);
        // A refused report must not be mistaken for a cancel.
        EXPECT_FALSE(Progress::wasCancelled(plan.failure()));
    }
}

TEST_F(LodgementStreamTest, PrepareReportsProgressAndCanBeCancelled)
{
    const Report report = withPayees(3000);
    // 3000 payees are reported at 0, 1024 and 2048, so a cancel at 2048 lands on the last report.
    CancelAt cancel{2048};
    const auto plan = LodgementStream::prepare(report, GenerationTime, cancel.callback());
    ASSERT_FALSE(plan.ok());
    EXPECT_TRUE(Progress::wasCancelled(plan.failure()));
    EXPECT_EQ(cancel.lastDone, 2048);

    CancelAt never{1'000'000};
    EXPECT_TRUE(LodgementStream::prepare(report, GenerationTime, never.callback()).ok());
    EXPECT_EQ(never.calls, 3); // at the start, after 1024 and after 2048 payees
}

// A cancel at any point, or a failure while writing, leaves the old files as they were.
TEST_F(LodgementStreamTest, CancelOrFailureLeavesTheOldFilesAndNoOthers)
{
    const Report report = withPayees(3000);
    // These are the three points where progress is reported; lastDone equal to at shows the stream
    // stopped at the first report that asked it to.
    for (const qint64 at : {qint64(0), qint64(1024), qint64(2048)}) {
        CancelAt cancel{at};
        const auto written = write(report, m_both, cancel.callback());
        EXPECT_TRUE(written.cancelled) << at;
        EXPECT_EQ(cancel.lastDone, at);
        EXPECT_FALSE(written.lodgement.ok());
        EXPECT_FALSE(written.summaryFile.has_value());
        EXPECT_TRUE(written.summary.isEmpty());
        expectOldFilesKept();
    }
    // The cancel cases have already run, so the rest is left out only where a file size limit
    // cannot be set.
    if (!TestPlatform::CanLimitFileSize)
        return;
    LodgementStream::Written written;
    {
        // The limit makes the lodgement write fail part way, and the failure must be classed as
        // DiskFull.
        const FileSizeLimit diskFull(100'000);
        written = write(report, m_both);
    }
    EXPECT_EQ(said(written.lodgement), LodgementMessages::LodgementWriteFailed);
    EXPECT_EQ(written.lodgement.failure().kind, FailureKind::DiskFull);
    EXPECT_FALSE(written.summaryFile.has_value());
    expectOldFilesKept();
}

TEST_F(LodgementStreamTest, FileThatCannotBeCreatedWritesNoSummaryButGivesTheOneToKeep)
{
    const QString missing = m_dir.filePath(u"no such folder/TFNDEC.N01"_s);
    const Report report = LodgementTestData::report({1});
    // With no summary path and the lodgement file not created, the summary text is still returned
    // to keep. Its File Name line names the path that could not be written.
    auto written = write(report, {missing, missing, {}, true});
    EXPECT_FALSE(written.cancelled);
    EXPECT_EQ(said(written.lodgement), LodgementMessages::LodgementNotCreated);
    EXPECT_EQ(
        written.summary,
        LodgementGenerator::generate(report, GenerationTime)->completeSummary(missing).toUtf8());

    // Once a summary file is asked for, a failed lodgement file means no summary file is written
    // and no summary text is returned.
    written = write(report, {missing, missing, m_summary});
    EXPECT_FALSE(written.lodgement.ok());
    EXPECT_FALSE(written.summaryFile.has_value());
    EXPECT_TRUE(written.summary.isEmpty());
    expectOldFilesKept();
}

// The two files are written together or not at all: a summary that cannot be written leaves the
// old lodgement file too.
TEST_F(LodgementStreamTest, SummaryThatCannotBeWrittenLeavesBothFilesAsTheyWere)
{
    const Report report = LodgementTestData::report({1});
    // The summary's folder is missing. Its failure is given as SummaryNotCreated, and the
    // lodgement, though writable, is reported as not written without it.
    const auto unwritable =
        write(report, {m_lodgement, m_lodgement, m_dir.filePath(u"missing/Summary.txt"_s)});
    ASSERT_TRUE(unwritable.summaryFile.has_value());
    EXPECT_EQ(said(*unwritable.summaryFile), LodgementMessages::SummaryNotCreated);
    EXPECT_EQ(said(unwritable.lodgement), LodgementMessages::LodgementNotWrittenWithoutSummary);
    expectOldFilesKept();
}

TEST(ProgressTicker, ReportsEveryStepAndRemembersACancel)
{
    std::vector<qint64> heard;
    const ProgressCallback callback = [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 10);
        heard.push_back(done);
        return done < 6;
    };
    // With total 10 and step 3, reports come at 0, 3 and 6. The callback refuses at 6, which ends
    // the loop, and the last report after the cancel returns false without calling the callback
    // again, since heard stays at three entries.
    ProgressTicker ticker(callback, 10, 3); // keeps a reference to the callback
    EXPECT_TRUE(ticker.report());
    while (ticker.advance()) {
    }
    EXPECT_EQ(heard, (std::vector<qint64>{0, 3, 6}));
    EXPECT_TRUE(ticker.cancelled());
    EXPECT_FALSE(ticker.report());
}

} // namespace
