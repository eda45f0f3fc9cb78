#include "model/reportfile.h"

#include <gtest/gtest.h>

namespace {

Report sampleReport()
{
    Report report;
    report.SetEndDate(QStringLiteral("14/01/2021"));
    report.SetPayerKey(QStringLiteral("51824753556001"));
    report.SetPayerName(QStringLiteral("Orrindale Pty Ltd"));
    report.SetSupplierName(QStringLiteral("Bookkeeping & Co"));
    report.SetHighestPayeeId(12);
    report.ints()[3] = 77; // a working value of some dialog
    report.textA()[20] = QStringLiteral("working text");
    for (int id : {7, 3, 12}) {
        CCards payee(id);
        payee.SetSurname(QStringLiteral("Surname %1").arg(id));
        payee.SetWarningsIgnored(QStringLiteral("No"));
        report.PutPayee(payee);
    }
    return report;
}

} // namespace

TEST(ReportModel, EndDateSetsStartDateThirteenDaysEarlier)
{
    Report report;
    report.SetEndDate(QStringLiteral("14/01/2021"));
    EXPECT_EQ(report.GetStartDate(), QStringLiteral("01/01/2021"));
}

TEST(ReportModel, PayeesIterateInAscendingIdOrder)
{
    const Report report = sampleReport();
    std::vector<int> ids;
    for (const auto& [id, payee] : report.Payees())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{3, 7, 12}));
}

TEST(ReportFile, WriteReadWriteGivesTheSameBytes)
{
    const QByteArray first = ReportFile::write(sampleReport());
    const auto read = ReportFile::read(first);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(ReportFile::write(*read), first);
    EXPECT_TRUE(*read == sampleReport());
}

TEST(ReportFile, EmptyReportEndsWithDatesAndZeroCount)
{
    const QByteArray bytes = ReportFile::write(Report());
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("FFFEFF00FFFEFF0000000000")));
}
