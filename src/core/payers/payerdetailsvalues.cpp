/*
 * Moves the payer details dialog's texts between a report and this value by walking PayerFields.
 * The report's payer copy goes through each row's getter and setter, and the dialog snapshot
 * through each row's snapshotPosition. Only writeTo and sameAs convert the texts through
 * StoredPayerText.
 */
#include "core/payers/payerdetailsvalues.h"

#include "core/model/report.h"

#include <algorithm>

PayerDetailsValues PayerDetailsValues::fromReport(const Report& report)
{
    PayerDetailsValues values;
    for (const PayerFieldRow& row : PayerFields)
        values.setText(row.field, (report.*row.reportValue)());
    return values;
}

PayerDetailsValues PayerDetailsValues::fromSnapshot(const Report& report)
{
    PayerDetailsValues values;
    for (const PayerFieldRow& row : PayerFields)
        values.setText(row.field, report.payerSnapshot()[std::size_t(row.snapshotPosition)]);
    return values;
}

void PayerDetailsValues::writeTo(Report& report) const
{
    for (const PayerFieldRow& row : PayerFields)
        (report.*row.setReportValue)(StoredPayerText(row.field, text(row.field)));
}

void PayerDetailsValues::storeAsSnapshot(Report& report) const
{
    const SnapshotTexts texts = inSnapshotOrder();
    std::copy(texts.begin(), texts.end(), report.payerSnapshot().begin());
}

PayerDetailsValues::SnapshotTexts PayerDetailsValues::inSnapshotOrder() const
{
    SnapshotTexts texts;
    for (const PayerFieldRow& row : PayerFields)
        texts[std::size_t(row.snapshotPosition)] = text(row.field);
    return texts;
}

bool PayerDetailsValues::sameAs(const PayerDetailsValues& other) const
{
    for (const PayerFieldRow& row : PayerFields) {
        // Every field except the ABN/WPN passes through StoredPayerText unchanged, so those texts
        // must match exactly.
        if (StoredPayerText(row.field, text(row.field)) !=
            StoredPayerText(row.field, other.text(row.field)))
            return false;
    }
    return true;
}
