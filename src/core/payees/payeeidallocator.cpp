#include "core/payees/payeeidallocator.h"

#include "core/model/report.h"
#include "core/validation/fieldchecks.h"

#include <QString>
#include <algorithm>

namespace {

// The usual ID, a few digits and nothing else, read without building any string; -1 for
// anything else.
int plainDigits(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

int PayeeIdAllocator::requestedId(QStringView column)
{
    const QStringView trimmed = column.trimmed();
    int value = plainDigits(trimmed);
    if (value < 0)
        value = TextToInt(RemoveSpaces(CleanText(trimmed.toString())));
    // A negative or ten-digit "ID" would break the rule that IDs are positive and have at most
    // nine digits (and the next ID above it could overflow), so it counts as unreadable too.
    if (value == NotANumber || value < 0 || value > MaxPayeeId)
        return UnreadableId;
    return value;
}

int PayeeIdAllocator::allocate(QStringView column)
{
    int id = requestedId(column);
    m_report.SetHighestPayeeId(std::max(m_report.GetHighestPayeeId(), id));
    if (m_report.FindPayee(id) != nullptr) {
        id = freshId();
        m_report.SetHighestPayeeId(std::max(m_report.GetHighestPayeeId(), id));
    }
    return id;
}

int PayeeIdAllocator::freshId() const
{
    // Above the highest ID issued and above every payee present, since a report written by
    // another program may hold a HighestPayeeId lower than its payees.
    const Report::PayeeMap& payees = m_report.Payees();
    int highest = m_report.GetHighestPayeeId();
    if (!payees.empty())
        highest = std::max(highest, payees.rbegin()->first);
    if (highest < MaxPayeeId)
        return highest + 1;
    // Nine digits are used up at the top: take the lowest free ID instead.
    int candidate = 1;
    for (auto it = payees.lower_bound(1); it != payees.end() && it->first == candidate; ++it)
        ++candidate;
    return candidate;
}
