#pragma once

#include "core/payers/payerlist.h"
#include "core/result.h"

#include <QString>
#include <QStringList>

// The payer list dialog's buttons that act on the ticked row.
enum class PayerListAction { Remove, Edit, SelectForReport };

// The one ticked key the action may go on with, or the refusal to show: an empty list
// ("There are no Payers to Remove." / "There are no Payers to Edit."; Select for Report asks
// for a tick instead), no tick ("Please place a tick next to the \nPayer you want to …"), or
// more than one ("Please select one Payer only.").
Result<QString> TickedPayerKey(const PayerList& list, const QStringList& tickedKeys,
                               PayerListAction action);

// The row the payer list ticks after a refresh: the only payer when there is one; otherwise the
// payer just added (when a key is given), or else the report's payer. Empty when that key is
// not in the list.
QString PayerKeyToTick(const PayerList& list, const QString& justAddedKey,
                       const QString& reportPayerKey);
