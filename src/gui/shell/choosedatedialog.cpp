/*
 * Shows the payer's first report date, today and the report's current end date, and offers
 * fortnight end dates computed from the first two. On OK the chosen date becomes the report's end
 * date and the document is marked modified.
 */
#include "gui/shell/choosedatedialog.h"

#include "core/clock.h"
#include "core/model/fortnightdates.h"
#include "core/model/report.h"
#include "gui/shell/dialoglook.h"
#include "ui_choosedatedialog.h"

ChooseDateDialog::ChooseDateDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::ChooseDateDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);

    const Report& report = context.report;
    // An invalid first report date leaves its field empty rather than showing a formatted invalid
    // date.
    const QDate firstReport = FortnightDates::localDate(report.GetPayerFirstReportDate());
    const QDate today = context.clock.today();
    m_ui->firstReportDateEdit->setText(firstReport.isValid() ? FortnightDates::format(firstReport)
                                                             : QString());
    m_ui->todayEdit->setText(FortnightDates::format(today));
    m_ui->currentEndDateEdit->setText(report.GetEndDate());

    // The candidates come from the first report date and today; the selected index picks which
    // entry the list starts on.
    const FortnightDates::Candidates offered = FortnightDates::candidates(firstReport, today);
    m_ui->dateCombo->addItems(offered.dates);
    m_ui->dateCombo->setCurrentIndex(offered.selected);
    // Without a first report date there is no cycle to choose from.
    m_ui->okButton->setEnabled(!offered.dates.isEmpty());

    connect(m_ui->okButton, &QPushButton::clicked, this, &ChooseDateDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &ChooseDateDialog::reject);
}

ChooseDateDialog::~ChooseDateDialog() = default;

void ChooseDateDialog::accept()
{
    const QString chosen = m_ui->dateCombo->currentText();
    // With no candidates the text is empty, so accepting leaves the dialog open and the report
    // unchanged.
    if (chosen.isEmpty())
        return;
    // The start date follows, thirteen days earlier.
    m_context.document.report().SetEndDate(chosen);
    // Marking the document modified makes a later close or replace ask whether to save.
    m_context.document.setModified(true);
    QDialog::accept();
}
