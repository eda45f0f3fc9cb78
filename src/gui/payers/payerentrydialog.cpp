/*
 * A form for adding or editing one payer. The public constructors lead to one that sets the mode.
 * fill loads a new entry or the stored record into the widgets through display, and entered reads
 * them back into a PayerEntry. save checks and writes the entry inside SharedPayerList::change,
 * then shows the cleaned values, marks the rejected fields and shows the check's messages; the
 * dialog closes only when the entry was accepted and written. fieldWidget and marker map each
 * Field to a widget by position, so both tables must follow the Field order.
 */
#include "gui/payers/payerentrydialog.h"

#include "core/clock.h"
#include "core/payers/livepayerlist.h"
#include "core/payers/payerentrycheck.h"
#include "core/payers/payermessages.h"
#include "core/validation/fieldchecks.h"
#include "gui/controls/errormarker.h"
#include "gui/payers/formlabels.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/prompter.h"
#include "ui_payerentrydialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <exception>

using namespace Qt::StringLiterals;
using Field = PayerEntry::Field;

PayerEntryDialog::PayerEntryDialog(const DialogContext& context, SharedPayerList& payers,
                                   QWidget* parent)
    : PayerEntryDialog(context, payers, Mode::Add, QString(), parent)
{
}

PayerEntryDialog::PayerEntryDialog(const DialogContext& context, SharedPayerList& payers,
                                   const QString& key, QWidget* parent)
    : PayerEntryDialog(context, payers, Mode::Edit, key, parent)
{
}

PayerEntryDialog::PayerEntryDialog(const DialogContext& context, SharedPayerList& payers, Mode mode,
                                   const QString& key, QWidget* parent)
    : QDialog(parent), m_context(context), m_payers(payers), m_mode(mode), m_key(key),
      m_ui(std::make_unique<Ui::PayerEntryDialog>())
{
    m_ui->setupUi(this);
    // The states are added before fill, so that display can select the stored state by its text.
    m_ui->stateCombo->addItems(AustralianStates());
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    if (mode == Mode::Edit) {
        setWindowTitle(u"Parvane - Payer List - Edit Payer"_s);
        m_ui->headingLabel->setText(u"Payer List - Edit an existing Payer"_s);
    }
    // Digits, and the blanks of the grouped form in which an ABN is shown and may be pasted.
    m_ui->abnEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9 ]*"_s), m_ui->abnEdit));
    m_ui->firstReportDateEdit->setCalendarPopup(true);
    alignLabels();
    // Each marker is tied to its field's widget; the reference field has no marker and is skipped.
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        if (ErrorMarker* shown = marker(Field(i)))
            shown->setField(fieldWidget(Field(i)));
    }
    // Filling runs in the constructor; a failure queues a reject rather than throwing out of it.
    fill();

    connect(m_ui->saveButton, &QPushButton::clicked, this, &PayerEntryDialog::save);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &PayerEntryDialog::reject);
}

PayerEntryDialog::~PayerEntryDialog() = default;

// The three groups of fields are laid out separately; one label width keeps their fields in
// one column.
void PayerEntryDialog::alignLabels()
{
    FormLabels::align({m_ui->refLabel, m_ui->legalNameLabel, m_ui->tradingNameLabel, m_ui->abnLabel,
                       m_ui->firstReportDateLabel, m_ui->address1Label, m_ui->address2Label,
                       m_ui->suburbLabel, m_ui->stateLabel, m_ui->countryLabel,
                       m_ui->contactNameLabel, m_ui->contactPhoneLabel, m_ui->emailLabel},
                      m_ui->addressGroup);
}

void PayerEntryDialog::fill()
{
    // The clock is read once, and a new payer's entry is built from this time.
    const QDateTime now = m_context.clock.now();
    try {
        if (m_mode == Mode::Add) {
            display(PayerEntry::forNewPayer(now.toSecsSinceEpoch()));
            return;
        }
        // Edit reads the list as it is now; a missing key is thrown so that it takes the same path
        // as any other failure.
        const CPayers* record = m_payers.live(m_context).list().find(m_key);
        if (record == nullptr)
            throw std::runtime_error("the payer to edit is not in the payer list");
        display(PayerEntry::fromRecord(*record));
    } catch (const std::exception&) {
        // Standard exceptions and any other thrown value get different messages.
        failed(m_mode == Mode::Add ? PayerMessages::AddOpenFailed : PayerMessages::EditOpenFailed);
    } catch (...) {
        failed(m_mode == Mode::Add ? PayerMessages::AddOpenFailedOther
                                   : PayerMessages::EditOpenFailedOther);
    }
}

// A dialog that could not be filled says so and closes as soon as it is shown.
void PayerEntryDialog::failed(const QString& message)
{
    m_context.prompter.message(message, Prompter::Icon::Exclamation);
    m_ui->saveButton->setEnabled(false);
    // Queued so that the reject comes after the dialog is shown, since a direct reject in the
    // constructor would come before it.
    QMetaObject::invokeMethod(this, &PayerEntryDialog::reject, Qt::QueuedConnection);
}

QWidget* PayerEntryDialog::fieldWidget(Field field) const
{
    // The entries follow the Field order, one for each of FieldCount, and the field must be below
    // FieldCount.
    QWidget* const widgets[PayerEntry::FieldCount] = {
        m_ui->refEdit,          m_ui->legalNameEdit, m_ui->tradingNameEdit, m_ui->abnEdit,
        m_ui->branchCombo,      m_ui->address1Edit,  m_ui->address2Edit,    m_ui->suburbEdit,
        m_ui->stateCombo,       m_ui->postcodeEdit,  m_ui->countryEdit,     m_ui->contactNameEdit,
        m_ui->contactPhoneEdit, m_ui->emailEdit,
    };
    return widgets[std::size_t(field)];
}

ErrorMarker* PayerEntryDialog::marker(Field field) const
{
    // The reference field has no marker, so callers must check for null.
    ErrorMarker* const markers[PayerEntry::FieldCount] = {
        nullptr,
        m_ui->legalNameMarker,
        m_ui->tradingNameMarker,
        m_ui->abnMarker,
        m_ui->branchMarker,
        m_ui->address1Marker,
        m_ui->address2Marker,
        m_ui->suburbMarker,
        m_ui->stateMarker,
        m_ui->postcodeMarker,
        m_ui->countryMarker,
        m_ui->contactNameMarker,
        m_ui->contactPhoneMarker,
        m_ui->emailMarker,
    };
    return markers[std::size_t(field)];
}

PayerEntry PayerEntryDialog::entered() const
{
    PayerEntry entry;
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        const auto field = Field(i);
        QWidget* widget = fieldWidget(field);
        // A combo gives its current text, whether picked from the list or typed.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            entry.setText(field, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            entry.setText(field, combo->currentText());
    }
    // The date edit holds only a date, so the time of day kept by display is put back; an
    // unchanged date then gives the same seconds it was loaded with.
    const QDateTime picked(m_ui->firstReportDateEdit->date(), m_timeOfDay);
    entry.setFirstReportDate(picked.toSecsSinceEpoch());
    return entry;
}

void PayerEntryDialog::display(const PayerEntry& entry)
{
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        const auto field = Field(i);
        QWidget* widget = fieldWidget(field);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(entry.text(field));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // An editable combo takes any text; a fixed one selects the exact match, or nothing
            // (-1) when the text is not in its list.
            if (combo->isEditable())
                combo->setEditText(entry.text(field));
            else
                combo->setCurrentIndex(combo->findText(entry.text(field), Qt::MatchExactly));
        }
    }
    const QDateTime date = QDateTime::fromSecsSinceEpoch(entry.firstReportDate());
    m_timeOfDay = date.time();
    m_ui->firstReportDateEdit->setDate(date.date());
}

// An unexpected failure while the change was made: nothing is written, and the dialog closes.
void PayerEntryDialog::saveFailed(bool standardFailure)
{
    const bool add = m_mode == Mode::Add;
    // Four messages: add or edit, each for a standard exception or for any other thrown value.
    const QString& message =
        standardFailure
            ? (add ? PayerMessages::AddSaveFailed : PayerMessages::EditSaveFailed)
            : (add ? PayerMessages::AddSaveFailedOther : PayerMessages::EditSaveFailedOther);
    m_context.prompter.message(message, Prompter::Icon::Exclamation);
    reject();
}

void PayerEntryDialog::save()
{
    // Markers from the last try are hidden first, so only this check's marks show.
    ErrorMarker::hideAll(this);
    // The payer is checked against, and stored in, the list as it is on disk now: another copy
    // of the program may have changed it since this dialog opened.
    PayerEntryCheck check;
    enum class Thrown { Nothing, Standard, Other } thrown = Thrown::Nothing;
    bool checked = false;
    std::optional<CPayers> edited;
    // change runs the callback against the list as read now and writes only when the callback
    // returns true; checked records whether the callback ran at all.
    const Status changed = m_payers.change(m_context, [&](PayerList& list) {
        checked = true;
        try {
            check =
                m_mode == Mode::Add ? AddPayer(entered(), list) : EditPayer(m_key, entered(), list);
            // The edited record is copied out while the list is in reach, for the report update
            // after the write.
            if (m_mode == Mode::Edit && check.accepted())
                edited = *list.find(m_key);
        } catch (const std::exception&) {
            thrown = Thrown::Standard;
        } catch (...) {
            thrown = Thrown::Other;
        }
        // A throw or a rejected check returns false, so nothing is written.
        return thrown == Thrown::Nothing && check.accepted();
    });
    // Editing the report's own payer changes the report's copy of it too, once the list holds
    // the change.
    if (edited && changed) {
        ShowEditedPayerInReport(m_key, *edited, m_context.document.report());
        m_context.document.notifyChanged();
    }
    if (thrown != Thrown::Nothing) {
        saveFailed(thrown == Thrown::Standard);
        return;
    }
    if (!checked) {
        // The list could not be had (another copy holds it, or it cannot be read): nothing
        // was checked or written, and what was typed stays for another try.
        m_context.prompter.message(changed.message(), Prompter::Icon::Exclamation);
        return;
    }

    // The cleaned values are shown even when the check rejected the entry.
    display(check.cleaned);
    for (const Field field : check.marked) {
        if (ErrorMarker* shown = marker(field))
            shown->showError(check.reasonFor(field));
    }
    for (int i = 0; i < check.messages.size(); ++i) {
        // A message without an icon of its own is shown as information.
        const MessageIcon icon = std::size_t(i) < check.messageIcons.size()
                                     ? check.messageIcons[std::size_t(i)]
                                     : MessageIcon::Information;
        m_context.prompter.message(check.messages[i], icon == MessageIcon::Exclamation
                                                          ? Prompter::Icon::Exclamation
                                                          : Prompter::Icon::Information);
    }
    if (!check.accepted()) {
        // The reader then says the first marked field and why it was marked.
        ErrorMarker::focusFirstMarked(this);
        return;
    }

    // The check accepted the entry but the write failed.
    if (!changed) {
        // Checked but not written: the dialog stays open, so that Save can be pressed again.
        m_context.prompter.message(changed.message(), Prompter::Icon::Exclamation);
        return;
    }
    if (m_mode == Mode::Add)
        setProperty(DialogOutcomeProperty, check.key);
    accept();
}
