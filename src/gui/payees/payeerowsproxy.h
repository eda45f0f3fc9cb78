#pragma once

#include <QIdentityProxyModel>
#include <functional>
#include <set>

class SortListModel;

// What the payee list and the data review show on top of their rows' texts: columns aligned
// to the right, and, as the tooltip of a "Checked" cell reading "Error", the reason the payee
// failed Check All.
class PayeeRowsProxy final : public QIdentityProxyModel {
    Q_OBJECT

public:
    // Gives the reason for a payee ID, or nothing.
    using ReasonLookup = std::function<QString(int payeeId)>;

    PayeeRowsProxy(SortListModel* rows, int checkedColumn, ReasonLookup reasons,
                   QObject* parent = nullptr);

    void setRightAligned(int column) { m_rightAligned.insert(column); }

    // The reason shown for a row, or nothing when the row is not marked "Error".
    QString reasonForRow(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SortListModel* m_rows;
    int m_checkedColumn;
    ReasonLookup m_reasons;
    std::set<int> m_rightAligned;
};
