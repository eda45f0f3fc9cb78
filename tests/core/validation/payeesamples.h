#pragma once

#include "core/model/ccards.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

// A payee that passes every rule on both sides without a warning; tests change one thing.
inline CCards SamplePayee(int id = 1)
{
    CCards p(id);
    p.SetTfn(u"123456782"_s);
    p.SetTitle(u"Mr"_s);
    p.SetSurname(u"Citizen"_s);
    p.SetFirstName(u"John"_s);
    p.SetSecondName(u"Paul"_s);
    p.SetNameChanged(u"0"_s);
    p.SetDobDay(u"15"_s);
    p.SetDobMonth(u"03"_s);
    p.SetDobYear(u"1980"_s);
    p.SetAddress1(u"12 High St"_s);
    p.SetSuburb(u"Melbourne"_s);
    p.SetState(u"VIC"_s);
    p.SetPostcode(u"3000"_s);
    p.SetEmail(u"john@example.com"_s);
    p.SetBasisOfPayment(u"Full-time employment"_s);
    p.SetResidency(u"An Australian resident for tax purposes"_s);
    p.SetTaxFreeThreshold(u"1"_s);
    p.SetHelpDebt(u"0"_s);
    p.SetSignaturePresent(u"1"_s);
    p.SetSignedDay(u"01"_s);
    p.SetSignedMonth(u"06"_s);
    p.SetSignedYear(u"2024"_s);
    p.SetPayrollNumber(u"E100"_s);
    p.SetChecked(u"No"_s);
    p.SetWarningCount(u"0"_s);
    p.SetWarningsIgnored(u"No"_s);
    return p;
}

// The clock of every test: 15 June 2024, half past ten in the morning, local time.
inline QDateTime SampleNow()
{
    return QDateTime(QDate(2024, 6, 15), QTime(10, 30));
}
