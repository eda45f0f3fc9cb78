#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

class PayeeRowsPane;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SortListView;

namespace Ui {
class PayeeListDialog;
}

// "Parvane - Payee List": every payee of the report in a sortable tick-box list. From here the
// clerk adds payees (through the add-payee chooser), edits or deletes the ticked ones, checks
// them all against the rule book, and exports or copies the list. Every change goes straight
// into the report; the list is rebuilt from the report after each one.
class PayeeListDialog final : public QDialog {
    Q_OBJECT

public:
    // The label of Check All's progress dialog; Cancel there leaves every payee as it was.
    static inline const QString CheckingLabel = QStringLiteral("Checking payees...");

    PayeeListDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~PayeeListDialog() override;

    // The buttons.
    void add();
    void edit();
    void deleteTicked();
    void checkAll();
    void uncheckAll();
    void copyToClipboard();
    void exportTabDelimited();

    // Rebuilds the rows from the report, publishes the counts and applies the sort.
    void refresh();

    PayeeRowsPane* pane() const { return m_pane; }
    SortListView* list() const;
    QCheckBox* allCheck() const;
    QLineEdit* countEdit() const;
    QLineEdit* checkedEdit() const;
    QPushButton* button(const QString& objectName) const;
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }

    void done(int result) override;

private:
    void setSort(int column, bool ascending);
    void takeSortFromList();
    void clearTicks();

    DialogContext m_context;
    std::unique_ptr<Ui::PayeeListDialog> m_ui;
    PayeeRowsPane* m_pane;
    // The sort the list is given at every refresh: the dialog sets it on opening, after Add and
    // after Check All; a click on a heading changes it too.
    int m_sortColumn;
    bool m_sortAscending = true;
};
