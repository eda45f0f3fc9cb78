/*
 * Applies the add and edit payer dialogs' Save rules to typed values. SaveRules owns one
 * PayerEntryCheck: its constructor cleans the texts and checks the ABN/WPN, then checkIdentity,
 * checkAddressAndContact and a finish call add markers, reasons and messages, and take hands the
 * result out. The constructor fills m_abnDigits and m_isWpn, which checkBranch and newKey rely on.
 * CheckNewPayer stops after the identity checks when the key is already listed. AddPayer and
 * EditPayer then write accepted values into the PayerList.
 */
#include "core/payers/payerentrycheck.h"

#include "core/model/report.h"
#include "core/payers/payermessages.h"
#include "core/payers/reportpayer.h"
#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace {

using Field = PayerEntry::Field;

const QString Required = u"This field must be filled in."_s;
const QString BadChars =
    u"Only letters, digits, blanks and the characters ( ) & / ' \" - # @ < > may be used."_s;
const QString NeedsAbn = u"An ABN or WPN is 11 digits."_s;
const QString NeedsBranch = u"A branch number is 3 digits, such as 001."_s;
const QString PhoneForm = u"Use the form 02 1234 5678 or 0412 345 678."_s;

// Any positive count from CheckAddressChars counts as a bad character; zero or below passes.
bool hasBadAddressChar(const QString& text)
{
    return CheckAddressChars(text) > 0;
}

// Runs the Save rules in the order the dialogs apply them, collecting markers and messages.
class SaveRules {
public:
    explicit SaveRules(const PayerEntry& typed);

    void checkIdentity(); // names, ABN/WPN and branch
    void checkAddressAndContact();
    void refuseDuplicate() { finish(PayerSaveVerdict::DuplicateKey, PayerMessages::DuplicateKey); }
    void finish();

    QString newKey() const { return PayerList::makeKey(m_abnDigits, value(Field::Branch)); }
    PayerEntryCheck take() { return std::move(m_check); }

private:
    const QString& value(Field field) const { return m_check.cleaned.text(field); }
    void setValue(Field field, QString text) { m_check.cleaned.setText(field, std::move(text)); }
    // The first reason found for a field is the one given: it is what the clerk fixes first.
    void mark(Field field, const QString& reason)
    {
        // The set and the map stay in step: a field in marked always has a reason, because
        // try_emplace skips only fields that already hold one.
        m_check.marked.insert(field);
        m_check.reasons.try_emplace(field, reason);
    }
    void note(const QString& message, MessageIcon icon)
    {
        // Messages and icons are appended together, so the same index gives a message and its
        // icon.
        m_check.messages.append(message);
        m_check.messageIcons.push_back(icon);
    }
    void finish(PayerSaveVerdict verdict, const QString& message);

    void markRequired(Field field); // must be filled, address characters only
    void checkAbn(const QString& typedAbn);
    void checkBranch();
    void checkPostcodeStateCountry();
    void checkPhone();
    void checkEmail();

    PayerEntryCheck m_check;
    QString m_abnDigits;
    bool m_isWpn = false;
};

// Every field except the ABN/WPN gets CleanText; the ABN/WPN stays as typed until checkAbn
// replaces it itself.
SaveRules::SaveRules(const PayerEntry& typed)
{
    m_check.cleaned = typed;
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        const auto field = Field(i);
        if (field != Field::Abn)
            setValue(field, CleanText(typed.text(field)));
    }
    checkAbn(typed.text(Field::Abn));
}

void SaveRules::checkAbn(const QString& typedAbn)
{
    // An empty or single-blank ABN is marked here; the length test below marks it again with the
    // same reason, which changes nothing.
    if (typedAbn.isEmpty() || typedAbn == u" "_s)
        mark(Field::Abn, NeedsAbn);
    m_abnDigits = RemoveSpaces(typedAbn);
    // A wrong length writes the blank-free text back instead of the grouped form and skips the
    // check digit test. m_isWpn then stays false, so branch 000 is refused too.
    if (m_abnDigits.size() != 11) {
        mark(Field::Abn, NeedsAbn);
        setValue(Field::Abn, m_abnDigits);
        return;
    }
    m_isWpn = m_abnDigits.startsWith(u"00"_s);
    const AbnVerdict verdict = JudgeABNOrWPN(m_abnDigits);
    // The format message goes into messages now, so it comes before the summary or duplicate
    // message that finish appends later.
    if (verdict == AbnVerdict::NotElevenDigits)
        note(AbnFormatMessage, MessageIcon::Information);
    if (verdict != AbnVerdict::Valid)
        mark(Field::Abn, m_isWpn ? u"This WPN fails the check digit test."_s
                                 : u"This ABN fails the check digit test."_s);
    setValue(Field::Abn, FormatAbn(m_abnDigits));
}

void SaveRules::checkIdentity()
{
    const QString& legalName = value(Field::LegalName);
    if (legalName.isEmpty())
        mark(Field::LegalName, Required);
    else if (hasBadAddressChar(legalName))
        mark(Field::LegalName, BadChars);
    if (hasBadAddressChar(value(Field::TradingName)))
        mark(Field::TradingName, BadChars);
    checkBranch();
}

void SaveRules::checkBranch()
{
    const QString& branch = value(Field::Branch);
    // Length is tested first, so "01" gets NeedsBranch once and the digit and 000 tests are
    // skipped.
    if (branch.size() != 3) {
        mark(Field::Branch, NeedsBranch);
        return;
    }
    // A sign would pass the number test but is no branch number.
    if (!IsAllDigits(branch))
        mark(Field::Branch, NeedsBranch);
    else if (branch == u"000"_s && !m_isWpn)
        mark(Field::Branch, u"Branch 000 is for a WPN only."_s);
}

void SaveRules::checkAddressAndContact()
{
    const QString& address1 = value(Field::Address1);
    markRequired(Field::Address1);
    const QString& address2 = value(Field::Address2);
    if (!address2.isEmpty() && address1.isEmpty())
        mark(Field::Address2, u"Address Line 2 needs an Address Line 1."_s);
    if (hasBadAddressChar(address2))
        mark(Field::Address2, BadChars);
    markRequired(Field::Suburb);
    checkPostcodeStateCountry();
    markRequired(Field::ContactName);
    checkPhone();
    checkEmail();
}

void SaveRules::checkPostcodeStateCountry()
{
    const QString& postcode = value(Field::Postcode);
    if (!IsFourDigitPostcode(postcode))
        mark(Field::Postcode, u"A postcode is 4 digits."_s);

    // State and country are upper-cased in the cleaned values before the checks, so "nsw" is both
    // written back and tested as "NSW".
    setValue(Field::State, value(Field::State).toUpper());
    setValue(Field::Country, value(Field::Country).toUpper());
    const QString& state = value(Field::State);
    const QString& country = value(Field::Country);
    if (!AustralianStates().contains(state))
        mark(Field::State, u"Choose a state or territory, or OTH for an overseas address."_s);
    const OverseasAddressFaults overseas = CheckOverseasAddress(state, postcode, country);
    // One fault can mark several fields. Each field keeps its first reason, so a postcode already
    // marked as not four digits keeps that reason here.
    if (overseas.postcodeStateApart) {
        const QString reason = u"Postcode 9999 goes with state OTH, and OTH with 9999."_s;
        mark(Field::Postcode, reason);
        mark(Field::State, reason);
    }
    if (overseas.countryMissing) {
        const QString reason = u"An overseas address needs its country."_s;
        mark(Field::Postcode, reason);
        mark(Field::State, reason);
        mark(Field::Country, reason);
    }
    if (overseas.countryNeedsOth)
        mark(Field::Country, u"A country other than Australia needs state OTH."_s);
    if (hasBadAddressChar(country))
        mark(Field::Country, BadChars);
}

void SaveRules::checkPhone()
{
    // Stored as entered: XX XXXX XXXX for a landline, XXXX XXX XXX for a mobile.
    const QString& phone = value(Field::ContactPhone);
    if (phone.isEmpty())
        mark(Field::ContactPhone, Required);
    else if (!IsValidTelephone(phone))
        mark(Field::ContactPhone, PhoneForm);
}

void SaveRules::checkEmail()
{
    // Blanks are removed from the e-mail before it is tested, and that form is what goes back to
    // the dialog.
    setValue(Field::Email, RemoveSpaces(value(Field::Email)));
    const QString& email = value(Field::Email);
    if (email.isEmpty())
        mark(Field::Email, Required);
    else if (!IsValidEmail(email))
        mark(Field::Email,
             u"This is not an e-mail address: it needs a name, one @ and a domain after it."_s);
}

void SaveRules::finish()
{
    // Any marker makes the verdict FieldsMarked and appends the summary with a warning icon; with
    // none, Accepted is set and no message is added.
    if (m_check.marked.empty())
        m_check.verdict = PayerSaveVerdict::Accepted;
    else
        finish(PayerSaveVerdict::FieldsMarked, PayerMessages::CorrectMarkedFields);
}

void SaveRules::finish(PayerSaveVerdict verdict, const QString& message)
{
    m_check.verdict = verdict;
    note(message, verdict == PayerSaveVerdict::FieldsMarked ? MessageIcon::Exclamation
                                                            : MessageIcon::Information);
}

void SaveRules::markRequired(Field field)
{
    const QString& text = value(field);
    if (text.isEmpty())
        mark(field, Required);
    else if (hasBadAddressChar(text))
        mark(field, BadChars);
}

} // namespace

PayerEntryCheck CheckNewPayer(const PayerEntry& typed, const PayerList& list)
{
    SaveRules rules(typed);
    rules.checkIdentity();
    // The key is formed from the ABN/WPN digits and the cleaned branch even when either was
    // marked, so an entry with marked fields can still match a listed key.
    const QString key = rules.newKey();
    // Refused before the remaining fields are looked at: the user should pick the existing
    // payer rather than correct this one.
    if (list.contains(key)) {
        rules.refuseDuplicate();
    } else {
        rules.checkAddressAndContact();
        rules.finish();
    }
    PayerEntryCheck check = rules.take();
    check.key = key;
    return check;
}

PayerEntryCheck CheckEditedPayer(const PayerEntry& typed)
{
    SaveRules rules(typed);
    rules.checkIdentity();
    rules.checkAddressAndContact();
    rules.finish();
    return rules.take();
}

CPayers NewPayerRecord(const PayerEntry& cleaned)
{
    CPayers record;
    cleaned.writeTo(record);
    return record;
}

void UpdatePayerRecord(CPayers& record, const PayerEntry& cleaned)
{
    cleaned.writeTo(record);
    record.setText(CPayers::Field::Reserved6, QString());
    record.setText(CPayers::Field::Reserved7, QString());
}

PayerEntryCheck AddPayer(const PayerEntry& typed, PayerList& list)
{
    PayerEntryCheck check = CheckNewPayer(typed, list);
    if (check.accepted())
        list.insertOrReplace(check.key, NewPayerRecord(check.cleaned));
    return check;
}

PayerEntryCheck EditPayer(const QString& key, const PayerEntry& typed, PayerList& list)
{
    PayerEntryCheck check = CheckEditedPayer(typed);
    check.key = key;
    if (!check.accepted())
        return check;
    // A key no longer in the list gets a new record under that same key, rather than a refusal.
    if (CPayers* record = list.find(key))
        UpdatePayerRecord(*record, check.cleaned);
    else
        list.insertOrReplace(key, NewPayerRecord(check.cleaned));
    return check;
}

void ShowEditedPayerInReport(const QString& key, const CPayers& record, Report& report)
{
    // A different key leaves the report untouched; otherwise CopyPayerToReport's result decides
    // whether the report is marked modified.
    if (key == report.GetPayerKey() && CopyPayerToReport(record, report))
        report.MarkModified();
}
