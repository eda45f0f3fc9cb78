/*
 * Turns the payer list dialog's ticks into the one key an action may use, or a refusal message to
 * show. It also picks which row to tick after a refresh.
 */
#include "core/payers/payerselection.h"

#include "core/payers/payermessages.h"

namespace {

// Select for Report breaks out to the final return, which also serves any value outside the three
// actions.
const QString& noTickMessage(PayerListAction action)
{
    switch (action) {
    case PayerListAction::Remove:
        return PayerMessages::TickPayerToRemove;
    case PayerListAction::Edit:
        return PayerMessages::TickPayerToEdit;
    case PayerListAction::SelectForReport:
        break;
    }
    return PayerMessages::TickPayerForReport;
}

} // namespace

Result<QString> TickedPayerKey(const PayerList& list, const QStringList& tickedKeys,
                               PayerListAction action)
{
    // The empty list is checked before the ticks. Select for Report has no empty-list message, so
    // it gets the tick request.
    if (list.isEmpty()) {
        if (action == PayerListAction::Remove)
            return Failure{PayerMessages::NoPayersToRemove, QStringLiteral("empty payer list")};
        if (action == PayerListAction::Edit)
            return Failure{PayerMessages::NoPayersToEdit, QStringLiteral("empty payer list")};
        return Failure{noTickMessage(action), QStringLiteral("empty payer list")};
    }
    if (tickedKeys.isEmpty())
        return Failure{noTickMessage(action), QStringLiteral("no row ticked")};
    if (tickedKeys.size() > 1)
        return Failure{PayerMessages::SelectOnePayerOnly,
                       QStringLiteral("%1 rows ticked").arg(tickedKeys.size())};
    return tickedKeys.first();
}

QString PayerKeyToTick(const PayerList& list, const QString& justAddedKey,
                       const QString& reportPayerKey)
{
    if (list.size() == 1)
        return list.entries().begin()->first;
    // An empty just-added key falls back to the report's key. A chosen key that is missing gives
    // an empty result, and the other key is not tried.
    const QString& wanted = justAddedKey.isEmpty() ? reportPayerKey : justAddedKey;
    return list.contains(wanted) ? wanted : QString();
}
