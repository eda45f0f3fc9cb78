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
    using F = CCards::Field;
    for (int id = 1; id <= payeeCount; ++id) {
        std::array<QString, CCards::TextCount> made;
        const auto set = [&made](F field, QString value) { made[std::size_t(field)] = value; };
        set(F::Tfn, QStringLiteral("%1").arg(100000000 + id * 7));
        set(F::Title, QStringLiteral("Ms"));
        set(F::Surname, QString::fromUtf16(surnames[std::size_t(id % 8)]) + QString::number(id));
        set(F::FirstName, QStringLiteral("Given%1").arg(id % 997));
        set(F::DobDay, QStringLiteral("%1").arg(1 + id % 28, 2, 10, QLatin1Char('0')));
        set(F::DobMonth, QStringLiteral("%1").arg(1 + id % 12, 2, 10, QLatin1Char('0')));
        set(F::DobYear, QString::number(1950 + id % 55));
        set(F::Address1, QStringLiteral("%1 Banksia Crescent").arg(1 + id % 300));
        set(F::Suburb, QStringLiteral("Parramatta"));
        set(F::State, QStringLiteral("NSW"));
        set(F::Postcode, QStringLiteral("2150"));
        set(F::Email, QStringLiteral("payee%1@example.com.au").arg(id));
        set(F::Residency, QString::fromUtf16(residencies[std::size_t(id % 4)]));
        set(F::BasisOfPayment, QStringLiteral("Casual employment"));
        set(F::TaxFreeThreshold, QStringLiteral("0"));
        set(F::HelpDebt, QStringLiteral("1"));
        set(F::SignaturePresent, QStringLiteral("1"));
        set(F::SignedDay, QStringLiteral("11"));
        set(F::SignedMonth, QStringLiteral("11"));
        set(F::SignedYear, QStringLiteral("2024"));
        set(F::PayrollNumber, QStringLiteral("BHN-%1").arg(id, 6, 10, QLatin1Char('0')));
        set(F::NameChanged, QStringLiteral("0"));
        set(F::Checked, QStringLiteral("Yes"));
        set(F::WarningCount, QStringLiteral("0"));
        set(F::WarningsIgnored, QStringLiteral("No"));
        report.PutPayee(CCards::fromTexts(id, made)); // one buffer, as a read report has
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
