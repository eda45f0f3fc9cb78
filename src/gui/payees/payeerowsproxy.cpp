/*
 * Wraps a SortListModel without changing its rows or columns, and adds two things on top of their
 * texts: right alignment for chosen columns, in both the cells and the headings, and a tooltip on
 * the checked column. For a row marked "Error", that tooltip gives the reason the payee failed.
 * The reason comes from the lookup passed in, keyed by the row's key read as an integer payee ID.
 */
#include "gui/payees/payeerowsproxy.h"

#include "gui/controls/sortlistmodel.h"

using namespace Qt::StringLiterals;

PayeeRowsProxy::PayeeRowsProxy(SortListModel* rows, int checkedColumn, ReasonLookup reasons,
                               QObject* parent)
    : QIdentityProxyModel(parent), m_rows(rows), m_checkedColumn(checkedColumn),
      m_reasons(std::move(reasons))
{
    setSourceModel(rows);
}

QString PayeeRowsProxy::reasonForRow(int row) const
{
    // The lookup is asked only when the cell reads exactly "Error" and a lookup was given; calling
    // an empty std::function would throw.
    if (m_rows->text(row, m_checkedColumn) != u"Error" || !m_reasons)
        return {};
    bool isId = false;
    // A key that is not a whole number gives no reason, rather than a lookup of the 0 that toInt
    // returns on failure.
    const int payeeId = m_rows->key(row).toInt(&isId);
    return isId ? m_reasons(payeeId) : QString();
}

QVariant PayeeRowsProxy::data(const QModelIndex& index, int role) const
{
    if (index.isValid()) {
        if (role == Qt::TextAlignmentRole && m_rightAligned.contains(index.column()))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role == Qt::ToolTipRole && index.column() == m_checkedColumn) {
            const QString reason = reasonForRow(index.row());
            if (!reason.isEmpty())
                return reason;
        }
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant PayeeRowsProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole &&
        m_rightAligned.contains(section))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return QIdentityProxyModel::headerData(section, orientation, role);
}
