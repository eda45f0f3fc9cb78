#include "core/payers/payerdetailsvalues.h"

#include "core/model/report.h"
#include "core/validation/fieldchecks.h"

namespace {

using Field = PayerDetailsValues::Field;
using Getter = QString (Report::*)() const;
using Setter = void (Report::*)(QString);

struct ReportField {
    Field field;
    Getter get;
    Setter set;
};

// The payer copy of the report, in the dialog's snapshot order.
const ReportField ReportFields[] = {
    {Field::LegalName, &Report::GetPayerName, &Report::SetPayerName},
    {Field::Abn, &Report::GetPayerAbn, &Report::SetPayerAbn},
    {Field::TradingName, &Report::GetPayerTradingName, &Report::SetPayerTradingName},
    {Field::Branch, &Report::GetPayerBranch, &Report::SetPayerBranch},
    {Field::Address1, &Report::GetPayerAddress1, &Report::SetPayerAddress1},
    {Field::Address2, &Report::GetPayerAddress2, &Report::SetPayerAddress2},
    {Field::Suburb, &Report::GetPayerSuburb, &Report::SetPayerSuburb},
    {Field::State, &Report::GetPayerState, &Report::SetPayerState},
    {Field::Postcode, &Report::GetPayerPostcode, &Report::SetPayerPostcode},
    {Field::Country, &Report::GetPayerCountry, &Report::SetPayerCountry},
    {Field::ContactName, &Report::GetPayerContactName, &Report::SetPayerContactName},
    {Field::ContactPhone, &Report::GetPayerContactPhone, &Report::SetPayerContactPhone},
    {Field::Email, &Report::GetPayerEmail, &Report::SetPayerEmail},
    {Field::Ref, &Report::GetPayerRef, &Report::SetPayerRef},
};

} // namespace

PayerDetailsValues PayerDetailsValues::fromReport(const Report& report)
{
    PayerDetailsValues values;
    for (const ReportField& f : ReportFields)
        values.setText(f.field, (report.*f.get)());
    return values;
}

PayerDetailsValues PayerDetailsValues::fromSnapshot(const Report& report)
{
    PayerDetailsValues values;
    for (int i = 0; i < FieldCount; ++i)
        values.m_texts[std::size_t(i)] = report.payerSnapshot()[std::size_t(i)];
    return values;
}

void PayerDetailsValues::writeTo(Report& report) const
{
    for (const ReportField& f : ReportFields) {
        const QString& value = text(f.field);
        (report.*f.set)(f.field == Field::Abn ? RemoveSpaces(value) : value);
    }
}

void PayerDetailsValues::storeAsSnapshot(Report& report) const
{
    for (int i = 0; i < FieldCount; ++i)
        report.payerSnapshot()[std::size_t(i)] = m_texts[std::size_t(i)];
}

bool PayerDetailsValues::sameAs(const PayerDetailsValues& other) const
{
    for (int i = 0; i < FieldCount; ++i) {
        const auto field = Field(i);
        const bool same = field == Field::Abn
                              ? RemoveSpaces(text(field)) == RemoveSpaces(other.text(field))
                              : text(field) == other.text(field);
        if (!same)
            return false;
    }
    return true;
}
