#pragma once

#include "core/payees/payeelistrow.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class Report;

// The rows of the payee list or of the data review, built from the report's payees in
// ascending ID order, each row keyed by its payee's ID, with the count of payees whose Checked
// is exactly "Yes".
struct PayeeRows {
    std::vector<QStringList> texts;
    std::vector<QVariant> keys;
    int checkedCount = 0;

    int count() const { return int(texts.size()); }

    // "Payee ID", "Emp No", "Surname", "Given Name", "TFN", "Date Signed", "Checked".
    static PayeeRows forPayeeList(const Report& report,
                                  PayeeListRow::TfnShown shown = PayeeListRow::TfnShown::Full);
    // "Payee ID", "Emp No", "Surname", "Given", "TFN", "Warnings Ignored", "Date Signed",
    // "Checked".
    static PayeeRows forDataReview(const Report& report,
                                   PayeeListRow::TfnShown shown = PayeeListRow::TfnShown::Full);

    // What the payee list publishes into the report each time it shows the payees: the counts
    // the main window shows (the count text, ListedCount and CheckedCount: the main window
    // shows what the list last showed), and PayeesChanged back to 0, the list now showing
    // every payee as it is.
    void publishAsPayeeList(Report& report) const;
    // The same counts as the data review publishes them: the count text, ReviewedCount and
    // CheckedCount (PayeesChanged stays as it is).
    void publishAsDataReview(Report& report) const;
};

// Un-Check All: every payee's Checked becomes "No", without a question. The report is marked
// modified when it has a payee.
void UncheckAllPayees(Report& report);

// The columns of the data review.
namespace ReviewColumn {
enum : int { PayeeId, EmpNo, Surname, Given, Tfn, WarningsIgnored, DateSigned, Checked, Count };
}
