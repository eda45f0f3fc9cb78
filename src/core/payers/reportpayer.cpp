/*
 * Copies a payer record into a report's payer fields through the PayerFields table. It also makes
 * a list payer the report's payer by setting its key and status and marking the report modified.
 */
#include "core/payers/reportpayer.h"

#include "core/model/report.h"
#include "core/payers/payerfields.h"
#include "core/payers/payermessages.h"

using namespace Qt::StringLiterals;

bool CopyPayerToReport(const CPayers& payer, Report& report)
{
    // The change check compares the whole textB block and the date before and after the copy.
    const Report::TextBBlock textsBefore = report.textB();
    const qint64 dateBefore = report.GetPayerFirstReportDate();
    // Each row pairs a record field index with a Report setter member pointer, which is called on
    // the report.
    for (const PayerFieldRow& row : PayerFields)
        (report.*row.setReportValue)(payer.text(row.record));
    report.SetPayerFirstReportDate(payer.GetFirstReportDate());
    // The report file keeps a reserved text of its payer; it travels with the payer record.
    report.SetPayerReservedText(payer.text(CPayers::Field::Reserved5));
    return report.textB() != textsBefore || report.GetPayerFirstReportDate() != dateBefore;
}

void SelectPayerForReport(const QString& key, const CPayers& payer, Report& report)
{
    report.SetPayerKey(key);
    // The returned change flag is ignored; the report is marked modified either way.
    CopyPayerToReport(payer, report);
    report.SetPayerStatus(0);
    report.MarkModified();
}

Status SelectPayerForReport(const PayerList& list, const QString& key, Report& report)
{
    const CPayers* payer = list.find(key);
    if (payer == nullptr)
        return Failure{PayerMessages::TickPayerForReport,
                       QStringLiteral("payer key %1 is not in the payer list").arg(key)};
    SelectPayerForReport(key, *payer, report);
    return {};
}

QString PayerNameOrUpdateRequired(const QString& payerName)
{
    return payerName.size() < 2 ? u"Update Required"_s : payerName;
}
