#pragma once

#include "core/payers/cpayers.h"
#include "core/payers/payerlist.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payertestdata.h"

#include <QFile>
#include <QString>

// Payers for the dialog tests: those of the payer list tests, with the live file written and
// read around them.
namespace GuiTestPayers {

using PayerTestData::Abn;
using PayerTestData::OtherAbn;
using PayerTestData::payer;
using PayerTestData::Wpn;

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
