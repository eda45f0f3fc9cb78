#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

// The rows of a tick-box list: each row keeps its own copy of its column texts, a tick and a
// key of the owner's choosing (a payee ID, a payer key) by which the owner finds the record
// the row stands for. Operations act on the ticked rows, not on the selection.
class SortListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SortListModel(QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    QStringList headers() const { return m_headers; }

    // Appends a row; a missing text is empty. Returns the new row's index.
    int addRow(const QStringList& texts, const QVariant& key = {});
    // Appends many rows at once (fast for long lists).
    void addRows(std::vector<QStringList> rows, std::vector<QVariant> keys = {});
    void clear();

    QString text(int row, int column) const;
    QVariant key(int row) const;
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    std::vector<int> tickedRows() const;
    int tickedCount() const;

    // Sorts by the column's texts; returns false when a text that looked like an amount did
    // not convert (the rows are then still sorted, such texts compared as text).
    bool sortRows(int column, bool ascending);
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A row's tick changed by the user or by setTicked.
    void tickChanged(int row, bool ticked);

private:
    struct Row {
        QStringList texts;
        QVariant key;
        bool ticked = false;
    };

    std::vector<Row> m_rows;
    QStringList m_headers;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};
