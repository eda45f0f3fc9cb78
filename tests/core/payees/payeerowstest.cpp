#include "core/payees/payeerows.h"

#include "core/model/report.h"
#include "core/validation/payeesamples.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The rows' texts are tested through the payee list and the data review; here, what both share.
TEST(PayeeRows, BothListsRunInIdOrderCountOnlyAnExactYesAndPublishTheirOwnCount)
{
    Report report;
    // Only "Yes" exactly counts as checked.
    const std::pair<int, QString> payees[] = {{30, u"Error"_s}, {4, u"Yes"_s}, {12, u"yes"_s}};
    for (const auto& [id, checked] : payees) {
        CCards payee = SamplePayee(id);
        payee.SetChecked(checked);
        report.PutPayee(payee);
    }
    const PayeeRows list = PayeeRows::forPayeeList(report);
    for (const PayeeRows& rows : {list, PayeeRows::forDataReview(report)}) {
        ASSERT_EQ(rows.count(), 3);
        EXPECT_EQ(rows.checkedCount, 1);
        EXPECT_EQ(rows.keys, (std::vector<QVariant>{4, 12, 30}));
    }

    report.SetPayeesChanged(1);
    list.publishAsPayeeList(report);
    EXPECT_EQ(report.GetPayeesChanged(), 0); // the list shows every payee as it now is
    EXPECT_EQ(report.GetListedCount(), 3);
    EXPECT_EQ(report.GetReviewedCount(), 0);
    EXPECT_EQ(report.GetCheckedCount(), 1);
    EXPECT_EQ(report.GetPayeeCountText(), u"3"_s);

    report.RemovePayee(30);
    report.SetPayeesChanged(1);
    PayeeRows::forDataReview(report).publishAsDataReview(report);
    EXPECT_EQ(report.GetPayeesChanged(), 1);
    EXPECT_EQ(report.GetListedCount(), 3); // the list's own count stays until it refreshes
    EXPECT_EQ(report.GetReviewedCount(), 2);
    EXPECT_EQ(report.GetPayeeCountText(), u"2"_s);
}

// Un-Check All on a report with payees is tested through the payee list.
TEST(PayeeRows, UncheckAllLeavesAReportWithoutPayeesUnmodified)
{
    Report empty;
    UncheckAllPayees(empty);
    EXPECT_FALSE(empty.IsModified());
}
