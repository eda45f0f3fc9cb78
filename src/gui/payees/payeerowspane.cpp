#include "gui/payees/payeerowspane.h"

#include "core/payees/payeerows.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeerowsproxy.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/sessionsettings.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>

using namespace Qt::StringLiterals;

PayeeListRow::TfnShown tfnShownIn(const SessionSettings& session)
{
    return session.showTfnsInLists() ? PayeeListRow::TfnShown::Full
                                     : PayeeListRow::TfnShown::LastThree;
}

PayeeRowsPane::PayeeRowsPane(const DialogContext& context, SortListView* list, QLabel* reasonLine,
                             int checkedColumn, QObject* parent)
    : QObject(parent), m_settings(&context.settings), m_list(list), m_reasonLine(reasonLine),
      m_reasons(context.report, context.clock),
      m_proxy(new PayeeRowsProxy(
          list->listModel(), checkedColumn,
          [this](int payeeId) { return m_reasons.reasonFor(payeeId); }, this))
{
    m_list->setPrompter(&context.prompter);
    m_list->setShowGrid(true);
    m_list->setModel(m_proxy);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PayeeRowsPane::showReasonForCurrentRow);
    // The rows move under the selection when they are sorted or filled again.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this,
            &PayeeRowsPane::showReasonForCurrentRow);
    connect(m_proxy, &QAbstractItemModel::modelReset, this,
            &PayeeRowsPane::showReasonForCurrentRow);
    // One line of room whether or not a reason is shown, so the list does not jump.
    m_reasonLine->setMinimumHeight(m_reasonLine->fontMetrics().height());
    m_reasonLine->clear();
}

void PayeeRowsPane::setColumns(const QStringList& headings, std::initializer_list<int> widths,
                               const QString& listId)
{
    m_list->setUp(headings, listId, m_settings);
    PayeeDialogLook::setColumnWidths(m_list, widths);
    m_lastColumnWidth = widths.size() == 0 ? 0 : m_list->columnWidth(int(widths.size()) - 1);
}

int PayeeRowsPane::fullWidth() const
{
    const QHeaderView* header = m_list->horizontalHeader();
    int width = m_lastColumnWidth;
    for (int column = 0; column + 1 < header->count(); ++column)
        width += m_list->columnWidth(column);
    return width + m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
}

void PayeeRowsPane::setRightAligned(int column)
{
    m_proxy->setRightAligned(column);
}

SortListModel* PayeeRowsPane::rows() const
{
    return m_list->listModel();
}

void PayeeRowsPane::fill(PayeeRows rows)
{
    SortListModel* model = m_list->listModel();
    model->clear();
    model->addRows(std::move(rows.texts), std::move(rows.keys));
    // Fitted to the first rows there are: a list that opens empty is fitted again when its
    // first rows arrive, so that a TFN is not cut short until the dialog is opened again.
    if (!m_widthsFitted) {
        fitColumnsToContents();
        m_widthsFitted = model->rowCount() > 0;
    }
    showReasonForCurrentRow();
}

void PayeeRowsPane::fitColumnsToContents()
{
    // The designed widths were made for the small dialog font of another desktop; a heading or
    // a TFN that does not fit here widens its column, judged by the first rows only so that a
    // long list opens as fast as a short one. The last column fills the rest of the list.
    QHeaderView* header = m_list->horizontalHeader();
    if (m_list->hasSavedWidths()) {
        // The clerk's own widths, as saved, stand.
        m_list->setMinimumWidth(fullWidth());
        return;
    }
    header->setResizeContentsPrecision(FitRows);
    m_list->verticalHeader()->setResizeContentsPrecision(FitRows);
    for (int column = 0; column + 1 < header->count(); ++column) {
        const int needed =
            std::max(static_cast<QAbstractItemView*>(m_list)->sizeHintForColumn(column),
                     header->sectionSizeHint(column));
        if (needed > m_list->columnWidth(column))
            m_list->setColumnWidth(column, needed);
    }
    m_list->setMinimumWidth(fullWidth());
}

int PayeeRowsPane::rowCount() const
{
    return m_list->listModel()->rowCount();
}

std::optional<int> PayeeRowsPane::payeeIdAt(int row) const
{
    bool isId = false;
    const int id = m_list->listModel()->key(row).toInt(&isId);
    if (!isId)
        return std::nullopt;
    return id;
}

void PayeeRowsPane::scrollToPosition(int row)
{
    const int count = rowCount();
    if (count == 0)
        return;
    m_list->scrollTo(m_proxy->index(std::clamp(row, 0, count - 1), 0));
}

void PayeeRowsPane::showReasonForCurrentRow()
{
    const QModelIndex current = m_list->currentIndex();
    const QString reason = current.isValid() ? m_proxy->reasonForRow(current.row()) : QString();
    if (reason.isEmpty()) {
        m_reasonLine->clear();
        return;
    }
    const std::optional<int> id = payeeIdAt(current.row());
    m_reasonLine->setText(u"Payee %1 - Error: %2"_s.arg(id.value_or(0)).arg(reason));
}
