/*
 * Runs the payee list. Each button handler acts on the context's report, then calls refresh, which
 * rebuilds the rows, publishes the counts, unticks All, applies the kept sort and notifies the
 * document. PayeeRowsPane owns the list model and the error-reason line; the dialog reads ticked
 * row positions from it and maps them to payee IDs. The sort lives in m_sortColumn and
 * m_sortAscending, so a refresh keeps whatever the clerk or the dialog last chose.
 */
#include "gui/payees/payeelistdialog.h"

#include "core/clock.h"
#include "core/model/report.h"
#include "core/payees/clipboardtext.h"
#include "core/payees/csvexport.h"
#include "core/payees/payeelistrow.h"
#include "core/payees/payeerows.h"
#include "core/payees/tabexport.h"
#include "core/validation/checkall.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeerowspane.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "ui_payeelistdialog.h"

#include <QHeaderView>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// Refusals and results are all shown with the information icon and nothing to choose.
void inform(Prompter& prompter, const QString& text)
{
    prompter.message(text, Prompter::Icon::Information);
}

} // namespace

PayeeListDialog::PayeeListDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::PayeeListDialog>()),
      m_sortColumn(PayeeListRow::Surname)
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);
    // The caption gets a maximize button so the list can be widened.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // The pane is a QObject child of the dialog, which frees it; it is told the Checked column so
    // it can show the reason for an "Error" row.
    m_pane =
        new PayeeRowsPane(context, m_ui->payeeList, m_ui->reasonLabel, PayeeListRow::Checked, this);
    // Seven headings and seven designed widths in the same column order; the list ID names this
    // list to the view along with the settings.
    m_pane->setColumns({u"Payee ID"_s, u"Emp No"_s, u"Surname"_s, u"Given Name"_s, u"TFN"_s,
                        u"Date Signed"_s, u"Checked"_s},
                       {88, 88, 145, 130, 80, 80, 80},
                       QString::fromUtf16(SortListView::PayeeListId));
    m_ui->payeeList->setMinimumHeight(240);
    // The list's own handler sorts first; the dialog then keeps that sort for its refreshes.
    connect(m_ui->payeeList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PayeeListDialog::takeSortFromList);

    // clearTicks and refresh set this box with signals blocked, so resetting it there does not run
    // this handler.
    connect(m_ui->allCheck, &QCheckBox::toggled, this,
            [this](bool ticked) { m_pane->rows()->setAllTicked(ticked); });
    connect(m_ui->addButton, &QPushButton::clicked, this, &PayeeListDialog::add);
    connect(m_ui->editButton, &QPushButton::clicked, this, &PayeeListDialog::edit);
    connect(m_ui->deleteButton, &QPushButton::clicked, this, &PayeeListDialog::deleteTicked);
    connect(m_ui->checkAllButton, &QPushButton::clicked, this, &PayeeListDialog::checkAll);
    connect(m_ui->uncheckAllButton, &QPushButton::clicked, this, &PayeeListDialog::uncheckAll);
    connect(m_ui->copyButton, &QPushButton::clicked, this, &PayeeListDialog::copyToClipboard);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &PayeeListDialog::exportTabDelimited);
    connect(m_ui->csvExportButton, &QPushButton::clicked, this, &PayeeListDialog::exportCsv);
    // Close accepts because every change is already in the report; there is nothing to keep or
    // undo.
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);

    setSort(PayeeListRow::Surname, true);
    refresh();
}

PayeeListDialog::~PayeeListDialog() = default;

void PayeeListDialog::setSort(int column, bool ascending)
{
    m_sortColumn = column;
    m_sortAscending = ascending;
}

void PayeeListDialog::takeSortFromList()
{
    const SortListModel* rows = m_pane->rows();
    // A negative sort column means the model is unsorted, and the dialog's sort is left as it was.
    if (rows->sortColumn() >= 0)
        setSort(rows->sortColumn(), rows->sortAscending());
}

void PayeeListDialog::clearTicks()
{
    // With the box's signals blocked, the rows are unticked directly instead of through the
    // toggled handler.
    const QSignalBlocker blocker(m_ui->allCheck);
    m_ui->allCheck->setChecked(false);
    m_pane->rows()->setAllTicked(false);
}

void PayeeListDialog::refresh()
{
    // TFNs appear in full or as the last three digits, by the session's setting.
    PayeeRows rows = PayeeRows::forPayeeList(m_context.report, tfnShownIn(m_context.session));
    // The counts go into the document's report before notifyChanged, so the main window reads the
    // new figures.
    rows.publishAsPayeeList(m_context.document.report());
    m_ui->countEdit->setText(QString::number(rows.count()));
    m_ui->checkedEdit->setText(QString::number(rows.checkedCount));
    m_pane->fill(std::move(rows));
    {
        const QSignalBlocker blocker(m_ui->allCheck);
        m_ui->allCheck->setChecked(false);
    }
    m_ui->allCheck->setEnabled(true);
    m_ui->payeeList->setEnabled(true);

    // A set mark means a payee was just added by hand: the sort is skipped so rows keep the
    // ascending-ID order PayeeRows builds, and Surname becomes the column for later refreshes. The
    // mark is cleared either way, so it affects one refresh only.
    AddManuallyMark& addedByHand = *m_context.addManuallyMark;
    if (addedByHand.isSet()) {
        // A payee just added by hand is found at the foot of the list, in payee-ID order.
        m_sortColumn = PayeeListRow::Surname;
    } else {
        m_ui->payeeList->sortBy(m_sortColumn, m_sortAscending);
    }
    addedByHand.clear();
    // Every change the list makes ends here: the main window shows the counts just published.
    m_context.document.notifyChanged();
}

void PayeeListDialog::add()
{
    (void)m_context.open(DialogKind::AddPayeeChooser, this);
    setSort(PayeeListRow::Surname, true);
    refresh();
}

void PayeeListDialog::edit()
{
    Prompter& prompter = m_context.prompter;
    // Edit needs exactly one ticked row whose key is an integer ID; each other case is refused
    // with its own message.
    if (m_pane->rowCount() == 0) {
        inform(prompter, u"There are no Payees to Edit."_s);
        return;
    }
    const std::vector<int> ticked = m_pane->rows()->tickedRows();
    if (ticked.empty()) {
        inform(prompter, u"Please place a tick next to the Payee you want to edit."_s);
        return;
    }
    if (ticked.size() > 1) {
        inform(prompter, u"You can only edit one Payee at a time. Please remove multiple ticks."_s);
        return;
    }
    const int position = ticked.front();
    const std::optional<int> payeeId = m_pane->payeeIdAt(position);
    if (!payeeId) {
        inform(prompter, u"ID does not convert to a valid integer."_s);
        return;
    }
    // Cleared so the refresh after editing sorts as usual instead of leaving ID order.
    m_context.addManuallyMark->clear();
    (void)m_context.open(DialogKind::PayeeDetails, this, *payeeId);

    // After unticking and rebuilding, the view scrolls to the same row position the edited payee
    // held, clamped to the new row count.
    clearTicks();
    refresh();
    m_pane->scrollToPosition(position);
}

void PayeeListDialog::deleteTicked()
{
    Prompter& prompter = m_context.prompter;
    if (m_pane->rowCount() == 0) {
        inform(prompter, u"There are no Payees to Delete."_s);
        return;
    }
    const std::vector<int> ticked = m_pane->rows()->tickedRows();
    if (ticked.empty()) {
        inform(prompter, u"Please place a tick next to the \nPayee you want to Delete."_s);
        return;
    }
    // Only Yes deletes; No, Cancel and closing the box return without change.
    const Prompter::Answer answer = prompter.message(
        u"Are you sure you want to permanently delete the selected Payee(s) from this Report?"_s,
        Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
    if (answer != Prompter::Answer::Yes)
        return;
    Report& report = m_context.document.report();
    // Every ID is read from the model before the list is rebuilt, so removing one payee does not
    // shift the rows of the others; keys that are not integers are skipped.
    for (const int row : ticked) {
        if (const std::optional<int> payeeId = m_pane->payeeIdAt(row))
            report.RemovePayee(*payeeId);
    }
    report.MarkModified();
    refresh();
}

void PayeeListDialog::checkAll()
{
    CheckAllResult result;
    // CheckAllPayees writes each payee's Checked value into the report; the lambda captures result
    // by reference to carry the outcome out.
    m_context.runWithProgress(this, CheckingLabel, [&](const ProgressCallback& progress) {
        result = CheckAllPayees(m_context.document.report(), m_context.clock.now(), progress);
    });
    // A cancelled run has put every payee back: nothing to show or remember.
    if (result.cancelled)
        return;
    // The wait cursor covers remembering and refreshing and is released before the message box
    // appears.
    WaitCursor busy;
    m_pane->reasons().remember(result);
    // Errors sort first ("Error" before "Yes"), where the clerk will look.
    setSort(PayeeListRow::Checked, true);
    refresh();
    busy.release();
    inform(m_context.prompter, result.message);
}

void PayeeListDialog::uncheckAll()
{
    // No confirmation is asked; refresh then shows the new Checked values and count.
    UncheckAllPayees(m_context.document.report());
    refresh();
}

void PayeeListDialog::copyToClipboard()
{
    // The rows in the order the list shows them, each exactly as shown.
    const SortListModel* model = m_pane->rows();
    // The model is read rather than the report, so the current sort and the chosen TFN form carry
    // over.
    QList<PayeeListRow> rows;
    rows.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        PayeeListRow shown;
        for (int column = 0; column < PayeeListRow::ColumnCount; ++column)
            shown.columns[std::size_t(column)] = model->text(row, column);
        rows.append(std::move(shown));
    }
    // The following refresh rebuilds the rows from the report, which copying leaves unchanged.
    m_context.prompter.setClipboardText(ClipboardText::build(rows));
    refresh();
}

void PayeeListDialog::exportTabDelimited()
{
    // Each export supplies its format's filter, suffix and proposed name; exportPayees adds the
    // start folder.
    exportPayees({.title = u"Save As"_s,
                  .filter = TabExport::FileFilter,
                  .defaultSuffix = TabExport::DefaultSuffix,
                  .proposedName = TabExport::DefaultFileName},
                 [](const Report& report, const QString& path) {
                     const Status saved = TabExport::save(report, path);
                     // The tab export builds its success message from the report; the CSV one uses
                     // a fixed text.
                     return saved ? TabExport::savedMessage(report) : saved.message();
                 });
}

void PayeeListDialog::exportCsv()
{
    exportPayees({.title = u"Save As"_s,
                  .filter = CsvExport::FileFilter,
                  .defaultSuffix = CsvExport::DefaultSuffix,
                  .proposedName = CsvExport::DefaultFileName},
                 [](const Report& report, const QString& path) {
                     const Status saved = CsvExport::save(report, path);
                     return saved ? CsvExport::SavedMessage : saved.message();
                 });
}

void PayeeListDialog::exportPayees(Prompter::FileRequest request, const ExportWriter& write)
{
    Prompter& prompter = m_context.prompter;
    const Report& report = m_context.report;
    // Both formats go through the tab export's readiness check, so the CSV export has the same
    // precondition.
    if (const Status ready = TabExport::checkReport(report); !ready) {
        inform(prompter, ready.message());
        return;
    }
    request.startFolder = m_context.session.lodgementFolder();
    const QString path = prompter.saveFileName(request);
    // An empty path means the clerk cancelled the save box, and nothing is written.
    if (path.isEmpty())
        return;
    WaitCursor busy;
    // The writer returns the message for success and failure alike, so both reach the clerk the
    // same way.
    const QString said = write(report, path);
    busy.release();
    inform(prompter, said);
}
