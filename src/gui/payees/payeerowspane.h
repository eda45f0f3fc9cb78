#pragma once

#include "core/payees/payeelistrow.h"
#include "gui/payees/payeeerrorreasons.h"

#include <QObject>
#include <QStringList>
#include <initializer_list>
#include <optional>

class QLabel;
class SessionSettings;
class SettingsStore;
class SortListModel;
class SortListView;
struct DialogContext;
struct PayeeRows;
class PayeeRowsProxy;

// The list part the payee list and the data review share: the tick-box list of payees, the
// reason a payee marked "Error" failed Check All (the tooltip of its "Checked" cell, and the
// line under the list for the selected row), and the way back from a row to its payee.
// How the lists show TFNs: in full, or the last three digits only (the Preferences box).
PayeeListRow::TfnShown tfnShownIn(const SessionSettings& session);

class PayeeRowsPane final : public QObject {
    Q_OBJECT

public:
    PayeeRowsPane(const DialogContext& context, SortListView* list, QLabel* reasonLine,
                  int checkedColumn, QObject* parent = nullptr);

    // Headings and designed widths (at 96 dots per inch) of the columns. A column whose heading
    // or first rows need more room is widened when the rows are first filled.
    // The widths saved for the list (named by listId) win over both.
    void setColumns(const QStringList& headings, std::initializer_list<int> widths,
                    const QString& listId);
    void setRightAligned(int column);

    // Replaces every row.
    void fill(PayeeRows rows);

    SortListModel* rows() const;
    PayeeErrorReasons& reasons() { return m_reasons; }

    int rowCount() const;
    // The payee a row stands for.
    std::optional<int> payeeIdAt(int row) const;
    // Brings the row at this position (or the last one) into view.
    void scrollToPosition(int row);

private:
    // The width that shows every column whole: the list is never made narrower.
    int fullWidth() const;
    // The line under the list: the selected row's reason, or nothing.
    void showReasonForCurrentRow();
    // Rows looked at when the columns are fitted to their contents.
    static constexpr int FitRows = 200;
    void fitColumnsToContents();

    const SettingsStore* m_settings;
    SortListView* m_list;
    QLabel* m_reasonLine;
    PayeeErrorReasons m_reasons;
    PayeeRowsProxy* m_proxy;
    bool m_widthsFitted = false;
    int m_lastColumnWidth = 0;
};
