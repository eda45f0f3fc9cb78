/*
 * Shows the report's payer copy field by field, reading and writing it through PayerDetailsValues.
 * The snapshot is taken from the shown fields when the dialog opens and again after each
 * write-back. reject compares the shown fields with the snapshot to decide whether to ask.
 * Choosing from the payer list reloads the fields without a new snapshot, so a payer picked there
 * counts as a change not yet taken into the report.
 */
#include "gui/payers/reportpayerdialog.h"

#include "core/clock.h"
#include "core/model/report.h"
#include "core/payers/payerdetailsvalues.h"
#include "core/payers/payermessages.h"
#include "gui/payers/formlabels.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/prompter.h"
#include "gui/shell/weblinks.h"
#include "ui_reportpayerdialog.h"

using namespace Qt::StringLiterals;

ReportPayerDialog::ReportPayerDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::ReportPayerDialog>())
{
    m_ui->setupUi(this);
    // Help also shows the payer again, as every button of this dialog does.
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    FormLabels::align({m_ui->refLabel, m_ui->legalNameLabel, m_ui->tradingNameLabel, m_ui->abnLabel,
                       m_ui->firstReportDateLabel, m_ui->address1Label, m_ui->address2Label,
                       m_ui->suburbLabel, m_ui->stateLabel, m_ui->countryLabel,
                       m_ui->contactNameLabel, m_ui->contactPhoneLabel, m_ui->emailLabel},
                      m_ui->addressGroup);
    connect(m_ui->helpButton, &QPushButton::clicked, this, &ReportPayerDialog::showPayer);
    connect(m_ui->selectButton, &QPushButton::clicked, this,
            &ReportPayerDialog::selectFromPayerList);
    connect(m_ui->updateButton, &QPushButton::clicked, this, &ReportPayerDialog::update);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &ReportPayerDialog::reject);

    showPayer();
    takeSnapshot();
}

ReportPayerDialog::~ReportPayerDialog() = default;

QLineEdit* ReportPayerDialog::valueEdit(PayerField field) const
{
    // This table must follow the order of PayerField, since the field's value indexes it.
    QLineEdit* const edits[PayerFieldCount] = {
        m_ui->refEdit,          m_ui->legalNameEdit, m_ui->tradingNameEdit, m_ui->abnEdit,
        m_ui->branchEdit,       m_ui->address1Edit,  m_ui->address2Edit,    m_ui->suburbEdit,
        m_ui->stateEdit,        m_ui->postcodeEdit,  m_ui->countryEdit,     m_ui->contactNameEdit,
        m_ui->contactPhoneEdit, m_ui->emailEdit,
    };
    return edits[std::size_t(field)];
}

void ReportPayerDialog::showPayer()
{
    const Report& report = m_context.report;
    const PayerDetailsValues values = PayerDetailsValues::fromReport(report);
    for (const PayerFieldRow& row : PayerFields) {
        QLineEdit* edit = valueEdit(row.field);
        // ShownPayerText gives the displayed form; shownDetails turns the text back with
        // StoredPayerText.
        edit->setText(ShownPayerText(row.field, values.text(row.field)));
        // With the cursor at 0, a long value shows its beginning.
        edit->setCursorPosition(0);
    }
    const qint64 firstReport = report.GetPayerFirstReportDate();
    const QDateTime shown =
        firstReport == 0 ? m_context.clock.now() : QDateTime::fromSecsSinceEpoch(firstReport);
    m_ui->firstReportDateEdit->setDate(shown.date());
}

PayerDetailsValues ReportPayerDialog::shownDetails() const
{
    PayerDetailsValues values;
    for (const PayerFieldRow& row : PayerFields)
        values.setText(row.field, StoredPayerText(row.field, valueEdit(row.field)->text()));
    return values;
}

void ReportPayerDialog::takeSnapshot()
{
    shownDetails().storeAsSnapshot(m_context.document.report());
    m_context.document.notifyChanged();
}

bool ReportPayerDialog::writeBack(const PayerDetailsValues& values)
{
    Report& report = m_context.document.report();
    // The comparison is made before writing; afterwards the report would always equal the values.
    const bool changed = !PayerDetailsValues::fromReport(report).sameAs(values);
    values.writeTo(report);
    m_context.document.notifyChanged();
    return changed;
}

void ReportPayerDialog::selectFromPayerList()
{
    (void)m_context.open(DialogKind::PayerList, this);
    // The payer may have changed; the snapshot stays as it was when the dialog opened.
    showPayer();
}

void ReportPayerDialog::update()
{
    // The document is marked modified only when a value actually changed; the snapshot is taken
    // again either way before closing.
    if (writeBack(shownDetails()))
        m_context.document.setModified(true);
    takeSnapshot();
    accept();
}

void ReportPayerDialog::reject()
{
    const PayerDetailsValues shown = shownDetails();
    if (!shown.sameAs(PayerDetailsValues::fromSnapshot(m_context.report))) {
        const Prompter::Answer answer =
            m_context.prompter.message(PayerMessages::PayerDetailsNotUpdated,
                                       Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
        // Cancel keeps the dialog open, Yes writes the shown values and closes, and No closes
        // without writing.
        if (answer == Prompter::Answer::Cancel)
            return;
        if (answer == Prompter::Answer::Yes) {
            (void)writeBack(shown);
            takeSnapshot();
            // Unlike update, Yes here marks the document modified even when writeBack finds no
            // change.
            m_context.document.setModified(true);
        }
    }
    QDialog::reject();
}
