#pragma once

#include "core/payers/cpayers.h"
#include "core/payers/payerentry.h"
#include "core/payers/payerlist.h"

#include <QString>
#include <initializer_list>
#include <utility>

// Payers the payer tests share. The ABNs pass the check digit test; the WPN's nine digits pass
// the TFN test.
namespace PayerTestData {

inline const QString Abn = QStringLiteral("51824753556");
inline const QString OtherAbn = QStringLiteral("53004085616");
inline const QString Wpn = QStringLiteral("00123456782");

inline CPayers payer(const QString& legalName, const QString& abn = Abn,
                     const QString& branch = QStringLiteral("001"))
{
    CPayers record;
    record.SetRef(QStringLiteral("R-") + legalName.left(3));
    record.SetLegalName(legalName);
    record.SetTradingName(legalName + QStringLiteral(" Trading"));
    record.SetAbn(abn);
    record.SetBranch(branch);
    record.SetAddress1(QStringLiteral("12 Main Street"));
    record.SetSuburb(QStringLiteral("Orrindale"));
    record.SetState(QStringLiteral("VIC"));
    record.SetPostcode(QStringLiteral("3000"));
    record.SetContactName(QStringLiteral("Pat Clerk"));
    record.SetContactPhone(QStringLiteral("03 9123 4567"));
    record.SetEmail(QStringLiteral("pay@example.com.au"));
    record.SetFirstReportDate(1609459200); // 1 January 2021 UTC
    return record;
}

// A list of the given keys and legal names; each payer's ABN and branch are taken from its key.
inline PayerList listOf(std::initializer_list<std::pair<QString, QString>> keysAndNames)
{
    PayerList list;
    for (const auto& [key, name] : keysAndNames)
        list.insertOrReplace(key, payer(name, key.left(11), key.mid(11)));
    return list;
}

// A complete add-dialog entry that passes every rule.
inline PayerEntry validEntry()
{
    using F = PayerEntry::Field;
    PayerEntry entry = PayerEntry::forNewPayer(1609459200);
    entry.setText(F::Ref, QStringLiteral("Own ref"));
    entry.setText(F::LegalName, QStringLiteral("Orrindale Pty Ltd"));
    entry.setText(F::TradingName, QStringLiteral("Orrindale Books"));
    entry.setText(F::Abn, Abn);
    entry.setText(F::Address1, QStringLiteral("PO Box 12"));
    entry.setText(F::Suburb, QStringLiteral("Orrindale"));
    entry.setText(F::State, QStringLiteral("VIC"));
    entry.setText(F::Postcode, QStringLiteral("3000"));
    entry.setText(F::ContactName, QStringLiteral("Pat Clerk"));
    entry.setText(F::ContactPhone, QStringLiteral("03 9123 4567"));
    entry.setText(F::Email, QStringLiteral("pay@example.com.au"));
    return entry;
}

} // namespace PayerTestData
