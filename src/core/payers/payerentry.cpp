/*
 * Builds the add and edit dialogs' values from a payer record and writes them back, converting
 * each text through ShownPayerText or StoredPayerText for each PayerFields row and carrying the
 * first report date alongside.
 */
#include "core/payers/payerentry.h"

PayerEntry PayerEntry::forNewPayer(qint64 nowSecondsSinceEpoch)
{
    PayerEntry entry;
    entry.setText(Field::Branch, QStringLiteral("001"));
    entry.setFirstReportDate(nowSecondsSinceEpoch);
    return entry;
}

PayerEntry PayerEntry::fromRecord(const CPayers& record)
{
    PayerEntry entry;
    for (const PayerFieldRow& row : PayerFields)
        entry.setText(row.field, ShownPayerText(row.field, record.text(row.record)));
    entry.setFirstReportDate(record.GetFirstReportDate());
    return entry;
}

void PayerEntry::writeTo(CPayers& record) const
{
    for (const PayerFieldRow& row : PayerFields)
        record.setText(row.record, StoredPayerText(row.field, text(row.field)));
    record.SetFirstReportDate(firstReportDate());
}
