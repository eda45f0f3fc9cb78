#include "core/payers/payerentry.h"

#include "core/validation/fieldchecks.h"

namespace {

// The dialog fields, in the order of their enum, and the record fields they show.
constexpr std::pair<PayerEntry::Field, CPayers::Field> RecordFields[] = {
    {PayerEntry::Field::Ref, CPayers::Field::Ref},
    {PayerEntry::Field::LegalName, CPayers::Field::LegalName},
    {PayerEntry::Field::TradingName, CPayers::Field::TradingName},
    {PayerEntry::Field::Abn, CPayers::Field::Abn},
    {PayerEntry::Field::Branch, CPayers::Field::Branch},
    {PayerEntry::Field::Address1, CPayers::Field::Address1},
    {PayerEntry::Field::Address2, CPayers::Field::Address2},
    {PayerEntry::Field::Suburb, CPayers::Field::Suburb},
    {PayerEntry::Field::State, CPayers::Field::State},
    {PayerEntry::Field::Postcode, CPayers::Field::Postcode},
    {PayerEntry::Field::Country, CPayers::Field::Country},
    {PayerEntry::Field::ContactName, CPayers::Field::ContactName},
    {PayerEntry::Field::ContactPhone, CPayers::Field::ContactPhone},
    {PayerEntry::Field::Email, CPayers::Field::Email},
};

} // namespace

CPayers::Field PayerEntry::recordField(Field field)
{
    return RecordFields[std::size_t(field)].second;
}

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
    for (const auto& [entryField, recordField] : RecordFields)
        entry.setText(entryField, record.text(recordField));
    entry.setText(Field::Abn, FormatAbn(record.GetAbn()));
    entry.setFirstReportDate(record.GetFirstReportDate());
    return entry;
}
