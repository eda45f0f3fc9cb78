#include "payers/payerentrycheck.h"

#include "model/report.h"
#include "payers/payermessages.h"
#include "payers/reportpayer.h"
#include "validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace {

using Field = PayerEntry::Field;

bool isDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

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
    void mark(Field field) { m_check.marked.insert(field); }
    void finish(PayerSaveVerdict verdict, const QString& message);

    void checkAbn(const QString& typedAbn);
    void checkBranch();
    void checkPostcodeStateCountry();
    void checkPhone();
    void checkEmail();

    PayerEntryCheck m_check;
    QString m_abnDigits;
    bool m_isWpn = false;
};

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
    if (typedAbn.isEmpty() || typedAbn == u" "_s)
        mark(Field::Abn);
    m_abnDigits = RemoveSpaces(typedAbn);
    if (m_abnDigits.size() != 11) {
        mark(Field::Abn);
        setValue(Field::Abn, m_abnDigits);
        return;
    }
    m_isWpn = m_abnDigits.startsWith(u"00"_s);
    bool valid = false;
    if (m_isWpn) {
        valid = IsValidTFN(m_abnDigits.mid(2));
    } else {
        QString formatMessage;
        valid = IsValidABN(m_abnDigits, &formatMessage);
        if (!formatMessage.isEmpty())
            m_check.messages.append(formatMessage);
    }
    if (!valid)
        mark(Field::Abn);
    setValue(Field::Abn, FormatAbn(m_abnDigits));
}

void SaveRules::checkIdentity()
{
    const QString& legalName = value(Field::LegalName);
    if (legalName.isEmpty() || hasBadAddressChar(legalName))
        mark(Field::LegalName);
    if (hasBadAddressChar(value(Field::TradingName)))
        mark(Field::TradingName);
    checkBranch();
}

void SaveRules::checkBranch()
{
    const QString& branch = value(Field::Branch);
    if (branch.size() != 3) {
        mark(Field::Branch);
        return;
    }
    // A sign would pass the number test but is no branch number.
    const int number = TextToInt(branch);
    if (number == NotANumber || !isDigits(branch) || (number == 0 && !m_isWpn))
        mark(Field::Branch); // branch 000 belongs to a WPN only
}

void SaveRules::checkAddressAndContact()
{
    const QString& address1 = value(Field::Address1);
    if (address1.isEmpty() || hasBadAddressChar(address1))
        mark(Field::Address1);
    const QString& address2 = value(Field::Address2);
    if (!address2.isEmpty() && (address1.isEmpty() || hasBadAddressChar(address2)))
        mark(Field::Address2);
    const QString& suburb = value(Field::Suburb);
    if (suburb.isEmpty() || hasBadAddressChar(suburb))
        mark(Field::Suburb);
    checkPostcodeStateCountry();
    const QString& contactName = value(Field::ContactName);
    if (contactName.isEmpty() || hasBadAddressChar(contactName))
        mark(Field::ContactName);
    checkPhone();
    checkEmail();
}

void SaveRules::checkPostcodeStateCountry()
{
    const QString& postcode = value(Field::Postcode);
    if (postcode.size() != 4 || TextToInt(postcode) == NotANumber || !isDigits(postcode))
        mark(Field::Postcode);

    setValue(Field::State, value(Field::State).toUpper());
    setValue(Field::Country, value(Field::Country).toUpper());
    const QString& state = value(Field::State);
    const QString& country = value(Field::Country);
    const bool overseasState = state == u"OTH"_s;
    const bool overseasPostcode = postcode == u"9999"_s;
    const bool australia = country.isEmpty() || country == u"AUSTRALIA"_s;
    if (!AustralianStates().contains(state))
        mark(Field::State);
    if (overseasPostcode != overseasState) {
        mark(Field::Postcode);
        mark(Field::State);
    }
    if (overseasState && overseasPostcode && australia) {
        mark(Field::Postcode);
        mark(Field::State);
        mark(Field::Country);
    }
    if (!overseasState && !australia)
        mark(Field::Country);
    if (hasBadAddressChar(country))
        mark(Field::Country);
}

void SaveRules::checkPhone()
{
    // Stored as entered: XX XXXX XXXX for a landline, XXXX XXX XXX for a mobile.
    const QString& phone = value(Field::ContactPhone);
    if (phone.isEmpty()) {
        mark(Field::ContactPhone);
        return;
    }
    if (phone.size() != 12)
        mark(Field::ContactPhone);
    if (phone.size() > 9) {
        const bool landline = phone[2] == u' ' && phone[7] == u' ';
        const bool mobile = phone[4] == u' ' && phone[8] == u' ';
        if (!landline && !mobile)
            mark(Field::ContactPhone);
    }
    const QString digits = RemoveSpaces(phone);
    if (digits.size() != 10 || TextToInt(digits) == NotANumber || !isDigits(digits))
        mark(Field::ContactPhone);
}

void SaveRules::checkEmail()
{
    setValue(Field::Email, RemoveSpaces(value(Field::Email)));
    const QString& email = value(Field::Email);
    if (email.isEmpty() || !IsValidEmail(email))
        mark(Field::Email);
}

void SaveRules::finish()
{
    if (m_check.marked.empty())
        m_check.verdict = PayerSaveVerdict::Accepted;
    else
        finish(PayerSaveVerdict::FieldsMarked, PayerMessages::CorrectMarkedFields);
}

void SaveRules::finish(PayerSaveVerdict verdict, const QString& message)
{
    m_check.verdict = verdict;
    m_check.messages.append(message);
}

CPayers recordFrom(const PayerEntry& cleaned, CPayers record)
{
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        const auto field = Field(i);
        record.setText(PayerEntry::recordField(field), cleaned.text(field));
    }
    record.SetAbn(RemoveSpaces(cleaned.text(Field::Abn)));
    record.setText(CPayers::Field::Reserved6, QString());
    record.setText(CPayers::Field::Reserved7, QString());
    record.SetFirstReportDate(cleaned.firstReportDate());
    return record;
}

} // namespace

PayerEntryCheck CheckNewPayer(const PayerEntry& typed, const PayerList& list)
{
    SaveRules rules(typed);
    rules.checkIdentity();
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
    CPayers record = recordFrom(cleaned, CPayers());
    record.setText(CPayers::Field::Reserved5, QString());
    return record;
}

void UpdatePayerRecord(CPayers& record, const PayerEntry& cleaned)
{
    record = recordFrom(cleaned, std::move(record));
}

PayerEntryCheck AddPayer(const PayerEntry& typed, PayerList& list)
{
    PayerEntryCheck check = CheckNewPayer(typed, list);
    if (check.accepted())
        list.insertOrReplace(check.key, NewPayerRecord(check.cleaned));
    return check;
}

PayerEntryCheck EditPayer(const QString& key, const PayerEntry& typed, PayerList& list,
                          Report& report)
{
    PayerEntryCheck check = CheckEditedPayer(typed);
    check.key = key;
    if (!check.accepted())
        return check;
    CPayers* record = list.find(key);
    if (record == nullptr) {
        list.insertOrReplace(key, NewPayerRecord(check.cleaned));
        record = list.find(key);
    } else {
        UpdatePayerRecord(*record, check.cleaned);
    }
    if (key == report.GetPayerKey() && CopyPayerToReport(*record, report))
        report.MarkModified();
    return check;
}
