/*
 * Runs the payer list dialog. Each button handler that changes the list first checks write access.
 * It then acts through the shared payer list or through a child dialog opened via the context,
 * shows any failure as an information message, and calls refresh to rebuild the rows from the live
 * list. refresh and keepOneTick keep at most one row ticked. m_justAdded and m_addedKey carry the
 * outcome of Add into the next refresh, which clears them. Select for Report is the one handler
 * that closes the dialog when it succeeds.
 */
#include "gui/payers/payerlistdialog.h"

#include "core/model/report.h"
#include "core/payers/livepayerlist.h"
#include "core/payers/payermessages.h"
#include "core/payers/payerselection.h"
#include "core/payers/reportpayer.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payers/payerlistcolumns.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "ui_payerlistdialog.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Turns the prompter's three-button answer into the import's duplicate answer; any answer other
// than Yes or No counts as Cancel.
DuplicateAnswer toDuplicateAnswer(Prompter::Answer answer)
{
    switch (answer) {
    case Prompter::Answer::Yes:
        return DuplicateAnswer::Yes;
    case Prompter::Answer::No:
        return DuplicateAnswer::No;
    default:
        return DuplicateAnswer::Cancel;
    }
}

} // namespace

PayerListDialog::PayerListDialog(const DialogContext& context, SharedPayerList& payers,
                                 QWidget* parent)
    : QDialog(parent), m_context(context), m_payers(payers),
      m_ui(std::make_unique<Ui::PayerListDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);

    // Another copy of the program may have changed the list on a shared folder.
    const Status loaded = m_payers.live(context).load(PayerListLoadCaller::PayerListDialog);
    // A failed load is only reported: the dialog still opens and shows whatever the live list
    // already holds.
    if (!loaded)
        tell(loaded.failure());

    // The view gets its columns and settings before refresh fills its model and fitColumns sizes
    // it.
    setUpList();
    refresh();

    connect(m_ui->addButton, &QPushButton::clicked, this, &PayerListDialog::addPayer);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &PayerListDialog::removePayer);
    connect(m_ui->editButton, &QPushButton::clicked, this, &PayerListDialog::editPayer);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &PayerListDialog::exportList);
    connect(m_ui->importButton, &QPushButton::clicked, this, &PayerListDialog::importList);
    connect(m_ui->selectButton, &QPushButton::clicked, this, &PayerListDialog::selectForReport);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &PayerListDialog::reject);
}

PayerListDialog::~PayerListDialog() = default;

void PayerListDialog::setUpList()
{
    SortListView* view = m_ui->payerListView;
    view->setPrompter(&m_context.prompter);
    view->setShowGrid(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setUp(PayerListColumns::headings(), QString::fromUtf16(SortListView::PayerListId),
                &m_context.settings);
    // Every tick change is routed to keepOneTick, which is what keeps a single row ticked.
    connect(view->listModel(), &SortListModel::tickChanged, this, &PayerListDialog::keepOneTick);
}

void PayerListDialog::refresh()
{
    SortListView* view = m_ui->payerListView;
    SortListModel* model = view->listModel();
    const PayerList& list = m_payers.live(m_context).list();
    std::vector<QStringList> rows;
    std::vector<QVariant> keys;
    for (const auto& [key, payer] : list.entries()) {
        rows.push_back(PayerListColumns::rowTexts(key, payer));
        keys.emplace_back(key);
    }
    // The model is cleared and refilled in one step. Each row carries its payer key as data, so
    // ticks and selections map back to keys whatever the sort order.
    model->clear();
    model->addRows(std::move(rows), std::move(keys));
    // Sorting comes after filling, so the row numbers searched below are those of the sorted list.
    view->sortBy(PayerListColumns::LegalName, true);
    fitColumns();

    // After a cancelled Add the report's payer stays ticked: only a payer actually added
    // takes the tick from it.
    const QString wanted =
        PayerKeyToTick(list, m_justAdded ? m_addedKey : QString(), m_context.report.GetPayerKey());
    // ticked stays -1 when no key is wanted (an empty string from PayerKeyToTick) or no row holds
    // it; then nothing is ticked or scrolled.
    int ticked = -1;
    for (int row = 0; !wanted.isEmpty() && row < model->rowCount(); ++row) {
        if (model->key(row).toString() == wanted) {
            ticked = row;
            break;
        }
    }
    // Cleared before the early return, so a later refresh, say after Remove, does not tick the
    // added payer again.
    m_justAdded = false;
    m_addedKey.clear();
    if (ticked < 0)
        return;
    model->setTicked(ticked, true);
    view->selectRow(ticked);
    view->scrollTo(model->index(ticked, 0), QAbstractItemView::EnsureVisible);
}

// The designed widths, scaled for the screen; the key, Ref and ABN columns, whose texts are
// short and must be read whole, grow to fit them where this screen's font needs more room.
// A Ref may be long: it grows to at most three times its width (the rest is in its tooltip),
// and the list never asks for more room than the screen has. Saved widths win over all this.
void PayerListDialog::fitColumns()
{
    SortListView* view = m_ui->payerListView;
    const std::vector<int> designed = PayerListColumns::widths(logicalDpiX());
    for (int column = 0; column < PayerListColumns::Count; ++column) {
        int width = designed[std::size_t(column)];
        // Legal and trading names keep their designed widths; every other column weighs its
        // designed width against its widest cell and its header text.
        if (column != PayerListColumns::LegalName && column != PayerListColumns::TradingName) {
            const int needed =
                std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column),
                         view->horizontalHeader()->sectionSizeHint(column));
            // Example: a Ref designed at 75 whose longest text needs 300 gets min(300, 225) = 225;
            // one needing 60 keeps 75, since no column is made narrower than designed.
            const int most = column == PayerListColumns::Ref ? 3 * width : needed;
            width = std::max(width, std::min(needed, most));
        }
        view->setDesignedWidth(column, width);
    }
    // The total is read back from the view rather than summed from the widths just set, so it
    // counts the widths the view actually uses.
    int total = 0;
    for (int column = 0; column < PayerListColumns::Count; ++column)
        total += view->columnWidth(column);
    // Adds the frame on both sides and the vertical scroll bar. Example: columns totalling 745
    // with a 1-pixel frame and a 17-pixel bar want 764.
    const int wanted =
        total + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    const QScreen* shown = screen();
    // With no screen known the list takes the whole wanted width; otherwise it takes at most nine
    // tenths of the available width, so 1280 caps it at 1152.
    const int room = shown ? shown->availableGeometry().width() * 9 / 10 : wanted;
    view->setMinimumWidth(std::min(wanted, room));
}

void PayerListDialog::keepOneTick(int row, bool ticked)
{
    // Unticking needs no action; a new tick clears every other ticked row.
    if (!ticked)
        return;
    SortListModel* model = m_ui->payerListView->listModel();
    for (const int other : model->tickedRows()) {
        if (other != row)
            model->setTicked(other, false);
    }
}

QStringList PayerListDialog::tickedKeys() const
{
    const SortListModel* model = m_ui->payerListView->listModel();
    QStringList keys;
    for (const int row : model->tickedRows())
        keys.append(model->key(row).toString());
    return keys;
}

bool PayerListDialog::canChangeList()
{
    const Status access = m_payers.live(m_context).checkWriteAccess();
    if (!access)
        tell(access.failure());
    return access.ok();
}

void PayerListDialog::tell(const Failure& failure)
{
    m_context.prompter.message(failure.message, Prompter::Icon::Information);
}

void PayerListDialog::addPayer()
{
    if (!canChangeList())
        return;
    // The flag is set before the Add dialog opens and stays set even if Add is cancelled; refresh
    // then passes an empty key to PayerKeyToTick and clears the flag.
    m_justAdded = true;
    const DialogOutcome outcome = m_context.open(DialogKind::AddPayer, this);
    // An accepted Add's value is the new payer's key, which refresh then ticks.
    if (outcome.accepted())
        m_addedKey = outcome.value.toString();
    refresh();
}

void PayerListDialog::removePayer()
{
    if (!canChangeList())
        return;
    // The ticked rows must come down to one payer of the current list; otherwise TickedPayerKey's
    // failure is shown and nothing changes.
    const Result<QString> key =
        TickedPayerKey(m_payers.live(m_context).list(), tickedKeys(), PayerListAction::Remove);
    if (!key) {
        tell(key.failure());
        return;
    }
    const Prompter::Answer answer = m_context.prompter.message(
        PayerMessages::ConfirmRemove, Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
    // Only Yes goes on; No and Cancel both leave the list untouched.
    if (answer != Prompter::Answer::Yes)
        return;
    // Removed from the list as it is on disk now; one another copy removed already is gone.
    const Status removed = m_payers.change(m_context, [&](PayerList& list) {
        // Returning false tells change that nothing was altered, so no save is noted.
        if (!list.contains(*key))
            return false;
        list.remove(*key);
        return true;
    });
    // A failed write is reported; either way the list is redrawn from what the live list now
    // holds.
    if (!removed)
        tell(removed.failure());
    refresh();
}

void PayerListDialog::editPayer()
{
    if (!canChangeList())
        return;
    const Result<QString> key =
        TickedPayerKey(m_payers.live(m_context).list(), tickedKeys(), PayerListAction::Edit);
    if (!key) {
        tell(key.failure());
        return;
    }
    // The edit starts from the payer as another copy of the program may have left it.
    if (const Status loaded = m_payers.live(m_context).load(); !loaded) {
        tell(loaded.failure());
        // A damaged file is reported but the edit still opens; any other load failure ends here
        // once the list is redrawn.
        if (loaded.failure().kind != FailureKind::Damaged) {
            refresh();
            return;
        }
    }
    (void)m_context.open(DialogKind::EditPayer, this, *key);
    // The edit dialog's outcome is ignored: refresh shows the list as it now stands, whatever
    // happened there.
    refresh();
}

void PayerListDialog::exportList()
{
    LivePayerList& live = m_payers.live(m_context);
    const Prompter::FileRequest request{
        .title = PayerFileDialogs::ExportTitle,
        .filter = PayerFileDialogs::NameFilter,
        .defaultSuffix = PayerFileDialogs::DefaultSuffix,
        .proposedName = PayerFileDialogs::ExportDefaultName,
        .startFolder = m_context.session.payerListFolder(),
    };
    const QString path = m_context.prompter.saveFileName(request);
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    WaitCursor wait;
    const Result<QString> exported = live.exportTo(path);
    // The wait cursor is released before the result box appears, so the box is not shown under a
    // busy cursor.
    wait.release();
    if (exported)
        m_context.prompter.message(*exported, Prompter::Icon::Information);
    else
        tell(exported.failure());
    refresh();
}

void PayerListDialog::importList()
{
    if (!canChangeList())
        return;
    // The file is chosen only to be read, so overwrite confirmation is off.
    const Prompter::FileRequest request{
        .title = PayerFileDialogs::ImportTitle,
        .filter = PayerFileDialogs::NameFilter,
        .defaultSuffix = PayerFileDialogs::DefaultSuffix,
        .proposedName = PayerFileDialogs::ImportDefaultName,
        .startFolder = m_context.session.payerListFolder(),
        .confirmOverwrite = false,
    };
    const QString path = m_context.prompter.openFileName(request);
    if (path.isEmpty())
        return;
    Prompter& prompter = m_context.prompter;
    // Asks the clerk about each duplicate the import meets; only the question text is used, and
    // the key and payer arguments are ignored.
    const auto ask = [&prompter](const QString& question, const QString&, const CPayers&) {
        return toDuplicateAnswer(
            prompter.message(question, Prompter::Icon::Question, Prompter::Buttons::YesNoCancel));
    };
    // After a successful import, a save is noted only when at least one payer was added or
    // replaced; keptDamagedFile is passed on so that noteSaved can report it.
    const Result<PayerImportSummary> imported = m_payers.live(m_context).importFrom(path, ask);
    if (!imported)
        tell(imported.failure());
    else if (imported->added + imported->replaced > 0)
        SharedPayerList::noteSaved(m_context, imported->keptDamagedFile);
    // A file that broke off part-way still leaves the payers read before the break.
    refresh();
}

void PayerListDialog::selectForReport()
{
    // No write-access check here: this changes the report's payer, not the payer list.
    const PayerList& list = m_payers.live(m_context).list();
    const Result<QString> key =
        TickedPayerKey(list, tickedKeys(), PayerListAction::SelectForReport);
    if (!key) {
        tell(key.failure());
        return;
    }
    // A failed selection leaves the dialog open with its tick as it was.
    const Status selected = SelectPayerForReport(list, *key, m_context.document.report());
    if (!selected) {
        tell(selected.failure());
        return;
    }
    // The main window shows the report's new payer at once, before the payer details dialog
    // around this one closes.
    m_context.document.notifyChanged();
    accept();
}
