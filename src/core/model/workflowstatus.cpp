/*
 * Turns a report into the texts and flags the main window shows, reading only the report's getters
 * and keeping no other state. of() counts the three completed steps and puts the missing text in
 * place of an absent payer or supplier. It then works out the payees still to check, and whether
 * Generate is enabled, from the listed and checked counts.
 */
#include "core/model/workflowstatus.h"

#include "core/model/report.h"
#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

QString WorkflowStatus::missingText()
{
    return u"You must update this"_s;
}

WorkflowStatus WorkflowStatus::of(const Report& report)
{
    WorkflowStatus status;
    const QString payer = report.GetPayerName();
    const QString supplier = report.GetSupplierName();
    // A name or end date counts as present only with at least two characters, so a single
    // character is treated like an empty one.
    const bool hasPayer = payer.size() > 1;
    const bool hasSupplier = supplier.size() > 1;
    const bool hasDate = report.GetEndDate().size() > 1;
    status.completedSteps = int(hasPayer) + int(hasSupplier) + int(hasDate);

    status.payerText = hasPayer ? payer : missingText();
    status.supplierText = hasSupplier ? supplier : missingText();
    status.payerTextIsLong = status.payerText.size() > ShortTextLimit;
    status.supplierTextIsLong = status.supplierText.size() > ShortTextLimit;

    status.payerName = status.payerText;
    status.abn = FormatAbn(report.GetPayerAbn());
    status.endDate = report.GetEndDate();
    status.fileReference = report.GetFileReference();
    const qint32 listed = report.GetListedCount();
    status.payeesIncluded = report.GetPayeeCountText();
    // With no payees listed, payeesToCheck stays empty and Generate stays off. For example, 5
    // listed, 5 checked and all three steps done gives "0" with Generate on; 3 checked gives "2".
    // The subtraction is done in 64 bits.
    if (listed != 0) {
        const qint64 toCheck = qint64(listed) - report.GetCheckedCount();
        status.payeesToCheck = QString::number(toCheck);
        status.generateEnabled = toCheck == 0 && status.completedSteps == 3;
    }
    return status;
}
