#pragma once

#include "payers/cpayers.h"
#include "payers/payerlist.h"
#include "payers/payerlistfile.h"

#include <QFile>
#include <QString>

// Payers for the dialog tests. The ABNs pass the check digit test; the WPN's nine digits pass
// the TFN test.
namespace GuiTestPayers {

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

inline QString keyOf(const CPayers& payer)
{
    return PayerList::makeKey(payer.GetAbn(), payer.GetBranch());
}

// Writes the live payer list file of the folder with the given payers.
inline void writeLiveList(const QString& folder, std::initializer_list<CPayers> payers)
{
    PayerList list;
    for (const CPayers& payer : payers)
        list.insertOrReplace(keyOf(payer), payer);
    QFile file(PayerListFile::livePath(folder));
    if (file.open(QIODevice::WriteOnly))
        file.write(PayerListFile::write(list));
}

inline PayerList readLiveList(const QString& folder)
{
    PayerList list;
    QFile file(PayerListFile::livePath(folder));
    if (file.open(QIODevice::ReadOnly))
        (void)PayerListFile::readInto(file.readAll(), list);
    return list;
}

} // namespace GuiTestPayers
