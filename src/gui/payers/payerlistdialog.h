#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class SharedPayerList;
class SortListView;
struct Failure;

namespace Ui {
class PayerListDialog;
}

// "Parvane - Payer List": the permanent payer list, one tick-box row per payer, with Add,
// Remove, Edit, Export, Import and Select for Report. The list is read again from the live
// file each time the dialog is created; every change is written back at once. At most one
// row is ticked: ticking a row unticks the others.
class PayerListDialog final : public QDialog {
    Q_OBJECT

public:
    PayerListDialog(const DialogContext& context, SharedPayerList& payers,
                    QWidget* parent = nullptr);
    ~PayerListDialog() override;

private:
    // The keys of the ticked rows, in row order.
    QStringList tickedKeys() const;

    // The buttons.
    void addPayer();
    void removePayer();
    void editPayer();
    void exportList();
    void importList();
    void selectForReport();

    void setUpList();
    // Fills the list again, sorts it by legal name and ticks one row: the only payer, else
    // the payer just added, else the report's payer; that row is brought into view.
    void refresh();
    void fitColumns();
    void keepOneTick(int row, bool ticked);
    // Changes to the list need a payer list folder that takes files; says so when it does not.
    bool canChangeList();
    void tell(const Failure& failure);

    DialogContext m_context;
    SharedPayerList& m_payers;
    std::unique_ptr<Ui::PayerListDialog> m_ui;
    bool m_justAdded = false;
    QString m_addedKey;
};
