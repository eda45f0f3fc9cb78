/*
 * Edits the report's supplier details in fields whose widgets and error markers are looked up by
 * the order of SupplierRules::Field. On opening, the fields show the report's supplier. Update and
 * Set As Default both pass through checkEntries, which cleans the entries, shows them cleaned,
 * marks failures and returns the details only when they pass. Update writes the details to the
 * report and marks it modified, while Set As Default writes them to the settings store. Load
 * Default and Same As Payer only fill the fields, so nothing reaches the report until Update
 * succeeds.
 */
#include "gui/shell/supplierdialog.h"

#include "core/settings/settingsstore.h"
#include "core/validation/fieldchecks.h"
#include "gui/controls/errormarker.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/prompter.h"
#include "ui_supplierdialog.h"

#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;
using SupplierRules::Field;

SupplierDialog::SupplierDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::SupplierDialog>())
{
    m_ui->setupUi(this);
    // An empty first item: no state chosen yet.
    for (QComboBox* state : {m_ui->streetStateCombo, m_ui->postalStateCombo}) {
        // Index 0 is this empty item; setField falls back to it for a state it cannot find.
        state->addItem(QString());
        state->addItems(AustralianStates());
    }
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    // Digits only; the spaces of the grouped display are allowed so that it can be edited.
    m_ui->abnEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9 ]*"_s), m_ui->abnEdit));

    // Only fields that have a marker get one tied to their widget; marker() gives null for the
    // gateway ID.
    for (int i = 0; i < Report::SupplierFieldCount; ++i) {
        if (ErrorMarker* shown = marker(Field(i)))
            shown->setField(fieldWidget(Field(i)));
    }
    display(SupplierRules::fromReport(context.report));

    // The result of update() is not needed here, because on success it has already closed the
    // dialog.
    connect(m_ui->updateButton, &QPushButton::clicked, this, [this] { (void)update(); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &SupplierDialog::reject);
    connect(m_ui->loadDefaultButton, &QPushButton::clicked, this, &SupplierDialog::loadDefault);
    connect(m_ui->setDefaultButton, &QPushButton::clicked, this, &SupplierDialog::setAsDefault);
    connect(m_ui->sameAsPayerButton, &QPushButton::clicked, this, &SupplierDialog::sameAsPayer);
}

SupplierDialog::~SupplierDialog() = default;

QWidget* SupplierDialog::fieldWidget(Field field) const
{
    // The order must match SupplierRules::Field exactly, since the field's value is used as the
    // index: 19 widgets, with the gateway ID last.
    QWidget* const widgets[] = {
        m_ui->nameEdit,           m_ui->abnEdit,           m_ui->streetLine1Edit,
        m_ui->streetLine2Edit,    m_ui->streetSuburbEdit,  m_ui->streetStateCombo,
        m_ui->streetPostcodeEdit, m_ui->streetCountryEdit, m_ui->postalLine1Edit,
        m_ui->postalLine2Edit,    m_ui->postalSuburbEdit,  m_ui->postalStateCombo,
        m_ui->postalPostcodeEdit, m_ui->postalCountryEdit, m_ui->contactNameEdit,
        m_ui->contactPhoneEdit,   m_ui->faxEdit,           m_ui->emailEdit,
        m_ui->gatewayIdEdit,
    };
    return widgets[std::size_t(field)];
}

ErrorMarker* SupplierDialog::marker(Field field) const
{
    // Same order as fieldWidget, one entry per field.
    ErrorMarker* const markers[] = {
        m_ui->nameMarker,
        m_ui->abnMarker,
        m_ui->streetLine1Marker,
        m_ui->streetLine2Marker,
        m_ui->streetSuburbMarker,
        m_ui->streetStateMarker,
        m_ui->streetPostcodeMarker,
        m_ui->streetCountryMarker,
        m_ui->postalLine1Marker,
        m_ui->postalLine2Marker,
        m_ui->postalSuburbMarker,
        m_ui->postalStateMarker,
        m_ui->postalPostcodeMarker,
        m_ui->postalCountryMarker,
        m_ui->contactNameMarker,
        m_ui->contactPhoneMarker,
        m_ui->faxMarker,
        m_ui->emailMarker,
        nullptr, // the gateway ID is not checked
    };
    return markers[std::size_t(field)];
}

SupplierRules::Details SupplierDialog::entered() const
{
    SupplierRules::Details details;
    for (std::size_t i = 0; i < details.size(); ++i) {
        QWidget* widget = fieldWidget(Field(i));
        // Every widget that is not a combo box is taken to be a line edit.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            details[i] = combo->currentText();
        else
            details[i] = static_cast<QLineEdit*>(widget)->text();
    }
    return details;
}

void SupplierDialog::setField(Field field, const QString& value)
{
    QWidget* widget = fieldWidget(field);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A state that is not in the list shows as no state.
        combo->setCurrentIndex(std::max(0, combo->findText(value.trimmed().toUpper())));
        return;
    }
    auto* edit = static_cast<QLineEdit*>(widget);
    // The ABN loses its spaces and is shown grouped again, so any spacing typed or stored comes
    // out the same way.
    edit->setText(field == Field::Abn ? FormatAbn(RemoveSpaces(value)) : value);
    // Starts long values from their beginning rather than their end.
    edit->setCursorPosition(0);
}

void SupplierDialog::display(const SupplierRules::Details& details)
{
    for (std::size_t i = 0; i < details.size(); ++i)
        setField(Field(i), details[i]);
}

std::optional<SupplierRules::Details> SupplierDialog::checkEntries(SupplierRules::AbnRule rule)
{
    // Markers from an earlier check are hidden first, so only this check's failures show.
    ErrorMarker::hideAll(this);
    const SupplierRules::Details cleaned = SupplierRules::clean(entered());
    const SupplierRules::Outcome outcome = SupplierRules::check(cleaned, rule);
    if (!outcome.abnNotice.isEmpty())
        m_context.prompter.message(outcome.abnNotice);
    for (const Field field : outcome.marked) {
        if (ErrorMarker* shown = marker(field))
            shown->showError(SupplierRules::fieldRule(field));
    }
    // The cleaned entries are shown even when the check fails, so the user corrects the text that
    // was actually checked.
    display(cleaned);
    if (!outcome.passed())
        return std::nullopt;
    return cleaned;
}

bool SupplierDialog::update()
{
    const std::optional<SupplierRules::Details> cleaned =
        checkEntries(SupplierRules::AbnRule::AbnOrWpn);
    if (!cleaned) {
        m_context.prompter.message(SupplierRules::UpdateMarkedMessage, Prompter::Icon::Exclamation);
        ErrorMarker::focusFirstMarked(this);
        return false;
    }
    SupplierRules::toReport(*cleaned, m_context.document.report());
    // The report is marked modified before the dialog closes, which also emits the document's
    // changed().
    m_context.document.setModified(true);
    accept();
    return true;
}

bool SupplierDialog::differsFromReport() const
{
    const SupplierRules::Details now = entered();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Field field = Field(i);
        // Spaces are removed from the ABN because the display adds grouping spaces that the report
        // does not store; the other fields are compared exactly as typed, without cleaning.
        const QString shown = field == Field::Abn ? RemoveSpaces(now[i]) : now[i];
        if (shown != m_context.report.GetSupplier(field))
            return true;
    }
    return false;
}

void SupplierDialog::reject()
{
    if (differsFromReport()) {
        switch (m_context.prompter.message(SupplierRules::CloseQuestion, Prompter::Icon::Question,
                                           Prompter::Buttons::YesNoCancel)) {
        case Prompter::Answer::Yes:
            (void)update(); // closes only when the details pass
            return;
        case Prompter::Answer::No:
            // No closes without writing anything; Cancel, or any other answer, keeps the dialog
            // open.
            break;
        default:
            return;
        }
    }
    QDialog::reject();
}

void SupplierDialog::loadDefault()
{
    if (m_context.prompter.message(SupplierRules::LoadDefaultQuestion, Prompter::Icon::Question,
                                   Prompter::Buttons::YesNoCancel) != Prompter::Answer::Yes)
        return;
    SupplierRules::Details defaults;
    // SupplierDefaultKeys is indexed in the same field order as Details.
    for (std::size_t i = 0; i < defaults.size(); ++i)
        defaults[i] = m_context.settings.value(SupplierDefaultKeys[i]);
    display(defaults);
}

void SupplierDialog::setAsDefault()
{
    const std::optional<SupplierRules::Details> cleaned =
        checkEntries(SupplierRules::AbnRule::AbnOnly);
    if (!cleaned) {
        m_context.prompter.message(SupplierRules::SetDefaultMarkedMessage,
                                   Prompter::Icon::Exclamation);
        ErrorMarker::focusFirstMarked(this);
        return;
    }
    if (m_context.prompter.message(SupplierRules::SetDefaultQuestion, Prompter::Icon::Question,
                                   Prompter::Buttons::YesNoCancel) != Prompter::Answer::Yes)
        return;
    // Writes to the settings store directly, not through the session copy, and syncs at once.
    for (std::size_t i = 0; i < cleaned->size(); ++i)
        m_context.settings.setValue(SupplierDefaultKeys[i], (*cleaned)[i]);
    m_context.settings.sync();
}

void SupplierDialog::sameAsPayer()
{
    const Report& report = m_context.report;
    setField(Field::Name, report.GetPayerName());
    setField(Field::Abn, report.GetPayerAbn());
    setField(Field::Postal1, report.GetPayerAddress1());
    setField(Field::Postal2, report.GetPayerAddress2());
    setField(Field::PostalSuburb, report.GetPayerSuburb());
    setField(Field::PostalState, report.GetPayerState());
    setField(Field::PostalPostcode, report.GetPayerPostcode());
    setField(Field::PostalCountry, report.GetPayerCountry());
    setField(Field::ContactName, report.GetPayerContactName());
    setField(Field::ContactPhone, report.GetPayerContactPhone());
    setField(Field::Email, report.GetPayerEmail());
    // The payer's address goes into the postal fields, so the street fields and fax are emptied.
    // The gateway ID keeps what it had.
    for (const Field cleared : {Field::Street1, Field::Street2, Field::Suburb, Field::State,
                                Field::Postcode, Field::Country, Field::Fax})
        setField(cleared, QString());
    m_context.prompter.message(SupplierRules::SameAsPayerMessage, Prompter::Icon::Information);
}
