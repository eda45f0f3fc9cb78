/*
 * Produces the row texts for the payee list and for the data review in one pass over the report's
 * payees, in ascending ID order. build() collects each row's texts, its payee ID as the key, and a
 * count of payees marked "Yes". The publish methods then write those counts back into the report
 * for the status display. UncheckAllPayees sets every payee's checked mark to "No".
 */
#include "core/payees/payeerows.h"

#include "core/model/report.h"
#include "core/payees/payeelistrow.h"

using namespace Qt::StringLiterals;

namespace {

template <typename MakeRow> PayeeRows build(const Report& report, MakeRow makeRow)
{
    PayeeRows rows;
    const std::size_t size = report.Payees().size();
    rows.texts.reserve(size);
    // texts and keys are filled together, so index i of each refers to the same payee.
    rows.keys.reserve(size);
    for (const auto& [id, payee] : report.Payees()) {
        rows.texts.push_back(makeRow(payee));
        rows.keys.emplace_back(id);
        // Only the exact text "Yes" counts as checked; any other value, lower-case "yes" included,
        // does not.
        if (payee.GetChecked() == u"Yes")
            ++rows.checkedCount;
    }
    return rows;
}

} // namespace

PayeeRows PayeeRows::forPayeeList(const Report& report, PayeeListRow::TfnShown shown)
{
    return build(report, [shown](const CCards& payee) {
        const PayeeListRow row = PayeeListRow::fromPayee(payee, shown);
        return QStringList(row.columns.begin(), row.columns.end());
    });
}

PayeeRows PayeeRows::forDataReview(const Report& report, PayeeListRow::TfnShown shown)
{
    return build(report, [shown](const CCards& payee) {
        // The data review has eight columns, with the warning count between TFN and date signed,
        // so its rows differ from the list's seven.
        return QStringList{
            QString::number(payee.GetPayeeId()),
            payee.GetPayrollNumber(),
            payee.GetSurname(),
            payee.GetFirstName(),
            PayeeListRow::tfnText(payee.GetTfn(), shown),
            payee.GetWarningCount(),
            PayeeListRow::dateText(payee.GetSignedDay(), payee.GetSignedMonth(),
                                   payee.GetSignedYear()),
            payee.GetChecked(),
        };
    });
}

void PayeeRows::publishAsPayeeList(Report& report) const
{
    // Publishing the list also resets the payees-changed counter to 0, which publishing the data
    // review does not.
    report.SetListedCount(count());
    report.SetCheckedCount(checkedCount);
    report.SetPayeeCountText(QString::number(count()));
    report.SetPayeesChanged(0);
}

void PayeeRows::publishAsDataReview(Report& report) const
{
    report.SetReviewedCount(count());
    report.SetCheckedCount(checkedCount);
    report.SetPayeeCountText(QString::number(count()));
}

void UncheckAllPayees(Report& report)
{
    for (auto& [id, payee] : report.payees())
        payee.SetChecked(u"No"_s);
    // The report is marked modified only when it has payees, so unchecking an empty report leaves
    // it unmodified.
    if (report.PayeeCount() > 0)
        report.MarkModified();
}
