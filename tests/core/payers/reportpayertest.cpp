/*
 * Tests how a payer is copied into a report, how a report's payer is checked again against the
 * payer list on disk, and which payer key a tick, or the list, gives. The free tests drive
 * SelectPayerForReport, CopyPayerToReport, TickedPayerKey and PayerKeyToTick on lists built in
 * memory. The ReportPayerCheckTest fixture writes the live list file into a temporary folder, so
 * CheckReportPayerInFolder reads real bytes, missing files and truncated files. The tests expect
 * payer status 0 after a good check or selection, and 2 when the payer is missing or the list
 * cannot be read.
 */
#include "core/payers/reportpayer.h"

#include "core/clock.h"
#include "core/model/report.h"
#include "core/payers/livepayerlist.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payermessages.h"
#include "core/payers/payerselection.h"
#include "core/payers/reportpayercheck.h"
#include "payertestdata.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The shared ABN followed by branch "001". This is the key layout listOf uses (the first 11
// characters are the ABN, the rest is the branch), so it matches fullPayer()'s own ABN and branch.
const QString Key = u"51824753556001"_s;

// Fills Address2, Country and Reserved5 on top of what PayerTestData::payer sets, so the copy test
// can show that these less common fields also reach the report.
CPayers fullPayer()
{
    CPayers payer = PayerTestData::payer(u"Orrindale Pty Ltd"_s);
    payer.SetAddress2(u"Level 2"_s);
    payer.SetCountry(u"AUSTRALIA"_s);
    // There is no named setter for this field, so the generic field setter is used; the first
    // select test expects the value back from GetPayerReservedText.
    payer.setText(CPayers::Field::Reserved5, u"reserved five"_s);
    return payer;
}

class ReportPayerCheckTest : public ::testing::Test {
protected:
    // Without a usable temporary folder every disk-based check would be meaningless, so the test
    // stops before its body runs.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Serialises with the program's own writer, so the check reads the real file format.
    void writeLiveList(const PayerList& list) { writeLiveBytes(PayerListFile::write(list)); }
    // Takes raw bytes so a test can store a cut-off file. The QFile is closed when it goes out of
    // scope at the end of this method, before any check reads it.
    void writeLiveBytes(const QByteArray& bytes)
    {
        // The live list's file name inside the temporary folder; the check is later given the same
        // folder through m_dir.path().
        QFile file(PayerListFile::livePath(m_dir.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A report opened from disk: its payer was selected some time ago.
    Report openedReport(const CPayers& payerAsSelected)
    {
        Report report;
        // Uses the overload that takes a payer directly, so the report's copy of the payer can
        // differ from whatever the live list holds.
        SelectPayerForReport(Key, payerAsSelected, report);
        // Status 0 and a cleared modified flag make the report look freshly loaded, so later
        // asserts on either one reflect only what the check did.
        report.SetPayerStatus(0);
        report.SetModified(false);
        return report;
    }

    QTemporaryDir m_dir;
    // A clock fixed at one moment, given to the check and to LivePayerList, so no expectation
    // depends on when the test runs.
    FixedClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

} // namespace

// Status 2 is set first to show that selection resets it to 0. IsModified is true because copying
// changed the report's fields.
TEST(ReportPayer, SelectForReportCopiesEveryFieldAndClearsTheStatus)
{
    Report report;
    report.SetPayerStatus(2);
    const CPayers payer = fullPayer();
    SelectPayerForReport(Key, payer, report);
    EXPECT_EQ(report.GetPayerKey(), Key);
    EXPECT_EQ(report.GetPayerName(), payer.GetLegalName());
    EXPECT_EQ(report.GetPayerAbn(), payer.GetAbn());
    EXPECT_EQ(report.GetPayerTradingName(), payer.GetTradingName());
    EXPECT_EQ(report.GetPayerBranch(), payer.GetBranch());
    EXPECT_EQ(report.GetPayerAddress1(), payer.GetAddress1());
    EXPECT_EQ(report.GetPayerAddress2(), u"Level 2"_s);
    EXPECT_EQ(report.GetPayerSuburb(), payer.GetSuburb());
    EXPECT_EQ(report.GetPayerState(), payer.GetState());
    EXPECT_EQ(report.GetPayerPostcode(), payer.GetPostcode());
    EXPECT_EQ(report.GetPayerCountry(), u"AUSTRALIA"_s);
    EXPECT_EQ(report.GetPayerContactName(), payer.GetContactName());
    EXPECT_EQ(report.GetPayerContactPhone(), payer.GetContactPhone());
    EXPECT_EQ(report.GetPayerEmail(), payer.GetEmail());
    EXPECT_EQ(report.GetPayerRef(), payer.GetRef());
    EXPECT_EQ(report.GetPayerFirstReportDate(), payer.GetFirstReportDate());
    EXPECT_EQ(report.GetPayerReservedText(), u"reserved five"_s);
    EXPECT_EQ(report.GetPayerStatus(), 0);
    EXPECT_TRUE(report.IsModified());
}

// Selecting a key the report already holds still copies again: a contact edited in the list after
// the first selection reaches the report, and the modified flag, cleared in between, is set again.
TEST(ReportPayer, SelectingTheSamePayerAgainCopiesItsEditedFields)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    Report report;
    ASSERT_TRUE(SelectPayerForReport(list, Key, report).ok());
    // find returns a pointer into the list, so this edit changes the stored payer that the next
    // selection reads.
    list.find(Key)->SetContactName(u"New Contact"_s);
    report.SetModified(false);
    ASSERT_TRUE(SelectPayerForReport(list, Key, report).ok());
    EXPECT_EQ(report.GetPayerContactName(), u"New Contact"_s);
    EXPECT_TRUE(report.IsModified());
}

// An unknown key gives a failed Status carrying the tick message, and leaves the report's key
// empty and its modified flag clear.
TEST(ReportPayer, SelectingAKeyNotInTheListChangesNothing)
{
    Report report;
    const Status selected = SelectPayerForReport(PayerList(), Key, report);
    ASSERT_FALSE(selected.ok());
    EXPECT_EQ(selected.message(), PayerMessages::TickPayerForReport);
    EXPECT_TRUE(report.GetPayerKey().isEmpty());
    EXPECT_FALSE(report.IsModified());
}

TEST(ReportPayer, CopyReportsWhetherAnythingChanged)
{
    Report report;
    const CPayers payer = fullPayer();
    // Returns true only when some report field changed. The same payer a second time returns
    // false, and a first report date larger by one is enough to return true again.
    EXPECT_TRUE(CopyPayerToReport(payer, report));
    EXPECT_FALSE(CopyPayerToReport(payer, report));
    CPayers redated = payer;
    redated.SetFirstReportDate(payer.GetFirstReportDate() + 1);
    EXPECT_TRUE(CopyPayerToReport(redated, report));
}

// A report with no payer key needs no list file. The check gives hasPayer false and no messages,
// and leaves status 2 as it was.
TEST_F(ReportPayerCheckTest, ReportWithoutPayerOpensWithoutMessages)
{
    Report report;
    report.SetPayerStatus(2);
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_FALSE(check.hasPayer);
    EXPECT_TRUE(check.messages.isEmpty());
    EXPECT_EQ(report.GetPayerStatus(), 2); // nothing else is done
}

// The payer is found under its key with the same fields, so status 2 goes back to 0 with no
// message. The asserts show this status change alone does not mark the report modified.
TEST_F(ReportPayerCheckTest, PayerStillInTheListGivesStatus0AndNoMessage)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    writeLiveList(list);
    Report report = openedReport(fullPayer());
    report.SetPayerStatus(2);
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_TRUE(check.hasPayer);
    EXPECT_TRUE(check.messages.isEmpty());
    EXPECT_EQ(report.GetPayerStatus(), 0);
    EXPECT_FALSE(report.IsModified());
}

// The list holds only a different payer, so the report's payer is missing and status is 2.
// Selecting a payer that is in the list clears it to 0.
TEST_F(ReportPayerCheckTest, RemovedPayerIsReportedAndBlocksUntilAnotherIsSelected)
{
    PayerList list;
    list.insertOrReplace(u"53004085616001"_s,
                         PayerTestData::payer(u"Another"_s, PayerTestData::OtherAbn));
    writeLiveList(list);
    Report report = openedReport(fullPayer());
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    // Compared in full, including both CR LF pairs, so any change to the wording or line breaks
    // must also be made here.
    EXPECT_EQ(check.messages,
              QStringList{u"This Payer in this Report is not in the current Payer List. "
                          u"\r\n\r\nYou must add this Payer to the Payer List or select a Payer "
                          u"from the current Payer List if you intend to generate any files."_s});
    EXPECT_EQ(report.GetPayerStatus(), 2);

    ASSERT_TRUE(SelectPayerForReport(list, u"53004085616001"_s, report).ok());
    EXPECT_EQ(report.GetPayerStatus(), 0);
}

// No live list file is written. This counts as the payer not being in the list, with only that
// message and no load failure.
TEST_F(ReportPayerCheckTest, MissingPayerListFileMeansThePayerIsMissing)
{
    Report report = openedReport(fullPayer());
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_EQ(check.messages, QStringList{PayerMessages::PayerNotInList});
    EXPECT_EQ(report.GetPayerStatus(), 2);
}

// The key stays the same while the list's ABN and legal name are edited. The check copies only the
// ABN, reports that change, keeps the name as it was selected, and ends with status 0 and the key
// unchanged.
TEST_F(ReportPayerCheckTest, EditedAbnIsCopiedButNoOtherField)
{
    CPayers edited = fullPayer();
    edited.SetAbn(PayerTestData::OtherAbn);
    edited.SetLegalName(u"Renamed Pty Ltd"_s);
    PayerList list;
    list.insertOrReplace(Key, edited); // still under the key it was added with
    writeLiveList(list);

    Report report = openedReport(fullPayer());
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_EQ(check.messages,
              QStringList{u"The Payer's ABN has been changed as per the current Payer List"_s});
    EXPECT_EQ(report.GetPayerAbn(), PayerTestData::OtherAbn);
    EXPECT_EQ(report.GetPayerName(), u"Orrindale Pty Ltd"_s);
    EXPECT_EQ(report.GetPayerStatus(), 0);
    EXPECT_EQ(report.GetPayerKey(), Key);
}

TEST_F(ReportPayerCheckTest, BrokenPayerListSetsStatus2EvenWhenThePayerWasRead)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    list.insertOrReplace(u"53004085616001"_s,
                         PayerTestData::payer(u"Another"_s, PayerTestData::OtherAbn));
    const QByteArray bytes = PayerListFile::write(list);
    // Cutting the last two bytes breaks the second record while Key's record, written first, is
    // still whole. The test still expects only the load message, a loadFailure with detail, and
    // status 2.
    writeLiveBytes(bytes.left(bytes.size() - 2)); // the second record breaks off

    Report report = openedReport(fullPayer());
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_EQ(check.messages, QStringList{u"Unable to load Payer data from file"_s});
    ASSERT_TRUE(check.loadFailure.has_value());
    EXPECT_FALSE(check.loadFailure->detail.isEmpty());
    EXPECT_EQ(report.GetPayerStatus(), 2);
}

TEST_F(ReportPayerCheckTest, BrokenPayerListWithoutThePayerGivesBothMessages)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    const QByteArray bytes = PayerListFile::write(list);
    // With one record and its last byte cut, the load failure and the missing payer are both
    // reported, in that order.
    writeLiveBytes(bytes.left(bytes.size() - 1));

    Report report = openedReport(fullPayer());
    const ReportPayerCheck check = CheckReportPayerInFolder(report, m_dir.path(), m_clock);
    EXPECT_EQ(check.messages,
              (QStringList{PayerMessages::UnableToLoad, PayerMessages::PayerNotInList}));
    EXPECT_EQ(report.GetPayerStatus(), 2);
}

TEST_F(ReportPayerCheckTest, CheckReloadsTheProgramsOwnList)
{
    // carryOver gives the live object a stale list that differs from the file. The check must
    // reload from disk, so afterwards live.list() equals what was written.
    LivePayerList live(m_dir.path(), nullptr, m_clock);
    PayerList stale;
    stale.insertOrReplace(u"stale"_s, CPayers());
    live.carryOver(stale);
    PayerList onDisk;
    onDisk.insertOrReplace(Key, fullPayer());
    writeLiveList(onDisk);
    Report report = openedReport(fullPayer());
    EXPECT_TRUE(CheckReportPayer(report, live).messages.isEmpty());
    EXPECT_TRUE(live.list() == onDisk);
}

// One row per action and tick situation; emptyList chooses whether the list starts empty or holds
// Key's payer.
struct TickCase {
    const char* name;
    bool emptyList;
    QStringList ticked;
    PayerListAction action;
    QString expectedMessage; // empty: the one ticked key is returned
};

class TickedPayer : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickedPayer, GivesTheKeyOrTheRefusal)
{
    const TickCase& c = GetParam();
    PayerList list;
    if (!c.emptyList)
        list.insertOrReplace(Key, fullPayer());
    const auto key = TickedPayerKey(list, c.ticked, c.action);
    if (c.expectedMessage.isEmpty()) {
        ASSERT_TRUE(key.ok());
        // On success the single ticked key is returned unchanged.
        EXPECT_EQ(*key, c.ticked.first());
    } else {
        ASSERT_FALSE(key.ok());
        EXPECT_EQ(key.message(), c.expectedMessage);
    }
}

// Cases are named by their first field, so each test name shows its case. RemoveTwo ticks Key
// twice to show that ticks are counted, not distinct keys. EditTwo and SelectTwo tick "x", which
// is not in the list, and still get the one-payer refusal. SelectEmpty gets the tick message
// rather than a "no payers" message.
INSTANTIATE_TEST_SUITE_P(
    Actions, TickedPayer,
    ::testing::Values(
        TickCase{
            "RemoveEmpty", true, {}, PayerListAction::Remove, u"There are no Payers to Remove."_s},
        TickCase{"RemoveNoTick",
                 false,
                 {},
                 PayerListAction::Remove,
                 u"Please place a tick next to the \nPayer you want to Remove."_s},
        TickCase{"RemoveTwo",
                 false,
                 {Key, Key},
                 PayerListAction::Remove,
                 u"Please select one Payer only."_s},
        TickCase{"RemoveOne", false, {Key}, PayerListAction::Remove, {}},
        TickCase{"EditEmpty", true, {}, PayerListAction::Edit, u"There are no Payers to Edit."_s},
        TickCase{"EditNoTick",
                 false,
                 {},
                 PayerListAction::Edit,
                 u"Please place a tick next to the \nPayer you want to edit."_s},
        TickCase{"EditTwo",
                 false,
                 {Key, u"x"_s},
                 PayerListAction::Edit,
                 u"Please select one Payer only."_s},
        TickCase{"EditOne", false, {Key}, PayerListAction::Edit, {}},
        TickCase{"SelectEmpty",
                 true,
                 {},
                 PayerListAction::SelectForReport,
                 u"Please place a tick next to the \nPayer you want to use for this Report."_s},
        TickCase{"SelectNoTick",
                 false,
                 {},
                 PayerListAction::SelectForReport,
                 u"Please place a tick next to the \nPayer you want to use for this Report."_s},
        TickCase{"SelectTwo",
                 false,
                 {Key, u"x"_s},
                 PayerListAction::SelectForReport,
                 u"Please select one Payer only."_s},
        TickCase{"SelectOne", false, {Key}, PayerListAction::SelectForReport, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// With one payer in the list, that payer is ticked whatever key the report names, even one not in
// the list or an empty one.
TEST(PayerToTick, TheOnlyPayerIsTickedWhateverTheReportNames)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    EXPECT_EQ(PayerKeyToTick(list, {}, u"53004085616001"_s), Key);
    EXPECT_EQ(PayerKeyToTick(list, {}, {}), Key);
}

// With several payers, a just-added key wins over the report's key. With no just-added key, the
// report's key is used if the list has it. A report key not in the list, or an empty list, gives
// an empty key.
TEST(PayerToTick, JustAddedComesBeforeTheReportsPayer)
{
    PayerList list;
    list.insertOrReplace(Key, fullPayer());
    list.insertOrReplace(u"53004085616001"_s, fullPayer());
    list.insertOrReplace(u"00123456782000"_s, fullPayer());
    EXPECT_EQ(PayerKeyToTick(list, u"00123456782000"_s, Key), u"00123456782000"_s);
    EXPECT_EQ(PayerKeyToTick(list, {}, Key), Key);
    EXPECT_TRUE(PayerKeyToTick(list, {}, u"99999999999001"_s).isEmpty());
    EXPECT_TRUE(PayerKeyToTick(PayerList(), {}, Key).isEmpty());
}
