/*
 * Builds the report and payees the lodgement tests share, with two small helpers for reading
 * records. report() fills every supplier and payer field with its own value and adds one payee per
 * id given. payee() gives every payee the same details apart from the id and a payroll number
 * EMP-<id>, so tests tell payees apart by that number. record() runs a build step on a
 * RecordBuilder writing into a string, and positions() cuts a field out by its columns.
 */
#pragma once

#include "core/lodgement/recordbuilder.h"
#include "core/model/report.h"

#include <QString>

// Well-formed report data for the lodgement tests: every field distinct, so that a value in the
// wrong place shows.
namespace LodgementTestData {

// Values are given as a user enters them: generation turns postcode "800" into 0800, the residency
// wording into A, and the "1"/"0" flags into Y/N, as the summary test's text shows.
inline CCards payee(int id)
{
    CCards payee(id);
    payee.SetTfn(QStringLiteral("123456782"));
    payee.SetSurname(QStringLiteral("Nguyen"));
    payee.SetFirstName(QStringLiteral("Mai"));
    payee.SetSecondName(QStringLiteral("Anh"));
    payee.SetPrevSurname(QStringLiteral("Tran"));
    payee.SetPrevFirstName(QStringLiteral("Linh"));
    payee.SetPrevSecondName(QStringLiteral("Thi"));
    payee.SetDobDay(QStringLiteral("07"));
    payee.SetDobMonth(QStringLiteral("03"));
    payee.SetDobYear(QStringLiteral("1988"));
    payee.SetAddress1(QStringLiteral("14 Wattle Street"));
    payee.SetAddress2(QStringLiteral("Unit 2"));
    payee.SetSuburb(QStringLiteral("Darwin"));
    payee.SetState(QStringLiteral("NT"));
    payee.SetPostcode(QStringLiteral("800"));
    payee.SetCountry(QString());
    payee.SetEmail(QStringLiteral("mai.nguyen@example.com.au"));
    payee.SetResidency(QStringLiteral("An Australian resident for tax purposes"));
    payee.SetBasisOfPayment(QStringLiteral("Part-time employment"));
    payee.SetTaxFreeThreshold(QStringLiteral("1"));
    payee.SetHelpDebt(QStringLiteral("0"));
    payee.SetSignaturePresent(QStringLiteral("1"));
    payee.SetSignedDay(QStringLiteral("02"));
    payee.SetSignedMonth(QStringLiteral("01"));
    payee.SetSignedYear(QStringLiteral("2021"));
    // The only per-payee value, so EMP-5 and EMP-9 in a text show which payee a line belongs to.
    payee.SetPayrollNumber(QStringLiteral("EMP-%1").arg(id));
    payee.SetTitle(QStringLiteral("Ms"));
    payee.SetNameChanged(QStringLiteral("1"));
    payee.SetChecked(QStringLiteral("Yes"));
    payee.SetWarningCount(QStringLiteral("0"));
    payee.SetWarningsIgnored(QStringLiteral("No"));
    return payee;
}

// Payees are put in the order the ids are listed, and the default gives a report with none.
inline Report report(std::initializer_list<int> payeeIds = {})
{
    Report report;
    // Entered with slashes; the lodged and summary form is 14012021.
    report.SetEndDate(QStringLiteral("14/01/2021"));
    report.SetFileReference(QStringLiteral("FORTNIGHT-02"));
    // The key is the payer ABN and branch set below, joined.
    report.SetPayerKey(QStringLiteral("51824753556001"));
    report.SetSupplierName(QStringLiteral("Ledger Lane Bookkeeping"));
    report.SetSupplierAbn(QStringLiteral("53004085616"));
    report.SetSupplierStreet1(QStringLiteral("Level 3, 120 Collins Street"));
    report.SetSupplierStreet2(QStringLiteral("Suite 4"));
    report.SetSupplierSuburb(QStringLiteral("Melbourne"));
    report.SetSupplierState(QStringLiteral("VIC"));
    report.SetSupplierPostcode(QStringLiteral("3000"));
    report.SetSupplierCountry(QString());
    report.SetSupplierPostal1(QStringLiteral("PO Box 1190"));
    report.SetSupplierPostal2(QStringLiteral("GPO"));
    report.SetSupplierPostalSuburb(QStringLiteral("Carlton"));
    report.SetSupplierPostalState(QStringLiteral("VIC"));
    report.SetSupplierPostalPostcode(QStringLiteral("3053"));
    report.SetSupplierPostalCountry(QStringLiteral("AUSTRALIA"));
    report.SetSupplierContactName(QStringLiteral("Jo"));
    report.SetSupplierContactPhone(QStringLiteral("03 9654 1200"));
    report.SetSupplierFax(QStringLiteral("03 9654 1299"));
    report.SetSupplierEmail(QStringLiteral("lodge@ledgerlane.com.au"));
    report.SetSupplierGatewayId(QStringLiteral("GW12345"));
    report.SetPayerName(QStringLiteral("Orrindale Pty Ltd"));
    report.SetPayerAbn(QStringLiteral("51824753556"));
    report.SetPayerTradingName(QStringLiteral("Orrindale Nursery"));
    report.SetPayerBranch(QStringLiteral("001"));
    report.SetPayerAddress1(QStringLiteral("PO Box 77"));
    report.SetPayerAddress2(QStringLiteral("Shed 5"));
    report.SetPayerSuburb(QStringLiteral("Hobart"));
    report.SetPayerState(QStringLiteral("TAS"));
    report.SetPayerPostcode(QStringLiteral("7000"));
    report.SetPayerCountry(QString());
    report.SetPayerContactName(QStringLiteral("Sam Okafor"));
    report.SetPayerContactPhone(QStringLiteral("03 6231 4455"));
    report.SetPayerEmail(QStringLiteral("payroll@orrindale.com.au"));
    for (const int id : payeeIds)
        report.PutPayee(payee(id));
    return report;
}

// One record built by `build` as plain text.
template <typename Build> QString record(Build build)
{
    QString text;
    // The builder writes into text, which is returned once build has run.
    RecordBuilder builder(text);
    build(builder);
    return text;
}

// Characters `first` to `last` (counted from 1, as the record layouts count them).
inline QString positions(const QString& record, qsizetype first, qsizetype last)
{
    // Columns are 1-based and inclusive, so positions(r, 17, 46) is mid(16, 30), thirty
    // characters.
    return record.mid(first - 1, last - first + 1);
}

} // namespace LodgementTestData
