/*
 * Checks a report's payer against the live payer list after the report opens, setting PayerStatus
 * and collecting the messages to show. Of the payer's fields, only the ABN is refreshed from the
 * list.
 */
#include "core/payers/reportpayercheck.h"

#include "core/model/report.h"
#include "core/payers/livepayerlist.h"
#include "core/payers/payermessages.h"

ReportPayerCheck CheckReportPayer(Report& report, LivePayerList& payers)
{
    ReportPayerCheck check;
    const QString key = report.GetPayerKey();
    if (key.isEmpty())
        return check;
    check.hasPayer = true;
    // The status starts at 0 and is only raised to 2 below, so a failed load and a missing payer
    // both end at 2.
    report.SetPayerStatus(0);

    const Status loaded = payers.load(PayerListLoadCaller::ReportOpen);
    if (!loaded) {
        report.SetPayerStatus(2);
        check.messages.append(loaded.message());
        check.loadFailure = loaded.failure();
    }

    // A list that broke off part-way still holds the records before the break; the payer may
    // be among them.
    const CPayers* payer = payers.list().find(key);
    if (payer == nullptr) {
        report.SetPayerStatus(2);
        check.messages.append(PayerMessages::PayerNotInList);
    } else if (payer->GetAbn() != report.GetPayerAbn()) {
        // The report is not marked modified here, so this ABN update alone does not count as a
        // change.
        report.SetPayerAbn(payer->GetAbn());
        check.messages.append(PayerMessages::PayerAbnChanged);
    }
    return check;
}

ReportPayerCheck CheckReportPayerInFolder(Report& report, const QString& payerListFolder,
                                          const Clock& clock)
{
    // This list is built for this one check and goes out of scope with it.
    LivePayerList payers(payerListFolder, nullptr, clock);
    return CheckReportPayer(report, payers);
}
