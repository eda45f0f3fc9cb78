/*
 * Checks that the PayerFields table carries every payer text between the shapes it links: the
 * CPayers record, the PayerEntry being typed, the report's payer copy, and the details values with
 * their snapshot. Each record text is made distinct so that a row pointing at the wrong slot
 * fails, and a second test pins the snapshot's slot order.
 */
#include "core/payers/payerfields.h"

#include "core/model/report.h"
#include "core/payers/payerdetailsvalues.h"
#include "core/payers/payerentry.h"
#include "core/payers/reportpayer.h"
#include "payertestdata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every text of the record different, so that a field copied to the wrong place shows.
CPayers everyFieldDifferent()
{
    CPayers record;
    for (int i = 0; i < CPayers::TextCount; ++i)
        record.setText(i, u"text %1"_s.arg(i));
    // The ABN text is then replaced with a valid ABN, so the entry shows it grouped as 51 824 753
    // 556.
    record.SetAbn(PayerTestData::Abn);
    record.SetFirstReportDate(1609459200);
    return record;
}

TEST(PayerFields, EveryFieldTravelsThroughEveryShape)
{
    const CPayers record = everyFieldDifferent();

    const PayerEntry entry = PayerEntry::fromRecord(record);
    CPayers back;
    entry.writeTo(back);
    Report report;
    EXPECT_TRUE(CopyPayerToReport(record, report));
    const PayerDetailsValues details = PayerDetailsValues::fromReport(report);
    details.storeAsSnapshot(report);
    const PayerDetailsValues snapshot = PayerDetailsValues::fromSnapshot(report);

    for (const PayerFieldRow& row : PayerFields) {
        const QString& stored = record.text(row.record);
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(entry.text(row.field), ShownPayerText(row.field, stored));
        EXPECT_EQ(back.text(row.record), stored);
        // Each row holds a pointer to the report getter for its field, and the getter is called on
        // the report.
        EXPECT_EQ((report.*row.reportValue)(), stored);
        EXPECT_EQ(details.text(row.field), stored);
        EXPECT_EQ(snapshot.text(row.field), stored);
    }
    EXPECT_EQ(entry.text(PayerField::Abn), u"51 824 753 556"_s);
    EXPECT_EQ(back.GetFirstReportDate(), record.GetFirstReportDate());
    EXPECT_EQ(report.GetPayerFirstReportDate(), record.GetFirstReportDate());
    EXPECT_EQ(report.GetPayerReservedText(), record.text(CPayers::Field::Reserved5));
    // CopyPayerToReport returns whether it changed the report, so copying the same record a second
    // time returns false.
    EXPECT_FALSE(CopyPayerToReport(record, report)) << "nothing changed the second time";
}

TEST(PayerFields, TheSnapshotKeepsTheReportFilesOrder)
{
    const CPayers record = everyFieldDifferent();
    using F = CPayers::Field;
    // Snapshot slots follow the report file's order, which differs from the record's field order,
    // so each position is checked against the record text named here.
    const F order[] = {F::LegalName,   F::Abn,          F::TradingName, F::Branch,   F::Address1,
                       F::Address2,    F::Suburb,       F::State,       F::Postcode, F::Country,
                       F::ContactName, F::ContactPhone, F::Email,       F::Ref};
    Report report;
    CopyPayerToReport(record, report);
    PayerDetailsValues::fromReport(report).storeAsSnapshot(report);
    for (std::size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(report.payerSnapshot()[i], record.text(order[i])) << "position " << i;
}

} // namespace
