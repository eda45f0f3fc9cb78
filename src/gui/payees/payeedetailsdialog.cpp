/*
 * Shows one payee's declaration fields for adding or editing, and shows what the check found next
 * to each field. create turns an optional integer argument into new or edit mode. The constructor
 * fills the fixed lists before any value is displayed and names the yes/no buttons for screen
 * readers. display moves a PayeeEntry onto the widgets and entry reads one back. store sends the
 * entry to SavePayee, then uses marker and fieldWidget to attach each finding to its widget. Save
 * closes on success. PDF stores and then writes a prefilled declaration. Close counts as accepted
 * once anything has been stored.
 */
#include "gui/payees/payeedetailsdialog.h"

#include "core/clock.h"
#include "core/model/report.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/payeerules.h"
#include "core/validation/screencheck.h"
#include "core/validation/tfncodes.h"
#include "gui/controls/errormarker.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "pdf/payeronform.h"
#include "pdf/pdfformsaver.h"
#include "pdf/pdftexts.h"
#include "ui_payeedetailsdialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QScreen>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// Returns zero-padded numbers from first to last, both included, and counts down when first is
// greater than last. For example, numberItems(0, 12, 2) gives "00" to "12", and numberItems(2020,
// 1930, 4) gives "2020" down to "1930". The loop stops at last + step so that last itself is
// added.
QStringList numberItems(int first, int last, int width)
{
    QStringList items;
    const int step = first <= last ? 1 : -1;
    for (int value = first; value != last + step; value += step)
        items.append(u"%1"_s.arg(value, width, 10, QChar(u'0')));
    return items;
}

// A drop-down list shows a stored value it does not list (a year of birth before 1930, a state
// typed in lower case by an importer) as an item of its own rather than as nothing, so that
// opening and saving a payee never loses what it held; the rules then judge the value.
void selectValue(QComboBox* combo, const QString& value)
{
    // An empty value leaves the box with nothing selected instead of adding an empty item.
    if (value.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    // The match is exact and case-sensitive, so a different spelling of a listed item is added as
    // an item of its own.
    int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void setAnswer(QButtonGroup* group, QAbstractButton* yes, QAbstractButton* no, YesNo answer)
{
    // An exclusive group cannot untick its last button; neither answer is a state of its own.
    group->setExclusive(false);
    // YesNo::None leaves both buttons unticked.
    yes->setChecked(answer == YesNo::Yes);
    no->setChecked(answer == YesNo::No);
    group->setExclusive(true);
}

// If both buttons are ticked, Yes wins. If neither is ticked, the result is YesNo::None, which is
// the state setAnswer can show.
YesNo answerOf(const QAbstractButton* yes, const QAbstractButton* no)
{
    if (yes->isChecked())
        return YesNo::Yes;
    if (no->isChecked())
        return YesNo::No;
    return YesNo::None;
}

// Maps the core's message icon onto the prompter's icon. None, and any value not listed, gives no
// icon.
Prompter::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return Prompter::Icon::Information;
    case MessageIcon::Exclamation:
        return Prompter::Icon::Exclamation;
    case MessageIcon::None:
        break;
    }
    return Prompter::Icon::None;
}

} // namespace

PayeeDetailsDialog::PayeeDetailsDialog(const DialogContext& context, std::optional<int> payeeId,
                                       QWidget* parent)
    : ScrollDialog(parent), m_context(context), m_ui(std::make_unique<Ui::PayeeDetailsDialog>())
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);
    for (QGroupBox* group :
         {m_ui->nameGroup, m_ui->previousGroup, m_ui->addressGroup, m_ui->officeGroup})
        group->setStyleSheet(u"QGroupBox::title { color: rgb(0, 0, 255); }"_s);
    // The lists must be filled before setUpNewPayee or setUpEditPayee displays anything. Otherwise
    // selectValue would add every stored value as a new item.
    fillItemLists();
    nameAnswers();

    // Typing a title of one's own chooses "Other".
    connect(m_ui->otherTitleEdit, &QLineEdit::textEdited, this,
            [this] { m_ui->otherRadio->setChecked(true); });
    // The result of save is dropped here, because save itself closes the dialog on success.
    connect(m_ui->saveButton, &QPushButton::clicked, this, [this] { (void)save(); });
    connect(m_ui->pdfButton, &QPushButton::clicked, this, &PayeeDetailsDialog::saveToPdf);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &PayeeDetailsDialog::reject);

    // The box starts hidden. setUpEditPayee may show it for an existing payee, and showCheck shows
    // it when a check asks for it.
    m_ui->ignoreWarningsCheck->hide();
    if (payeeId)
        setUpEditPayee(*payeeId);
    else
        setUpNewPayee();

    // The dialog is made scrollable and its height limited only after the content is in place, so
    // the limit is applied to the full height.
    makeScrollable();
    limitHeight();
}

PayeeDetailsDialog::~PayeeDetailsDialog() = default;

std::unique_ptr<QDialog> PayeeDetailsDialog::create(const DialogContext& context, QWidget* parent,
                                                    const QVariant& argument)
{
    // A missing argument, or one that does not convert to an integer, opens the dialog for a new
    // payee. An integer argument is the ID of the payee to edit. For example, QVariant(42) edits
    // payee 42 and QVariant() adds a new payee.
    bool isId = false;
    const int payeeId = argument.toInt(&isId);
    const std::optional<int> edited =
        argument.isValid() && isId ? std::optional(payeeId) : std::nullopt;
    return std::make_unique<PayeeDetailsDialog>(context, edited, parent);
}

// Each Yes and No is read as the answer to its question, not as a "Yes" on its own.
void PayeeDetailsDialog::nameAnswers()
{
    const Ui::PayeeDetailsDialog& ui = *m_ui;
    const std::tuple<QLabel*, QAbstractButton*, QAbstractButton*> answers[] = {
        {ui.nameChangedCaption, ui.nameChangedYesRadio, ui.nameChangedNoRadio},
        {ui.thresholdCaption, ui.thresholdYesRadio, ui.thresholdNoRadio},
        {ui.helpDebtCaption, ui.helpDebtYesRadio, ui.helpDebtNoRadio},
    };
    // A reader spells "TFN" out letter by letter; the description says what it is.
    ui.tfnCombo->setAccessibleDescription(u"Tax file number, or one of the declaration choices"_s);
    for (const auto& [question, yes, no] : answers) {
        for (QAbstractButton* answer : {yes, no}) {
            // Each button gets a name such as "No, " followed by the question's caption. The
            // caption alone becomes its description.
            answer->setAccessibleName(answer->text() + u", "_s + question->text());
            answer->setAccessibleDescription(question->text());
        }
    }
}

void PayeeDetailsDialog::fillItemLists()
{
    const QStringList days = numberItems(0, 31, 2);
    const QStringList months = numberItems(0, 12, 2);
    // Each year list starts with "0000". Birth years then run down from 2020 to 1930, and signing
    // years run up from 2018 to 2027.
    const QStringList birthYears = QStringList{u"0000"_s} + numberItems(2020, 1930, 4);
    const QStringList signedYears = QStringList{u"0000"_s} + numberItems(2018, 2027, 4);
    m_ui->dobDayCombo->addItems(days);
    m_ui->dobMonthCombo->addItems(months);
    m_ui->dobYearCombo->addItems(birthYears);
    m_ui->signedDayCombo->addItems(days);
    m_ui->signedMonthCombo->addItems(months);
    m_ui->signedYearCombo->addItems(signedYears);
    QStringList states = AustralianStates();
    states.sort(); // this list alone is in alphabetical order, OTH among the states
    m_ui->stateCombo->addItems(states);
    m_ui->basisCombo->addItems(PayeeRules::BasisOfPaymentValues());
    m_ui->residencyCombo->addItems(PayeeRules::ResidencyValues());
    // Nothing is selected, so a new payee starts with every list blank instead of on its first
    // item.
    for (QComboBox* list : {m_ui->dobDayCombo, m_ui->dobMonthCombo, m_ui->dobYearCombo,
                            m_ui->signedDayCombo, m_ui->signedMonthCombo, m_ui->signedYearCombo,
                            m_ui->stateCombo, m_ui->basisCombo, m_ui->residencyCombo})
        list->setCurrentIndex(-1);

    // The TFN box takes a typed number or one of the declaration choices, whose texts are long:
    // the box keeps its width and its list opens as wide as the longest choice.
    QComboBox* tfn = m_ui->tfnCombo;
    tfn->addItems(TfnCodes::ComboItems());
    tfn->setInsertPolicy(QComboBox::NoInsert);
    tfn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tfn->setMinimumContentsLength(24);
    // The opened list is made at least as wide as the widest choice, measured in this box's font,
    // plus 40 pixels.
    int widest = 0;
    for (const QString& item : TfnCodes::ComboItems())
        widest = std::max(widest, tfn->fontMetrics().horizontalAdvance(item));
    tfn->view()->setMinimumWidth(widest + 40);
    // Both the index and the edit text are cleared, so the editable box starts empty.
    tfn->setCurrentIndex(-1);
    tfn->clearEditText();
    // These two boxes widen to fit their longest value.
    for (QComboBox* list : {m_ui->basisCombo, m_ui->residencyCombo})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void PayeeDetailsDialog::setUpNewPayee()
{
    m_mode = PayeeDialogMode::NewPayee;
    // In new mode m_payeeId is not used for saving. store sends the typed ID text instead.
    m_payeeId = 0;
    m_ui->payeeIdEdit->setEnabled(true);
    // The proposed ID comes from the report. The field stays enabled so the clerk can change it.
    m_ui->payeeIdEdit->setText(DefaultNewPayeeId(m_context.report));
    m_ui->payeeIdHint->show();
    display(PayeeEntry{});
}

// Used both when an existing payee is opened and by saveToPdf once a new payee has been stored.
// From here on the ID can no longer be edited.
void PayeeDetailsDialog::switchToEditing(int payeeId)
{
    m_mode = PayeeDialogMode::EditPayee;
    m_payeeId = payeeId;
    m_ui->payeeIdEdit->setText(QString::number(payeeId));
    m_ui->payeeIdEdit->setEnabled(false);
    m_ui->payeeIdHint->hide();
}

void PayeeDetailsDialog::setUpEditPayee(int payeeId)
{
    switchToEditing(payeeId);
    // An ID not found in the report leaves the form blank, in edit mode, with Ignore Warnings
    // hidden.
    if (const CCards* payee = m_context.report.FindPayee(payeeId)) {
        display(PayeeEntryFromRecord(*payee));
        m_ui->ignoreWarningsCheck->setVisible(ShowIgnoreWarningsAtOpen(*payee));
    }
}

void PayeeDetailsDialog::display(const PayeeEntry& entry)
{
    const Ui::PayeeDetailsDialog& ui = *m_ui;
    // An empty TFN clears both the index and the text, which is the same start state fillItemLists
    // leaves.
    if (entry.tfn.isEmpty()) {
        ui.tfnCombo->setCurrentIndex(-1);
        ui.tfnCombo->clearEditText();
    } else {
        // Set as edit text, so a typed number shows even though it is not one of the list's items.
        ui.tfnCombo->setEditText(entry.tfn);
    }
    // As in setAnswer, exclusivity is turned off so that a payee with no title can show all five
    // buttons unticked.
    ui.titleGroup->setExclusive(false);
    ui.mrRadio->setChecked(entry.titleChoice == TitleChoice::Mr);
    ui.mrsRadio->setChecked(entry.titleChoice == TitleChoice::Mrs);
    ui.missRadio->setChecked(entry.titleChoice == TitleChoice::Miss);
    ui.msRadio->setChecked(entry.titleChoice == TitleChoice::Ms);
    ui.otherRadio->setChecked(entry.titleChoice == TitleChoice::Other);
    ui.titleGroup->setExclusive(true);
    ui.otherTitleEdit->setText(entry.otherTitle);
    ui.surnameEdit->setText(entry.surname);
    ui.firstNameEdit->setText(entry.firstName);
    ui.secondNameEdit->setText(entry.secondName);
    ui.prevSurnameEdit->setText(entry.prevSurname);
    ui.prevFirstNameEdit->setText(entry.prevFirstName);
    ui.prevSecondNameEdit->setText(entry.prevSecondName);
    setAnswer(ui.nameChangedGroup, ui.nameChangedYesRadio, ui.nameChangedNoRadio,
              entry.nameChanged);
    selectValue(ui.dobDayCombo, entry.dobDay);
    selectValue(ui.dobMonthCombo, entry.dobMonth);
    selectValue(ui.dobYearCombo, entry.dobYear);
    ui.address1Edit->setText(entry.address1);
    ui.address2Edit->setText(entry.address2);
    ui.suburbEdit->setText(entry.suburb);
    ui.postcodeEdit->setText(entry.postcode);
    selectValue(ui.stateCombo, entry.state);
    ui.countryEdit->setText(entry.country);
    ui.emailEdit->setText(entry.email);
    ui.payrollEdit->setText(entry.payrollNumber);
    selectValue(ui.basisCombo, entry.basisOfPayment);
    selectValue(ui.residencyCombo, entry.residency);
    setAnswer(ui.thresholdGroup, ui.thresholdYesRadio, ui.thresholdNoRadio, entry.taxFreeThreshold);
    setAnswer(ui.helpDebtGroup, ui.helpDebtYesRadio, ui.helpDebtNoRadio, entry.helpDebt);
    ui.signatureCheck->setChecked(entry.signaturePresent);
    selectValue(ui.signedDayCombo, entry.signedDay);
    selectValue(ui.signedMonthCombo, entry.signedMonth);
    selectValue(ui.signedYearCombo, entry.signedYear);
    ui.ignoreWarningsCheck->setChecked(entry.ignoreWarnings);
    // The cursor moves to the start of each line edit, so text longer than its box shows from the
    // beginning.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
}

PayeeEntry PayeeDetailsDialog::entry() const
{
    const Ui::PayeeDetailsDialog& ui = *m_ui;
    PayeeEntry entry;
    // For the editable TFN box, currentText is whatever was typed or chosen.
    entry.tfn = ui.tfnCombo->currentText();
    // If no title is ticked, titleChoice keeps the PayeeEntry default.
    if (ui.mrRadio->isChecked())
        entry.titleChoice = TitleChoice::Mr;
    else if (ui.mrsRadio->isChecked())
        entry.titleChoice = TitleChoice::Mrs;
    else if (ui.missRadio->isChecked())
        entry.titleChoice = TitleChoice::Miss;
    else if (ui.msRadio->isChecked())
        entry.titleChoice = TitleChoice::Ms;
    else if (ui.otherRadio->isChecked())
        entry.titleChoice = TitleChoice::Other;
    entry.otherTitle = ui.otherTitleEdit->text();
    entry.surname = ui.surnameEdit->text();
    entry.firstName = ui.firstNameEdit->text();
    entry.secondName = ui.secondNameEdit->text();
    entry.prevSurname = ui.prevSurnameEdit->text();
    entry.prevFirstName = ui.prevFirstNameEdit->text();
    entry.prevSecondName = ui.prevSecondNameEdit->text();
    entry.nameChanged = answerOf(ui.nameChangedYesRadio, ui.nameChangedNoRadio);
    entry.dobDay = ui.dobDayCombo->currentText();
    entry.dobMonth = ui.dobMonthCombo->currentText();
    entry.dobYear = ui.dobYearCombo->currentText();
    entry.address1 = ui.address1Edit->text();
    entry.address2 = ui.address2Edit->text();
    entry.suburb = ui.suburbEdit->text();
    entry.postcode = ui.postcodeEdit->text();
    entry.state = ui.stateCombo->currentText();
    entry.country = ui.countryEdit->text();
    entry.email = ui.emailEdit->text();
    entry.payrollNumber = ui.payrollEdit->text();
    entry.basisOfPayment = ui.basisCombo->currentText();
    entry.residency = ui.residencyCombo->currentText();
    entry.taxFreeThreshold = answerOf(ui.thresholdYesRadio, ui.thresholdNoRadio);
    entry.helpDebt = answerOf(ui.helpDebtYesRadio, ui.helpDebtNoRadio);
    entry.signaturePresent = ui.signatureCheck->isChecked();
    entry.signedDay = ui.signedDayCombo->currentText();
    entry.signedMonth = ui.signedMonthCombo->currentText();
    entry.signedYear = ui.signedYearCombo->currentText();
    entry.ignoreWarnings = ui.ignoreWarningsCheck->isChecked();
    return entry;
}

ErrorMarker* PayeeDetailsDialog::marker(PayeeField field, MarkerKind kind) const
{
    const Ui::PayeeDetailsDialog& ui = *m_ui;
    // Only six fields have a separate warning marker. For any other field, a warning request falls
    // through to the error marker below, so one marker serves both kinds. SignaturePresent has no
    // marker at all.
    if (kind == MarkerKind::Warning) {
        switch (field) {
        case PayeeField::Surname:
            return ui.surnameWarningMarker;
        case PayeeField::FirstName:
            return ui.firstNameWarningMarker;
        case PayeeField::DateOfBirth:
            return ui.dobWarningMarker;
        case PayeeField::PrevSurname:
            return ui.prevSurnameWarningMarker;
        case PayeeField::PrevFirstName:
            return ui.prevFirstNameWarningMarker;
        case PayeeField::TaxFreeThreshold:
            return ui.thresholdWarningMarker;
        default:
            break;
        }
    }
    switch (field) {
    case PayeeField::Tfn:
        return ui.tfnMarker;
    case PayeeField::Title:
        return ui.titleMarker;
    case PayeeField::Surname:
        return ui.surnameMarker;
    case PayeeField::FirstName:
        return ui.firstNameMarker;
    case PayeeField::SecondName:
        return ui.secondNameMarker;
    case PayeeField::PrevSurname:
        return ui.prevSurnameMarker;
    case PayeeField::PrevFirstName:
        return ui.prevFirstNameMarker;
    case PayeeField::PrevSecondName:
        return ui.prevSecondNameMarker;
    case PayeeField::NameChanged:
        return ui.nameChangedMarker;
    case PayeeField::DateOfBirth:
        return ui.dobMarker;
    case PayeeField::Address1:
        return ui.address1Marker;
    case PayeeField::Address2:
        return ui.address2Marker;
    case PayeeField::Suburb:
        return ui.suburbMarker;
    case PayeeField::Postcode:
        return ui.postcodeMarker;
    case PayeeField::State:
        return ui.stateMarker;
    case PayeeField::Country:
        return ui.countryMarker;
    case PayeeField::Email:
        return ui.emailMarker;
    case PayeeField::BasisOfPayment:
        return ui.basisMarker;
    case PayeeField::SignaturePresent:
        return nullptr;
    case PayeeField::DateSigned:
        return ui.signedMarker;
    case PayeeField::PayrollNumber:
        return ui.payrollMarker;
    case PayeeField::Residency:
        return ui.residencyMarker;
    case PayeeField::TaxFreeThreshold:
        return ui.thresholdMarker;
    case PayeeField::HelpDebt:
        return ui.helpDebtMarker;
    case PayeeField::IgnoreWarnings:
        return ui.ignoreWarningsMarker;
    }
    return nullptr;
}

QWidget* PayeeDetailsDialog::fieldWidget(PayeeField field) const
{
    const Ui::PayeeDetailsDialog& ui = *m_ui;
    // For a yes/no question, the marker points at No when No is ticked and at Yes otherwise.
    const auto answer = [](QAbstractButton* yes, QAbstractButton* no) -> QWidget* {
        return no->isChecked() ? no : yes;
    };
    switch (field) {
    case PayeeField::Tfn:
        return ui.tfnCombo;
    case PayeeField::Title:
        // For the title, the marker points at the free-text box when Other is ticked, then at
        // whichever title is ticked, and at Mr when none is.
        if (ui.otherRadio->isChecked())
            return ui.otherTitleEdit;
        for (QAbstractButton* title : ui.titleGroup->buttons()) {
            if (title->isChecked())
                return title;
        }
        return ui.mrRadio;
    case PayeeField::Surname:
        return ui.surnameEdit;
    case PayeeField::FirstName:
        return ui.firstNameEdit;
    case PayeeField::SecondName:
        return ui.secondNameEdit;
    case PayeeField::PrevSurname:
        return ui.prevSurnameEdit;
    case PayeeField::PrevFirstName:
        return ui.prevFirstNameEdit;
    case PayeeField::PrevSecondName:
        return ui.prevSecondNameEdit;
    case PayeeField::NameChanged:
        return answer(ui.nameChangedYesRadio, ui.nameChangedNoRadio);
    // A date is marked at its day box.
    case PayeeField::DateOfBirth:
        return ui.dobDayCombo;
    case PayeeField::Address1:
        return ui.address1Edit;
    case PayeeField::Address2:
        return ui.address2Edit;
    case PayeeField::Suburb:
        return ui.suburbEdit;
    case PayeeField::Postcode:
        return ui.postcodeEdit;
    case PayeeField::State:
        return ui.stateCombo;
    case PayeeField::Country:
        return ui.countryEdit;
    case PayeeField::Email:
        return ui.emailEdit;
    case PayeeField::BasisOfPayment:
        return ui.basisCombo;
    case PayeeField::SignaturePresent:
        return ui.signatureCheck;
    case PayeeField::DateSigned:
        return ui.signedDayCombo;
    case PayeeField::PayrollNumber:
        return ui.payrollEdit;
    case PayeeField::Residency:
        return ui.residencyCombo;
    case PayeeField::TaxFreeThreshold:
        return answer(ui.thresholdYesRadio, ui.thresholdNoRadio);
    case PayeeField::HelpDebt:
        return answer(ui.helpDebtYesRadio, ui.helpDebtNoRadio);
    case PayeeField::IgnoreWarnings:
        return ui.ignoreWarningsCheck;
    }
    return nullptr;
}

void PayeeDetailsDialog::showCheck(const ScreenCheck& check)
{
    // Each marker says what is wrong, in the rule book's words, on its tooltip and as its
    // field's description.
    const auto reasonsFor = [&check](PayeeField field, MarkerKind kind) {
        QStringList reasons;
        for (const PayeeFinding& finding : check.findings) {
            // A reason found more than once is listed once. The reasons are joined one per line.
            if (finding.field == field && finding.kind == kind && !reasons.contains(finding.reason))
                reasons.append(finding.reason);
        }
        return reasons.join(u'\n');
    };
    // Every field is visited by its number, from 0 to PayeeFieldCount - 1, through a cast to
    // PayeeField.
    for (int i = 0; i < PayeeFieldCount; ++i) {
        const auto field = PayeeField(i);
        const bool error = check.markers.hasError(field);
        const bool warning = check.markers.hasWarning(field);
        ErrorMarker* errorMarker = marker(field, MarkerKind::Error);
        ErrorMarker* warningMarker = marker(field, MarkerKind::Warning);
        if (error && errorMarker) {
            errorMarker->setField(fieldWidget(field));
            errorMarker->showError(reasonsFor(field, MarkerKind::Error));
        }
        // A field with one marker shows its error rather than its warning.
        if (warning && warningMarker && !(error && warningMarker == errorMarker)) {
            QString reason = reasonsFor(field, MarkerKind::Warning);
            // IgnoreWarnings may have no finding of its own. In that case the box gets a fixed
            // instruction instead of an empty tooltip.
            if (reason.isEmpty() && field == PayeeField::IgnoreWarnings)
                reason = u"Tick Ignore Warnings to save the payee with the warnings shown."_s;
            warningMarker->setField(fieldWidget(field));
            warningMarker->showWarning(reason);
        }
    }
    // This call only ever shows the box. A check that does not ask for it leaves the box as it
    // was.
    if (check.showIgnoreWarnings)
        m_ui->ignoreWarningsCheck->show();
}

std::optional<int> PayeeDetailsDialog::store(SaveButton button)
{
    // All markers are cleared first, so only this check's findings appear.
    ErrorMarker::hideAll(this);
    // A new payee is saved under the ID text as typed. An existing payee is saved under the ID it
    // was opened with.
    const PayeeToSave payee = m_mode == PayeeDialogMode::NewPayee
                                  ? PayeeToSave(NewPayee{m_ui->payeeIdEdit->text()})
                                  : PayeeToSave(ExistingPayee{m_payeeId});
    const PayeeSaveOutcome outcome =
        SavePayee(m_context.document.report(), entry(), payee, button, m_context.clock.now());
    // The document is notified and the check is shown whether or not the payee was stored.
    m_context.document.notifyChanged();
    showCheck(outcome.check);
    if (!outcome.stored) {
        m_context.prompter.message(outcome.message, iconOf(outcome.icon));
        // The reader then says the first marked field and why it was marked.
        if (!ErrorMarker::focusFirstMarked(this) && m_mode == PayeeDialogMode::NewPayee) {
            m_ui->payeeIdEdit->setFocus(Qt::OtherFocusReason);
            m_ui->payeeIdEdit->selectAll();
        }
        return std::nullopt;
    }
    // Remembered so that a later Close reports Accepted.
    m_storedOnce = true;
    return outcome.payeeId;
}

bool PayeeDetailsDialog::save()
{
    // On refusal the dialog stays open with its markers shown.
    if (!store(SaveButton::Save))
        return false;
    accept();
    return true;
}

void PayeeDetailsDialog::saveToPdf()
{
    const PayeeEntry onScreen = entry();
    const std::optional<int> storedId = store(SaveButton::Pdf);
    if (!storedId)
        return;
    // The payee exists now: a further Save or PDF must update it, not try to add it again
    // under the same ID (refused) or under another one (a second copy).
    if (m_mode == PayeeDialogMode::NewPayee)
        switchToEditing(*storedId);
    // The declaration shows the screen as Save read it.
    const CCards declaration = CleanedEntry(onScreen);

    const Prompter::FileRequest request{
        .title = u"Save As"_s,
        .filter = PdfTexts::SaveFilter,
        .defaultSuffix = PdfTexts::PdfSuffix,
        .proposedName = PdfTexts::PrefilledDefaultName,
        .startFolder = m_context.session.payeePdfFolder(),
    };
    // A cancel here leaves the payee stored but writes no PDF.
    const QString path = m_context.prompter.saveFileName(request);
    if (path.isEmpty())
        return;

    WaitCursor busy;
    // The payer's details are taken from the report. The payee part is the cleaned screen entry.
    const Result<QString> saved = PdfFormSaver::savePrefilledDeclaration(
        PayerOnForm::fromReport(m_context.report), declaration, path);
    busy.release();
    // On success, the returned text is shown as an information message.
    if (saved)
        m_context.prompter.message(*saved, Prompter::Icon::Information);
    else
        m_context.prompter.message(saved.message(), Prompter::iconFor(saved.failure()));
}

void PayeeDetailsDialog::reject()
{
    // Close, Escape and the window's close button all end here. A payee stored earlier in this
    // dialog turns the result into Accepted, so the caller refreshes.
    done(m_storedOnce ? QDialog::Accepted : QDialog::Rejected);
}

void PayeeDetailsDialog::limitHeight()
{
    // Does nothing while the dialog has no screen.
    const QScreen* shown = screen();
    if (shown == nullptr)
        return;
    // The dialog only ever shrinks to heightLimit of the screen's usable height and never grows.
    const int limit = heightLimit(shown->availableGeometry().height());
    if (height() > limit)
        resize(width(), limit);
}
