#pragma once

#include "payees/payeelistrow.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class Report;
class SessionSettings;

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
};

// How the lists show TFNs: in full, or the last three digits only (the Preferences box).
PayeeListRow::TfnShown tfnShownIn(const SessionSettings& session);

// The columns of the data review.
namespace ReviewColumn {
enum : int { PayeeId, EmpNo, Surname, Given, Tfn, WarningsIgnored, DateSigned, Checked, Count };
}
