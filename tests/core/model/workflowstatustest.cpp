/*
 * Checks how WorkflowStatus::of derives its counters and flags from a Report. Each assertion
 * rebuilds the status, so it reflects every setter called so far.
 */
#include "core/model/workflowstatus.h"

#include "core/model/report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WorkflowStatusRule, CountsTheCompletedSteps)
{
    Report report;
    EXPECT_EQ(WorkflowStatus::of(report).completedSteps, 0);
    report.SetEndDate(u"17/07/2020"_s);
    report.SetPayerName(u"AB"_s);
    report.SetSupplierName(u"S"_s);
    EXPECT_EQ(WorkflowStatus::of(report).completedSteps, 2);
    report.SetListedCount(3);
    report.SetCheckedCount(3);
    EXPECT_FALSE(WorkflowStatus::of(report).generateEnabled);
    report.SetSupplierName(u"SU"_s);
    EXPECT_TRUE(WorkflowStatus::of(report).generateEnabled);
    report.SetCheckedCount(4); // more checked than listed: not "none left"
    EXPECT_FALSE(WorkflowStatus::of(report).generateEnabled);
    // The text is listed minus checked, 3 - 4 = -1, with no clamping at zero.
    EXPECT_EQ(WorkflowStatus::of(report).payeesToCheck, u"-1"_s);
}

} // namespace
