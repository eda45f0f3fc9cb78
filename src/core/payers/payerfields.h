#pragma once

#include "core/model/report.h"
#include "core/payers/cpayers.h"

#include <QString>
#include <cstddef>
#include <iterator>

// The fourteen fields of a payer that the dialogs show and the report copies, in the order of
// the add and edit payer dialogs. A payer has four shapes: the payer list record (CPayers), the
// values of the add and edit dialogs (PayerEntry), the report's copy of its payer and the
// snapshot of the payer details dialog (PayerDetailsValues). Every conversion between them walks
// PayerFields, so a field added there reaches all four.
enum class PayerField : int {
    Ref,
    LegalName,
    TradingName,
    Abn,
    Branch,
    Address1,
    Address2,
    Suburb,
    State,
    Postcode,
    Country,
    ContactName,
    ContactPhone,
    Email
};
inline constexpr int PayerFieldCount = 14;

struct PayerFieldRow {
    PayerField field;
    CPayers::Field record;                  // its text in the payer list record
    QString (Report::*reportValue)() const; // the report's copy of it
    void (Report::*setReportValue)(QString);
    int snapshotPosition; // its text in the payer details snapshot the report file keeps
};

// One row per field, in the order of PayerField. The snapshot keeps the report's own order.
inline constexpr PayerFieldRow PayerFields[] = {
    {PayerField::Ref, CPayers::Field::Ref, &Report::GetPayerRef, &Report::SetPayerRef, 13},
    {PayerField::LegalName, CPayers::Field::LegalName, &Report::GetPayerName, &Report::SetPayerName,
     0},
    {PayerField::TradingName, CPayers::Field::TradingName, &Report::GetPayerTradingName,
     &Report::SetPayerTradingName, 2},
    {PayerField::Abn, CPayers::Field::Abn, &Report::GetPayerAbn, &Report::SetPayerAbn, 1},
    {PayerField::Branch, CPayers::Field::Branch, &Report::GetPayerBranch, &Report::SetPayerBranch,
     3},
    {PayerField::Address1, CPayers::Field::Address1, &Report::GetPayerAddress1,
     &Report::SetPayerAddress1, 4},
    {PayerField::Address2, CPayers::Field::Address2, &Report::GetPayerAddress2,
     &Report::SetPayerAddress2, 5},
    {PayerField::Suburb, CPayers::Field::Suburb, &Report::GetPayerSuburb, &Report::SetPayerSuburb,
     6},
    {PayerField::State, CPayers::Field::State, &Report::GetPayerState, &Report::SetPayerState, 7},
    {PayerField::Postcode, CPayers::Field::Postcode, &Report::GetPayerPostcode,
     &Report::SetPayerPostcode, 8},
    {PayerField::Country, CPayers::Field::Country, &Report::GetPayerCountry,
     &Report::SetPayerCountry, 9},
    {PayerField::ContactName, CPayers::Field::ContactName, &Report::GetPayerContactName,
     &Report::SetPayerContactName, 10},
    {PayerField::ContactPhone, CPayers::Field::ContactPhone, &Report::GetPayerContactPhone,
     &Report::SetPayerContactPhone, 11},
    {PayerField::Email, CPayers::Field::Email, &Report::GetPayerEmail, &Report::SetPayerEmail, 12},
};

static_assert(std::size(PayerFields) == PayerFieldCount);
// Each row at the place of its field; each record text and snapshot position taken once.
static_assert([] {
    bool record[CPayers::TextCount] = {};
    bool snapshot[PayerFieldCount] = {};
    for (int i = 0; i < PayerFieldCount; ++i) {
        const PayerFieldRow& row = PayerFields[i];
        const int text = int(row.record);
        const int position = row.snapshotPosition;
        if (row.field != PayerField(i) || position < 0 || position >= PayerFieldCount ||
            snapshot[position] || record[text])
            return false;
        snapshot[position] = record[text] = true;
    }
    return true;
}());

// The one field whose shown form differs from the stored one: the ABN/WPN is stored as its 11
// digits and shown in groups ("51 824 753 556"). Every other text is shown as stored.
QString ShownPayerText(PayerField field, const QString& stored);
QString StoredPayerText(PayerField field, const QString& shown);
