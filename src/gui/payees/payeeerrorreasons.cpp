/*
 * Explains why a payee is marked "Error". remember caches each Check All outcome by payee ID,
 * dropping payees that passed. reasonFor answers from that cache, or else rechecks the stored
 * payee on a scratch report and caches whatever comes back, so each payee is rechecked at most
 * once.
 */
#include "gui/payees/payeeerrorreasons.h"

#include "core/clock.h"
#include "core/model/report.h"
#include "core/validation/checkall.h"

using namespace Qt::StringLiterals;

PayeeErrorReasons::PayeeErrorReasons(const Report& report, const Clock& clock)
    : m_report(report), m_clock(clock)
{
}

void PayeeErrorReasons::remember(const CheckAllResult& result)
{
    for (const PayeeCheckOutcome& outcome : result.outcomes) {
        if (outcome.passed)
            m_reasons.erase(outcome.payeeId);
        else
            m_reasons.insert_or_assign(outcome.payeeId, outcome.reason);
    }
}

QString PayeeErrorReasons::reasonFor(int payeeId) const
{
    const CCards* payee = m_report.FindPayee(payeeId);
    // A payee that is missing or not marked exactly "Error" gets an empty reason, and nothing is
    // cached for it.
    if (payee == nullptr || payee->GetChecked() != u"Error")
        return {};
    if (const auto known = m_reasons.find(payeeId); known != m_reasons.end())
        return known->second;
    // Check All writes back into the payee it checks, so it runs on a copy of its own.
    Report scratch;
    scratch.PutPayee(*payee);
    const Result<PayeeCheckOutcome> outcome = CheckStoredPayee(scratch, payeeId, m_clock.now());
    // A failed check or a pass caches an empty reason, so it is not retried on later calls.
    const QString reason = outcome && !outcome->passed ? outcome->reason : QString();
    m_reasons.insert_or_assign(payeeId, reason);
    return reason;
}
