#include "payers/reportpayerdialog.h"

#include "model/report.h"
#include "payers/formlabels.h"
#include "payers/payermessages.h"
#include "shell/clock.h"
#include "shell/dialoglook.h"
#include "shell/prompter.h"
#include "shell/weblinks.h"
#include "ui_reportpayerdialog.h"
#include "validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace {

// The report's payer copy, field by field, in the order of the snapshot.
using Getter = QString (Report::*)() const;
using Setter = void (Report::*)(QString);
struct CopyField {
    Getter get;
    Setter set;
};
constexpr CopyField CopyFields[ReportPayerDialog::SnapshotSize] = {
    {&Report::GetPayerName, &Report::SetPayerName},
    {&Report::GetPayerAbn, &Report::SetPayerAbn},
    {&Report::GetPayerTradingName, &Report::SetPayerTradingName},
    {&Report::GetPayerBranch, &Report::SetPayerBranch},
    {&Report::GetPayerAddress1, &Report::SetPayerAddress1},
    {&Report::GetPayerAddress2, &Report::SetPayerAddress2},
    {&Report::GetPayerSuburb, &Report::SetPayerSuburb},
    {&Report::GetPayerState, &Report::SetPayerState},
    {&Report::GetPayerPostcode, &Report::SetPayerPostcode},
    {&Report::GetPayerCountry, &Report::SetPayerCountry},
    {&Report::GetPayerContactName, &Report::SetPayerContactName},
    {&Report::GetPayerContactPhone, &Report::SetPayerContactPhone},
    {&Report::GetPayerEmail, &Report::SetPayerEmail},
    {&Report::GetPayerRef, &Report::SetPayerRef},
};
constexpr int AbnPosition = 1;

} // namespace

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

QLineEdit* ReportPayerDialog::valueEdit(int position) const
{
    QLineEdit* const edits[SnapshotSize] = {
        m_ui->legalNameEdit, m_ui->abnEdit,      m_ui->tradingNameEdit, m_ui->branchEdit,
        m_ui->address1Edit,  m_ui->address2Edit, m_ui->suburbEdit,      m_ui->stateEdit,
        m_ui->postcodeEdit,  m_ui->countryEdit,  m_ui->contactNameEdit, m_ui->contactPhoneEdit,
        m_ui->emailEdit,     m_ui->refEdit,
    };
    return edits[position];
}

void ReportPayerDialog::showPayer()
{
    const Report& report = m_context.report;
    for (int i = 0; i < SnapshotSize; ++i) {
        const QString value = (report.*CopyFields[i].get)();
        valueEdit(i)->setText(i == AbnPosition ? FormatAbn(value) : value);
        valueEdit(i)->setCursorPosition(0);
    }
    const qint64 firstReport = report.GetPayerFirstReportDate();
    const QDateTime shown =
        firstReport == 0 ? m_context.clock.now() : QDateTime::fromSecsSinceEpoch(firstReport);
    m_ui->firstReportDateEdit->setDate(shown.date());
}

ReportPayerDialog::Values ReportPayerDialog::shownValues() const
{
    Values values;
    for (int i = 0; i < SnapshotSize; ++i)
        values[std::size_t(i)] = valueEdit(i)->text();
    values[AbnPosition] = RemoveSpaces(values[AbnPosition]);
    return values;
}

ReportPayerDialog::Values ReportPayerDialog::snapshot() const
{
    Values values;
    for (int i = 0; i < SnapshotSize; ++i)
        values[std::size_t(i)] = m_context.report.payerSnapshot()[std::size_t(i)];
    return values;
}

void ReportPayerDialog::takeSnapshot()
{
    const Values values = shownValues();
    for (int i = 0; i < SnapshotSize; ++i)
        m_context.report.payerSnapshot()[std::size_t(i)] = values[std::size_t(i)];
}

bool ReportPayerDialog::writeBack(const Values& values)
{
    Report& report = m_context.report;
    bool changed = false;
    for (int i = 0; i < SnapshotSize; ++i) {
        const QString& value = values[std::size_t(i)];
        if ((report.*CopyFields[i].get)() != value) {
            (report.*CopyFields[i].set)(value);
            changed = true;
        }
    }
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
    if (writeBack(shownValues()))
        m_context.report.MarkModified();
    takeSnapshot();
    accept();
}

void ReportPayerDialog::reject()
{
    const Values shown = shownValues();
    if (shown != snapshot()) {
        const Prompter::Answer answer =
            m_context.prompter.message(PayerMessages::PayerDetailsNotUpdated,
                                       Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
        if (answer == Prompter::Answer::Cancel)
            return;
        if (answer == Prompter::Answer::Yes) {
            (void)writeBack(shown);
            takeSnapshot();
            m_context.report.MarkModified();
        }
    }
    QDialog::reject();
}
