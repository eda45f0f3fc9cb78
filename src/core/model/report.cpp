/*
 * Implements the report's reset, its fortnight dates, payee lookup and insertion, the two storage
 * forms of the last summary, and comparison by value. The last summary lives either in the text
 * block's slot or in a separate UTF-8 buffer, and m_lastSummaryIsUtf8 says which one is current.
 * Each setter clears the other form, so only one of them holds the text. Comparison reads the
 * summary through GetLastSummary(), so a UTF-8 copy and a text copy of the same summary compare
 * equal.
 */
#include "core/model/report.h"

#include <QDate>

namespace {
const QString DateFormat = QStringLiteral("dd/MM/yyyy");
}

void Report::reset()
{
    m_ints.fill(0);
    for (auto* block : {&m_payerSnapshot, &m_supplierDefaults})
        block->fill(QString());
    m_textA.fill(QString());
    m_lastSummaryUtf8.clear();
    m_lastSummaryIsUtf8 = false;
    m_textB.fill(QString());
    m_times.fill(0);
    m_endDate.clear();
    m_startDate.clear();
    m_payees.clear();
    m_modified = false;
}

void Report::SetEndDate(const QString& endDate)
{
    m_endDate = endDate;
    const QDate end = QDate::fromString(endDate, DateFormat);
    // An end date that does not parse as dd/MM/yyyy, an empty one included, leaves the start date
    // empty. Otherwise the start is 13 days back, so the two dates span 14 days counting both
    // ends.
    m_startDate = end.isValid() ? end.addDays(-13).toString(DateFormat) : QString();
}

const CCards* Report::FindPayee(int payeeId) const
{
    const auto found = m_payees.find(payeeId);
    return found == m_payees.end() ? nullptr : &found->second;
}

CCards* Report::FindPayee(int payeeId)
{
    const auto found = m_payees.find(payeeId);
    return found == m_payees.end() ? nullptr : &found->second;
}

void Report::PutPayee(CCards payee)
{
    const int id = payee.GetPayeeId();
    // Files and imports mostly bring payees in ascending ID order: put those straight at the
    // end instead of searching the whole map for their place.
    if (m_payees.empty() || m_payees.rbegin()->first < id) {
        // With a key above every stored one, the end() hint makes the insert amortised constant
        // time.
        m_payees.emplace_hint(m_payees.end(), id, std::move(payee));
        return;
    }
    // Replaces a payee already stored under this ID, so a file that repeats an ID keeps its later
    // entry.
    m_payees.insert_or_assign(id, std::move(payee));
}

QString Report::GetLastSummary() const
{
    return m_lastSummaryIsUtf8 ? QString::fromUtf8(m_lastSummaryUtf8)
                               : m_textA[LastSummaryPosition];
}

void Report::SetLastSummary(QString value)
{
    m_textA[LastSummaryPosition] = std::move(value);
    m_lastSummaryUtf8.clear();
    m_lastSummaryIsUtf8 = false;
}

QByteArray Report::GetLastSummaryUtf8() const
{
    return m_lastSummaryIsUtf8 ? m_lastSummaryUtf8 : m_textA[LastSummaryPosition].toUtf8();
}

void Report::SetLastSummaryUtf8(QByteArray utf8)
{
    m_textA[LastSummaryPosition].clear();
    m_lastSummaryUtf8 = std::move(utf8);
    m_lastSummaryIsUtf8 = true;
}

bool Report::operator==(const Report& other) const
{
    const auto sameTextA = [&] {
        for (int i = 0; i < TextACount; ++i) {
            // Skips the summary slot, which stays empty while the summary is held as UTF-8, and
            // leaves that slot to the decoded comparison below.
            if (i != LastSummaryPosition &&
                m_textA[std::size_t(i)] != other.m_textA[std::size_t(i)])
                return false;
        }
        return GetLastSummary() == other.GetLastSummary();
    };
    return m_ints == other.m_ints && sameTextA() && m_payerSnapshot == other.m_payerSnapshot &&
           m_supplierDefaults == other.m_supplierDefaults && m_textB == other.m_textB &&
           m_times == other.m_times && m_endDate == other.m_endDate &&
           m_startDate == other.m_startDate && m_payees == other.m_payees;
}
