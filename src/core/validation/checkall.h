#pragma once

#include "core/model/report.h"
#include "core/progress.h"
#include "core/result.h"
#include "core/validation/payeefield.h"

#include <QDateTime>
#include <QString>
#include <vector>

// Check All: every stored payee re-checked from its stored fields, rules in table order, the
// first failure deciding. Each payee ends "Yes" or "Error".

inline const QString NoPayeesToCheckMessage = QStringLiteral("There are no Payees to Check.");
inline const QString CheckErrorsMessage = QStringLiteral(
    "Completed - Errors were detected. \n\nPayee List has been sorted by the Checked column to "
    "move all Payees that need to be Updated to the top of the List for easy identification.");
inline const QString CheckNoErrorsMessage = QStringLiteral("Completed - there were no errors.");

struct PayeeCheckOutcome {
    int payeeId = 0;
    bool passed = false; // Checked is now "Yes"; otherwise "Error"
    // When it failed: the rule (1 to 48), its field, and what to fix in plain words. The reason
    // is for the clerk only; it is not kept in the payee or the report file.
    int rule = 0;
    PayeeField field = PayeeField::Tfn;
    QString reason;
};

struct CheckAllResult {
    std::vector<PayeeCheckOutcome> outcomes; // the checked payees, in ascending ID order
    std::vector<int> skippedIds;             // payees with an ID of 0 or less, not checked
    int checkedCount = 0;
    int errorCount = 0;
    // The closing message (OK button): NoPayeesToCheckMessage, CheckErrorsMessage or
    // CheckNoErrorsMessage.
    QString message;
    // The user cancelled through the progress callback: every payee is as it was before the
    // run, the report's modified mark included, and nothing else here is filled in.
    bool cancelled = false;
};

// Checks one stored payee and writes back what Check All writes: State and Country
// upper-cased (always), the Date Signed parts normalised (once the rules reach them), Checked,
// and on a pass the TFN, postcode, e-mail and date of birth parts without the spaces the rules
// ignored. Marks the report modified. now is the local date and time the date signed must not
// be later than. Fails only when there is no payee with that ID.
Result<PayeeCheckOutcome> CheckStoredPayee(Report& report, int payeeId, const QDateTime& now);

// Checks every payee with a positive ID in ascending ID order. The progress callback, when
// given, hears how many payees are done and may cancel the run.
CheckAllResult CheckAllPayees(Report& report, const QDateTime& now,
                              const ProgressCallback& progress = {});
