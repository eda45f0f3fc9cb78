#pragma once

#include "gui/shell/dialogcontext.h"
#include "gui/shell/prompter.h"

#include <QDialog>
#include <functional>
#include <memory>

class PayeeRowsPane;
class Report;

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

private:
    // The buttons.
    void add();
    void edit();
    void deleteTicked();
    void checkAll();
    void uncheckAll();
    void copyToClipboard();
    void exportTabDelimited();
    // The payees as a CSV file for a spreadsheet, which the spreadsheet import reads back.
    void exportCsv();

    // Rebuilds the rows from the report, publishes the counts (which the main window then
    // shows) and applies the sort.
    void refresh();

    // Writes the file and gives the message to show: the saved message, or the failure's.
    using ExportWriter = std::function<QString(const Report& report, const QString& path)>;
    // Refuses an empty report, asks for the file in the lodgement folder and writes it.
    void exportPayees(Prompter::FileRequest request, const ExportWriter& write);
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
