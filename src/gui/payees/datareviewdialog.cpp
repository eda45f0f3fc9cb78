/*
 * Shows every payee in a tickable, sortable list with two counts, and lets the clerk check one
 * ticked payee at a time. fillReviewList builds the rows from the report, publishes their counts
 * into the document's report, and notifies the document. It then moves the rows into
 * PayeeRowsPane, which owns the list from then on. check validates the ticks and opens the Payee
 * Details dialog through the dialog context for that one payee. It then clears all ticks. Only
 * when the details dialog is accepted does it mark the report modified, refill the list and scroll
 * back.
 */
#include "gui/payees/datareviewdialog.h"

#include "core/model/report.h"
#include "core/payees/payeerows.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/payees/payeerowspane.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "ui_datareviewdialog.h"

using namespace Qt::StringLiterals;

DataReviewDialog::DataReviewDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::DataReviewDialog>())
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    m_pane = new PayeeRowsPane(context, m_ui->reviewList, m_ui->reasonLabel, ReviewColumn::Checked,
                               this);
    // The headers and widths pair up by position, with eight of each.
    m_pane->setColumns({u"Payee ID"_s, u"Emp No"_s, u"Surname"_s, u"Given"_s, u"TFN"_s,
                        u"Warnings Ignored"_s, u"Date Signed"_s, u"Checked"_s},
                       {80, 80, 100, 100, 80, 100, 80, 60},
                       QString::fromUtf16(SortListView::DataReviewId));
    m_pane->setRightAligned(ReviewColumn::WarningsIgnored);
    m_ui->reviewList->setMinimumHeight(240);

    connect(m_ui->checkButton, &QPushButton::clicked, this, &DataReviewDialog::check);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);

    fillReviewList();
}

DataReviewDialog::~DataReviewDialog() = default;

void DataReviewDialog::tell(const QString& text)
{
    m_context.prompter.message(text, Prompter::Icon::None, Prompter::Buttons::Ok);
}

void DataReviewDialog::fillReviewList()
{
    // How the TFN column appears is taken from the session settings.
    PayeeRows rows = PayeeRows::forDataReview(m_context.report, tfnShownIn(m_context.session));
    rows.publishAsDataReview(m_context.document.report());
    m_context.document.notifyChanged(); // the main window shows the counts just published
    // Both counts are read here because the rows are moved into the pane on the next line.
    m_ui->countEdit->setText(QString::number(rows.count()));
    m_ui->checkedEdit->setText(QString::number(rows.checkedCount));
    m_pane->fill(std::move(rows));
}

void DataReviewDialog::check()
{
    // An empty list gets its own message before the ticks are looked at.
    if (m_pane->rowCount() == 0) {
        tell(u"There are no Payees to Check."_s);
        return;
    }
    SortListModel* rows = m_pane->rows();
    const std::vector<int> ticked = rows->tickedRows();
    if (ticked.empty()) {
        tell(u"Please place a tick next to the Payee you want to Check."_s);
        return;
    }
    if (ticked.size() > 1) {
        tell(u"You can only Check one Payee at a time. Please remove multiple ticks."_s);
        return;
    }
    const int position = ticked.front();
    const std::optional<int> payeeId = m_pane->payeeIdAt(position);
    // A row whose ID cell does not give an integer stops here, and no dialog is opened.
    if (!payeeId) {
        tell(u"ID does not convert to a valid integer."_s);
        return;
    }
    const DialogOutcome outcome = m_context.open(DialogKind::PayeeDetails, this, *payeeId);
    // The ticks are cleared whether the details dialog was accepted or not, so the next Check
    // starts with nothing ticked.
    rows->setAllTicked(false);
    // PayeeDetailsDialog reports Accepted even when it was closed after an earlier save. So a
    // payee stored during the visit still leads to a refill.
    if (!outcome.accepted())
        return;
    m_context.document.report().MarkModified();
    fillReviewList();
    // The row position ticked before the refill is reused, so the view goes back to the same place
    // in the list.
    m_pane->scrollToPosition(position);
}
