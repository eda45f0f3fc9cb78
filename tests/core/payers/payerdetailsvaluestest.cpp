/*
 * Tests the payer details held on a report. The values are read from the report's payer copy or
 * from its stored snapshot, written back to the report, stored as a snapshot that survives a
 * report file round trip, and compared with sameAs. Each test builds its own Report, so the tests
 * share no state.
 */
#include "core/payers/payerdetailsvalues.h"

#include "core/model/report.h"
#include "core/model/reportfile.h"
#include "core/payers/reportpayer.h"
#include "payertestdata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using F = PayerDetailsValues::Field;

TEST(PayerDetailsValues, ReadsTheReportsPayerCopyInSnapshotOrder)
{
    Report report;
    // The key is the 11-digit ABN followed by the 3-digit branch, fourteen characters in all.
    SelectPayerForReport(u"51824753556001"_s, PayerTestData::payer(u"Acme"_s), report);
    const PayerDetailsValues values = PayerDetailsValues::fromReport(report);
    EXPECT_EQ(values.text(F::LegalName), u"Acme"_s);
    EXPECT_EQ(values.text(F::Abn), PayerTestData::Abn);
    EXPECT_EQ(values.text(F::Ref), u"R-Acm"_s);
    EXPECT_EQ(values.text(F::ContactPhone), u"03 9123 4567"_s);
}

TEST(PayerDetailsValues, WritingBackRemovesTheAbnBlanks)
{
    Report report;
    PayerDetailsValues values;
    // The ABN is typed with blanks between its digit groups, and writeTo stores it as digits only,
    // equal to PayerTestData::Abn.
    values.setText(F::Abn, u"51 824 753 556"_s);
    values.setText(F::Email, u"a@b.co"_s);
    values.writeTo(report);
    EXPECT_EQ(report.GetPayerAbn(), PayerTestData::Abn);
    EXPECT_EQ(report.GetPayerEmail(), u"a@b.co"_s);
}

TEST(PayerDetailsValues, SnapshotTravelsWithTheReportFile)
{
    Report report;
    SelectPayerForReport(u"51824753556001"_s, PayerTestData::payer(u"Acme"_s), report);
    PayerDetailsValues::fromReport(report).storeAsSnapshot(report);
    // Snapshot slots follow the report file's order: slot 0 holds the legal name and slot 13 the
    // reference, while slot 14 lies past the fourteen payer texts and stays empty.
    EXPECT_EQ(report.payerSnapshot()[0], u"Acme"_s);
    EXPECT_EQ(report.payerSnapshot()[13], u"R-Acm"_s);
    EXPECT_TRUE(report.payerSnapshot()[14].isEmpty());

    // After the report is written to bytes and read back, the snapshot must still match the payer
    // copy in the reopened report.
    const auto reopened = ReportFile::read(ReportFile::write(report));
    ASSERT_TRUE(reopened.ok());
    EXPECT_TRUE(PayerDetailsValues::fromSnapshot(*reopened).sameAs(
        PayerDetailsValues::fromReport(*reopened)));
}

TEST(PayerDetailsValues, SelectingAnotherPayerDiffersFromTheSnapshot)
{
    Report report;
    SelectPayerForReport(u"51824753556001"_s, PayerTestData::payer(u"Acme"_s), report);
    PayerDetailsValues::fromReport(report).storeAsSnapshot(report);
    SelectPayerForReport(u"53004085616001"_s,
                         PayerTestData::payer(u"Zed"_s, PayerTestData::OtherAbn), report);
    EXPECT_FALSE(
        PayerDetailsValues::fromSnapshot(report).sameAs(PayerDetailsValues::fromReport(report)));
}

TEST(PayerDetailsValues, AbnBlanksAloneAreNoChange)
{
    PayerDetailsValues shown;
    shown.setText(F::Abn, u"51 824 753 556"_s);
    PayerDetailsValues snapshot;
    snapshot.setText(F::Abn, PayerTestData::Abn);
    // sameAs ignores blanks in the ABN, but any other differing text makes the values unequal.
    EXPECT_TRUE(shown.sameAs(snapshot));
    snapshot.setText(F::Ref, u"x"_s);
    EXPECT_FALSE(shown.sameAs(snapshot));
}
