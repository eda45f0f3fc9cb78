/*
 * Holds a flat table of text rows, each with a caller's key and a tick in column 0, for a view to
 * show, tick and sort. Rows added with addRow() or addRows() are padded or cut to the header
 * count. Ticks change only through setTicked(), which setData() and setAllTicked() both call.
 * sortRows() builds a SortKey for each cell of the column, orders the row indexes with a stable
 * sort, moves the rows and remaps persistent indexes so that selections follow their rows.
 */
#include "gui/controls/sortlistmodel.h"

#include "gui/controls/sortkey.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

SortListModel::SortListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SortListModel::setHeaders(const QStringList& headers)
{
    beginResetModel();
    m_headers = headers;
    // Keeps every row at exactly one text per header: extra texts are dropped and missing ones
    // become empty.
    for (Row& row : m_rows)
        row.texts.resize(m_headers.size());
    endResetModel();
}

int SortListModel::addRow(const QStringList& texts, const QVariant& key)
{
    const int index = int(m_rows.size());
    beginInsertRows({}, index, index);
    Row row{texts, key, false};
    row.texts.resize(m_headers.size());
    m_rows.push_back(std::move(row));
    endInsertRows();
    return index;
}

void SortListModel::addRows(std::vector<QStringList> rows, std::vector<QVariant> keys)
{
    if (rows.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The keys may run short; rows beyond them get an invalid QVariant.
        Row row{std::move(rows[i]), i < keys.size() ? keys[i] : QVariant(), false};
        row.texts.resize(m_headers.size());
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
}

void SortListModel::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    // shrink_to_fit frees the rows' storage as well as emptying the vector.
    m_rows.shrink_to_fit();
    endResetModel();
}

QString SortListModel::text(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_headers.size())
        return {};
    return m_rows[std::size_t(row)].texts[column];
}

QVariant SortListModel::key(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[std::size_t(row)].key;
}

bool SortListModel::isTicked(int row) const
{
    return row >= 0 && row < int(m_rows.size()) && m_rows[std::size_t(row)].ticked;
}

void SortListModel::setTicked(int row, bool ticked)
{
    // Nothing is emitted when the tick already has that value, so setAllTicked() signals only the
    // rows it changes.
    if (row < 0 || row >= int(m_rows.size()) || m_rows[std::size_t(row)].ticked == ticked)
        return;
    m_rows[std::size_t(row)].ticked = ticked;
    const QModelIndex cell = index(row, 0);
    // The tick lives in column 0 only, so only that cell is reported as changed.
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit tickChanged(row, ticked);
}

void SortListModel::setAllTicked(bool ticked)
{
    for (int row = 0; row < int(m_rows.size()); ++row)
        setTicked(row, ticked);
}

std::vector<int> SortListModel::tickedRows() const
{
    std::vector<int> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].ticked)
            rows.push_back(int(row));
    }
    return rows;
}

int SortListModel::tickedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.ticked; }));
}

bool SortListModel::sortRows(int column, bool ascending)
{
    // An unknown column is not a conversion problem: the call returns true and leaves the rows and
    // the stored sort settings alone.
    if (column < 0 || column >= m_headers.size())
        return true;
    m_sortColumn = column;
    m_sortAscending = ascending;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    // The keys refer to collator, which lives until the sort ends.
    std::vector<SortKey> keys;
    keys.reserve(m_rows.size());
    for (const Row& row : m_rows)
        keys.emplace_back(row.texts[column], collator);

    // The comparison chooses its rule by the left-hand text only, so it need not be a strict
    // order on a mixed column; a stable merge sort stays within bounds whatever it answers.
    bool problem = false;
    std::vector<std::size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        // A descending sort swaps the arguments, so there the right-hand row's text chooses the
        // comparison rule.
        return ascending ? SortKey::compare(keys[left], keys[right], &problem) < 0
                         : SortKey::compare(keys[right], keys[left], &problem) < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> newPosition(m_rows.size());
    // For example, order [2, 0, 1] gives newPosition[2] = 0, newPosition[0] = 1 and newPosition[1]
    // = 2, mapping each old row to its new row.
    for (std::size_t position = 0; position < order.size(); ++position)
        newPosition[order[position]] = int(position);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const std::size_t from : order)
        sorted.push_back(std::move(m_rows[from]));
    m_rows = std::move(sorted);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newPosition[std::size_t(old.row())], old.column()));
    // This must happen between layoutAboutToBeChanged and layoutChanged, as Qt requires for a
    // layout change.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // Returns false when any comparison met a BadAmount.
    return !problem;
}

void SortListModel::sort(int column, Qt::SortOrder order)
{
    (void)sortRows(column, order == Qt::AscendingOrder);
}

int SortListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SortListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant SortListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.texts[index.column()];
    case Qt::CheckStateRole:
        // Only column 0 has a check state; other cells return no value for this role.
        if (index.column() == 0)
            return row.ticked ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return {};
}

bool SortListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::CheckStateRole || index.column() != 0)
        return false;
    // Only Qt::Checked ticks the row; PartiallyChecked or any other value unticks it.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags SortListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant SortListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return {};
    return m_headers[section];
}
