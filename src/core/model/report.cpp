#include "model/report.h"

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
    m_payees.insert_or_assign(id, std::move(payee));
}

bool Report::operator==(const Report& other) const
{
    return m_ints == other.m_ints && m_textA == other.m_textA &&
           m_payerSnapshot == other.m_payerSnapshot &&
           m_supplierDefaults == other.m_supplierDefaults && m_textB == other.m_textB &&
           m_times == other.m_times && m_endDate == other.m_endDate &&
           m_startDate == other.m_startDate && m_payees == other.m_payees;
}
