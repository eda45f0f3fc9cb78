#pragma once

#include "core/payees/sheetcolumns.h"
#include "core/payees/sheetimport.h"
#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <QMetaType>
#include <memory>
#include <optional>

class QComboBox;

namespace Ui {
class SpreadsheetImportDialog;
}

// What the add-payee chooser hands the dialog: the file it read, whole.
struct SpreadsheetImportRequest {
    QString fileName;
    std::shared_ptr<const SheetImport::Source> source;
};
Q_DECLARE_METATYPE(SpreadsheetImportRequest)

// "Parvane - Payees from a Spreadsheet": the first rows of a sheet with a drop-down above each
// column to choose the payee field it holds (filled in from the headings, or from the matching
// last used for a sheet with the same headings), the fields no column gives, and how many
// payees will come in. Import remembers the matching and adds the payees as the tab-delimited
// import does: not yet checked, under a progress dialog with Cancel. The rules are the core's
// (SheetImport); the dialog shows them.
class SpreadsheetImportDialog final : public QDialog {
    Q_OBJECT

public:
    static inline const QString ImportingLabel = QStringLiteral("Importing payees...");
    // How many rows of the sheet are shown under the drop-downs.
    static constexpr int PreviewRows = 8;

    SpreadsheetImportDialog(const DialogContext& context, SpreadsheetImportRequest request,
                            QWidget* parent = nullptr);
    ~SpreadsheetImportDialog() override;

private:
    // Shows the named sheet (the sheet drop-down does this).
    void showSheet(int index);
    // The Import button.
    void importPayees();

    SheetColumns::Matching matching() const;
    void matchingChanged();

    DialogContext m_context;
    std::unique_ptr<Ui::SpreadsheetImportDialog> m_ui;
    SpreadsheetImportRequest m_request;
    const SheetTable* m_sheet = nullptr;
    std::optional<SheetImport::Layout> m_layout;
    std::vector<QComboBox*> m_combos;
};
