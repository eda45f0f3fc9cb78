#pragma once

#include "core/model/report.h"

#include <QFile>
#include <QString>
#include <array>
#include <malloc.h>

// A report the size of a very large employer's fortnight: every payee with its own names,
// address, TFN and payroll number, as a report read from a file would have them.
namespace LargeReport {

inline Report make(int payeeCount)
{
    static const std::array<const char16_t*, 8> surnames = {
        u"Mitchell", u"O'Connor", u"Sharma", u"Becker", u"Thompson", u"Kim", u"Rahman", u"Nguyen"};
    static const std::array<const char16_t*, 4> residencies = {
        u"An Australian resident for tax purposes", u"An Australian resident for tax purposes",
        u"A foreign resident for tax purposes", u"A working holiday maker"};
    Report report;
    report.SetEndDate(QStringLiteral("22/11/2024"));
    report.SetPayerName(QStringLiteral("Banksia Hill Nurseries Pty Ltd"));
    report.SetPayerAbn(QStringLiteral("39410843405"));
    report.SetPayerBranch(QStringLiteral("001"));
    report.SetPayerEmail(QStringLiteral("payroll@banksiahill.com.au"));
    report.SetSupplierName(QStringLiteral("Harbourside Payroll Services"));
    report.SetSupplierAbn(QStringLiteral("75086754553"));
    for (int id = 1; id <= payeeCount; ++id) {
        CCards payee(id);
        payee.SetTfn(QStringLiteral("%1").arg(100000000 + id * 7));
        payee.SetTitle(QStringLiteral("Ms"));
        payee.SetSurname(QString::fromUtf16(surnames[std::size_t(id % 8)]) + QString::number(id));
        payee.SetFirstName(QStringLiteral("Given%1").arg(id % 997));
        payee.SetDobDay(QStringLiteral("%1").arg(1 + id % 28, 2, 10, QLatin1Char('0')));
        payee.SetDobMonth(QStringLiteral("%1").arg(1 + id % 12, 2, 10, QLatin1Char('0')));
        payee.SetDobYear(QString::number(1950 + id % 55));
        payee.SetAddress1(QStringLiteral("%1 Banksia Crescent").arg(1 + id % 300));
        payee.SetSuburb(QStringLiteral("Parramatta"));
        payee.SetState(QStringLiteral("NSW"));
        payee.SetPostcode(QStringLiteral("2150"));
        payee.SetEmail(QStringLiteral("payee%1@example.com.au").arg(id));
        payee.SetResidency(QString::fromUtf16(residencies[std::size_t(id % 4)]));
        payee.SetBasisOfPayment(QStringLiteral("Casual employment"));
        payee.SetTaxFreeThreshold(QStringLiteral("0"));
        payee.SetHelpDebt(QStringLiteral("1"));
        payee.SetSignaturePresent(QStringLiteral("1"));
        payee.SetSignedDay(QStringLiteral("11"));
        payee.SetSignedMonth(QStringLiteral("11"));
        payee.SetSignedYear(QStringLiteral("2024"));
        payee.SetPayrollNumber(QStringLiteral("BHN-%1").arg(id, 6, 10, QLatin1Char('0')));
        payee.SetNameChanged(QStringLiteral("0"));
        payee.SetChecked(QStringLiteral("Yes"));
        payee.SetWarningCount(QStringLiteral("0"));
        payee.SetWarningsIgnored(QStringLiteral("No"));
        report.PutPayee(std::move(payee));
    }
    report.SetHighestPayeeId(payeeCount);
    return report;
}

} // namespace LargeReport

// The process's memory, for benchmarks that show how memory grows with the number of payees:
// the heap in use (glibc), and the resident size and its peak (Linux /proc). resetPeak() starts
// a new peak from what is resident now; memory freed to the heap stays resident, so the peak
// is only meaningful for the first run of a benchmark.
namespace ResidentMemory {

inline double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1048576.0;
}

inline double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    }
    return 0;
}
inline double currentMegabytes()
{
    return statusMegabytes("VmRSS:");
}
inline double peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace ResidentMemory
