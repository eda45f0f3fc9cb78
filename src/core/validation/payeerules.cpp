#include "core/validation/payeerules.h"

#include "core/model/payeeanswers.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/tfncodes.h"

using namespace Qt::StringLiterals;

namespace PayeeRules {

namespace {

using F = CCards::Field;
using P = PayeeField;
using S = Severity;
using G = WarningGroup;
using PayeeDates::SignedFault;

constexpr S NotChecked = S::NotChecked;
constexpr S W = S::Warning;
constexpr S E = S::Error;

constexpr std::array<Rule, RuleCount> Rules = {{
    {1, P::Tfn, W, E, G::Tfn},
    {2, P::Tfn, W, W, G::Tfn},
    {3, P::Tfn, W, NotChecked, G::Tfn},
    {4, P::Tfn, W, E, G::Tfn},
    {5, P::Title, E, E, G::None},
    {6, P::Surname, E, E, G::None},
    {7, P::Surname, E, E, G::None},
    {8, P::Surname, W, W, G::Surname},
    {9, P::Surname, W, E, G::Surname},
    {10, P::FirstName, W, W, G::FirstName},
    {11, P::FirstName, W, W, G::FirstName},
    {12, P::FirstName, W, E, G::FirstName},
    {13, P::FirstName, E, E, G::None},
    {14, P::SecondName, E, W, G::None},
    {15, P::SecondName, E, E, G::None},
    {16, P::PrevSurname, E, E, G::None},
    {17, P::PrevSurname, W, W, G::PrevSurname},
    {18, P::PrevFirstName, W, W, G::PrevFirstName},
    {19, P::PrevFirstName, W, NotChecked, G::PrevFirstName},
    {20, P::PrevFirstName, E, E, G::None},
    {21, P::PrevFirstName, W, W, G::PrevFirstName},
    {22, P::PrevSecondName, E, E, G::None},
    {23, P::NameChanged, E, NotChecked, G::None},
    {24, P::NameChanged, E, E, G::None},
    {25, P::DateOfBirth, E, E, G::None},
    {26, P::DateOfBirth, E, E, G::None},
    {27, P::DateOfBirth, W, W, G::DobYear},
    {28, P::DateOfBirth, E, E, G::None},
    {29, P::Address1, E, E, G::None},
    {30, P::Address2, E, E, G::None},
    {31, P::Suburb, E, E, G::None},
    {32, P::Postcode, E, E, G::None},
    {33, P::Postcode, NotChecked, E, G::None},
    {34, P::State, E, E, G::None},
    {35, P::Postcode, E, E, G::None},
    {36, P::Country, E, E, G::None},
    {37, P::Country, E, E, G::None},
    {38, P::Country, E, E, G::None},
    {39, P::Email, E, E, G::None},
    {40, P::BasisOfPayment, E, E, G::None},
    {41, P::SignaturePresent, NotChecked, E, G::None},
    {42, P::DateSigned, E, E, G::None},
    {43, P::PayrollNumber, E, E, G::None},
    {44, P::Residency, E, E, G::None},
    {45, P::TaxFreeThreshold, E, E, G::None},
    {46, P::HelpDebt, E, E, G::None},
    {47, P::TaxFreeThreshold, W, W, G::ForeignThreshold},
    {48, P::TaxFreeThreshold, E, E, G::None},
}};

// Check All cleans every field of every payee, and almost all of them are clean already: this
// finds out without building a new string.
bool needsCleaning(const QString& text)
{
    const qsizetype size = text.size();
    if (size == 0)
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (qsizetype i = 1; i < size; ++i) {
        if (text[i] == u' ' && text[i - 1] == u' ')
            return true;
    }
    return false;
}

bool isYesOrNo(const QString& answer)
{
    return answer == u"1" || answer == u"0";
}

bool isOverseasCountryName(const QString& country, Side side)
{
    if (country.isEmpty() || country == u"AUSTRALIA")
        return false;
    // Check All also turns away the usual short forms of Australia.
    return side == Side::OnScreen || (country != u"AU" && country != u"AUS" && country != u"AUST");
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// "Surname "Smith, J" contains ",", which a name may not contain"
QString badCharacter(PayeeField field, const QString& value, int position, const QString& kind)
{
    return u"%1 %2 contains %3, which %4 may not contain"_s.arg(
        PayeeFieldName(field), quoted(value), quoted(value.mid(position - 1, 1)), kind);
}

QString nameCharacters(PayeeField field, const QString& value)
{
    return badCharacter(field, value, CheckNameChars(value), u"a name"_s);
}

QString addressCharacters(PayeeField field, const QString& value)
{
    return badCharacter(field, value, CheckAddressChars(value), u"an address"_s);
}

QString oneCharacter(PayeeField field, const QString& value)
{
    return u"%1 %2 has only one character"_s.arg(PayeeFieldName(field), quoted(value));
}

QString ampersand(PayeeField field, const QString& value)
{
    return u"%1 %2 contains \"&\""_s.arg(PayeeFieldName(field), quoted(value));
}

QString isEmpty(PayeeField field)
{
    return u"%1 is empty"_s.arg(PayeeFieldName(field));
}

QString dateText(const PayeeDates::DateParts& parts)
{
    return parts.day + u'/' + parts.month + u'/' + parts.year;
}

QString answerReason(PayeeField field, const QString& answer)
{
    if (answer.isEmpty())
        return u"%1 is not chosen (Yes or No)"_s.arg(PayeeFieldName(field));
    return u"%1 %2 is neither Yes (1) nor No (0)"_s.arg(PayeeFieldName(field), quoted(answer));
}

QString choiceReason(PayeeField field, const QString& value)
{
    if (value.isEmpty())
        return u"%1 is not chosen"_s.arg(PayeeFieldName(field));
    return u"%1 %2 is not one of the accepted choices"_s.arg(PayeeFieldName(field), quoted(value));
}

QString tfnReason(int number, const QString& cleanedTfn, const QString& tfn)
{
    switch (number) {
    case 1:
        if (cleanedTfn.isEmpty())
            return u"TFN is empty"_s;
        return u"TFN %1 is not a TFN or a declaration choice"_s.arg(quoted(cleanedTfn));
    case 2:
        if (IsAllDigits(tfn))
            return u"TFN %1 is not a valid tax file number (its check digit does not match)"_s.arg(
                tfn);
        return u"TFN %1 must be nine digits"_s.arg(quoted(tfn));
    case 3:
        if (tfn == TfnCodes::NotProvided)
            return u"TFN 000000000 means the payee has not provided a TFN"_s;
        return u"TFN 987654321 stands for a TFN that was not valid"_s;
    default:
        if (IsAllDigits(tfn))
            return u"TFN %1 has %2 digits; a TFN has 9"_s.arg(tfn).arg(tfn.size());
        return u"TFN %1 is neither nine digits nor a declaration choice"_s.arg(quoted(cleanedTfn));
    }
}

QString dobReason(int number, const PayeeDates::DateParts& dob)
{
    switch (number) {
    case 25: {
        const bool dayBad = dob.dayValue == 0 || dob.dayValue == NotANumber;
        if (dayBad)
            return u"Date of Birth day %1 is not a day of the month"_s.arg(dob.day);
        return u"Date of Birth month %1 is not a month"_s.arg(dob.month);
    }
    case 26:
        return u"Date of Birth year %1 is not a year"_s.arg(dob.year);
    case 27:
        if (dob.yearValue < PayeeDates::DobEarliestPlausibleYear)
            return u"Date of Birth year %1 is 1900 or earlier"_s.arg(dob.year);
        return u"Date of Birth year %1 is 2009 or later"_s.arg(dob.year);
    default:
        return u"Date of Birth %1 is not a real date"_s.arg(dateText(dob));
    }
}

QString signedReason(const PayeeDates::DateParts& date, SignedFault fault)
{
    switch (fault) {
    case SignedFault::NotANumber:
        return u"Date Signed %1 is not a date (each part must be a number)"_s.arg(dateText(date));
    case SignedFault::YearLength:
        return u"Date Signed year %1 must have four digits"_s.arg(quoted(date.year));
    case SignedFault::YearRange:
        return u"Date Signed year %1 is outside 2001 to 2032"_s.arg(date.year);
    case SignedFault::DayZero:
        return u"Date Signed %1 has no day"_s.arg(dateText(date));
    case SignedFault::NotADate:
        return u"Date Signed %1 is not a real date"_s.arg(dateText(date));
    case SignedFault::Future:
        return u"Date Signed %1 is in the future"_s.arg(dateText(date));
    case SignedFault::None:
        break;
    }
    return {};
}

} // namespace

const std::array<Rule, RuleCount>& Table()
{
    return Rules;
}

const Rule& RuleNumber(int number)
{
    Q_ASSERT(number >= 1 && number <= RuleCount);
    return Rules[std::size_t(number - 1)];
}

const QStringList& BasisOfPaymentValues()
{
    return PayeeAnswers::BasisOfPaymentValues;
}

const QStringList& ResidencyValues()
{
    return PayeeAnswers::ResidencyValues;
}

CCards CleanPayee(const CCards& payee)
{
    CCards clean(payee.GetPayeeId());
    for (int i = 0; i < CCards::TextCount; ++i)
        clean.setText(i, needsCleaning(payee.text(i)) ? CleanText(payee.text(i)) : payee.text(i));
    clean.SetState(clean.text(F::State).toUpper());
    clean.SetCountry(clean.text(F::Country).toUpper());
    return clean;
}

PreparedPayee::PreparedPayee(const CCards& payee, QDate today) : m_source(payee)
{
    // Every field a rule reads; the legacy answers, Checked and WarningCount are not checked.
    static constexpr std::array<F, 29> Read = {F::Tfn,
                                               F::Surname,
                                               F::FirstName,
                                               F::SecondName,
                                               F::PrevSurname,
                                               F::PrevFirstName,
                                               F::PrevSecondName,
                                               F::DobDay,
                                               F::DobMonth,
                                               F::DobYear,
                                               F::Address1,
                                               F::Address2,
                                               F::Suburb,
                                               F::State,
                                               F::Postcode,
                                               F::Country,
                                               F::Email,
                                               F::Residency,
                                               F::BasisOfPayment,
                                               F::TaxFreeThreshold,
                                               F::HelpDebt,
                                               F::SignaturePresent,
                                               F::SignedDay,
                                               F::SignedMonth,
                                               F::SignedYear,
                                               F::PayrollNumber,
                                               F::Title,
                                               F::NameChanged,
                                               F::WarningsIgnored};
    for (F field : Read)
        clean(field);
    for (F field : {F::State, F::Country}) {
        QString upper = text(field).toUpper();
        if (upper != text(field)) {
            m_cleaned[std::size_t(field)] = std::move(upper);
            m_changed.set(std::size_t(field));
        }
    }
    m_tfn = TfnCodes::Compact(text(F::Tfn));
    m_postcode = RemoveSpaces(text(F::Postcode));
    m_email = RemoveSpaces(text(F::Email));
    m_postcodeValue = TextToInt(m_postcode);
    m_dob = PayeeDates::Normalise(text(F::DobDay), text(F::DobMonth), text(F::DobYear));
    m_signed = PayeeDates::Normalise(text(F::SignedDay), text(F::SignedMonth), text(F::SignedYear));
    m_signedFault = PayeeDates::CheckDateSigned(m_signed, today);
    m_warningsIgnored = text(F::WarningsIgnored) == u"Yes";
}

void PreparedPayee::clean(CCards::Field field)
{
    const QString& original = m_source.text(field);
    if (!needsCleaning(original))
        return;
    m_cleaned[std::size_t(field)] = CleanText(original);
    m_changed.set(std::size_t(field));
}

bool PreparedPayee::hasPreviousName() const
{
    return !text(F::PrevSurname).isEmpty() || !text(F::PrevFirstName).isEmpty() ||
           !text(F::PrevSecondName).isEmpty();
}

bool Fails(const Rule& rule, const PreparedPayee& p, Side side)
{
    const Severity severity = side == Side::OnScreen ? rule.onScreen : rule.checkAll;
    if (severity == Severity::NotChecked)
        return false;
    const QString& tfn = p.tfn();
    const auto& dob = p.dob();
    switch (rule.number) {
    case 1: {
        const QString& typed = p.text(F::Tfn);
        if (side == Side::CheckAll)
            return typed.isEmpty();
        return typed.isEmpty() || typed == TfnCodes::ChoosePlaceholder ||
               typed == TfnCodes::EnterPlaceholder;
    }
    case 2:
        return tfn.size() == 9 && !TfnCodes::IsSubstitute(tfn) && !IsValidTFN(tfn);
    case 3:
        return tfn == TfnCodes::NotProvided || tfn == TfnCodes::Invalid;
    case 4:
        return tfn.size() != 9 && !TfnCodes::HasDeclarationPrefix(tfn);
    case 5:
        return CheckAlnumChars(p.text(F::Title)) > 0;
    case 6:
        return p.text(F::Surname).isEmpty();
    case 7:
        return CheckNameChars(p.text(F::Surname)) > 0;
    case 8:
        return p.text(F::Surname).size() == 1;
    case 9:
        return p.text(F::Surname).contains(u'&');
    case 10:
        return p.text(F::FirstName).isEmpty();
    case 11:
        return p.text(F::FirstName).size() == 1;
    case 12:
        return p.text(F::FirstName).contains(u'&');
    case 13:
        return CheckNameChars(p.text(F::FirstName)) > 0;
    case 14:
        return !p.text(F::SecondName).isEmpty() && p.text(F::FirstName).isEmpty();
    case 15:
        return CheckNameChars(p.text(F::SecondName)) > 0;
    case 16:
        return CheckNameChars(p.text(F::PrevSurname)) > 0;
    case 17:
        return p.text(F::PrevSurname).size() == 1;
    case 18:
        return p.text(F::PrevFirstName).size() == 1;
    case 19:
        return p.text(F::PrevFirstName).size() > 1 && p.text(F::PrevFirstName).contains(u'&');
    case 20:
        return CheckNameChars(p.text(F::PrevFirstName)) > 0;
    case 21:
        // Check All asks only about a previous second name without a first one.
        return p.text(F::PrevFirstName).isEmpty() &&
               (!p.text(F::PrevSecondName).isEmpty() ||
                (side == Side::OnScreen && !p.text(F::PrevSurname).isEmpty()));
    case 22:
        return CheckNameChars(p.text(F::PrevSecondName)) > 0;
    case 23:
        return !isYesOrNo(p.text(F::NameChanged));
    case 24:
        return p.text(F::NameChanged) == u"0" && p.hasPreviousName();
    case 25:
        return dob.dayValue == 0 || dob.dayValue == NotANumber || dob.monthValue == 0 ||
               dob.monthValue == NotANumber;
    case 26:
        return dob.yearValue == NotANumber || dob.year == u"0000";
    case 27:
        // A year that is no year at all is rule 26's business.
        return dob.yearValue != NotANumber && dob.year != u"0000" &&
               (dob.yearValue < PayeeDates::DobEarliestPlausibleYear ||
                dob.yearValue > PayeeDates::DobLatestPlausibleYear);
    case 28:
        if (dob.yearValue == 0)
            return !PayeeDates::DayFitsMonth(dob.dayValue, dob.monthValue);
        return !IsValidCalendarDate(dob.yearValue, dob.monthValue, dob.dayValue);
    case 29:
        return p.text(F::Address1).isEmpty() || CheckAddressChars(p.text(F::Address1)) > 0;
    case 30:
        if (CheckAddressChars(p.text(F::Address2)) > 0)
            return true;
        return side == Side::OnScreen && !p.text(F::Address2).isEmpty() &&
               p.text(F::Address1).isEmpty();
    case 31:
        return p.text(F::Suburb).isEmpty() || CheckAddressChars(p.text(F::Suburb)) > 0;
    case 32:
        return !IsValidPostcode(p.postcode());
    case 33:
        return p.postcodeValue() >= 1 && p.postcodeValue() <= 999 && p.text(F::State) != u"NT";
    case 34:
        return !AustralianStates().contains(p.text(F::State));
    case 35: {
        const bool overseasPostcode = p.postcode() == u"9999";
        const bool overseasState = p.text(F::State) == u"OTH";
        return overseasPostcode != overseasState;
    }
    case 36:
        return p.text(F::State) == u"OTH" && !isOverseasCountryName(p.text(F::Country), side);
    case 37:
        return p.text(F::State) != u"OTH" && !p.text(F::Country).isEmpty() &&
               p.text(F::Country) != u"AUSTRALIA";
    case 38:
        return CheckAddressChars(p.text(F::Country)) > 0;
    case 39:
        return !p.email().isEmpty() && !IsValidEmail(p.email());
    case 40:
        return !BasisOfPaymentValues().contains(p.text(F::BasisOfPayment));
    case 41:
        return !isYesOrNo(p.text(F::SignaturePresent));
    case 42:
        return p.signedFault() != SignedFault::None;
    case 43:
        return CheckAddressChars(p.text(F::PayrollNumber)) > 0;
    case 44:
        return !ResidencyValues().contains(p.text(F::Residency));
    case 45:
        return !isYesOrNo(p.text(F::TaxFreeThreshold));
    case 46:
        return !isYesOrNo(p.text(F::HelpDebt));
    case 47:
        return p.text(F::Residency) == PayeeAnswers::ForeignResident &&
               p.text(F::TaxFreeThreshold) == u"1";
    case 48:
        return p.text(F::Residency) == PayeeAnswers::WorkingHolidayMaker &&
               p.text(F::TaxFreeThreshold) == u"1";
    default:
        return false;
    }
}

QString Reason(const Rule& rule, const PreparedPayee& p)
{
    const auto value = [&p](F field) -> const QString& { return p.text(field); };
    switch (rule.number) {
    case 1:
    case 2:
    case 3:
    case 4:
        return tfnReason(rule.number, value(F::Tfn), p.tfn());
    case 5:
        return badCharacter(P::Title, value(F::Title), CheckAlnumChars(value(F::Title)),
                            u"a title"_s);
    case 6:
        return isEmpty(P::Surname);
    case 7:
        return nameCharacters(P::Surname, value(F::Surname));
    case 8:
        return oneCharacter(P::Surname, value(F::Surname));
    case 9:
        return ampersand(P::Surname, value(F::Surname));
    case 10:
        return isEmpty(P::FirstName);
    case 11:
        return oneCharacter(P::FirstName, value(F::FirstName));
    case 12:
        return ampersand(P::FirstName, value(F::FirstName));
    case 13:
        return nameCharacters(P::FirstName, value(F::FirstName));
    case 14:
        return u"2nd Given Name %1 is given but First Given Name is empty"_s.arg(
            quoted(value(F::SecondName)));
    case 15:
        return nameCharacters(P::SecondName, value(F::SecondName));
    case 16:
        return nameCharacters(P::PrevSurname, value(F::PrevSurname));
    case 17:
        return oneCharacter(P::PrevSurname, value(F::PrevSurname));
    case 18:
        return oneCharacter(P::PrevFirstName, value(F::PrevFirstName));
    case 19:
        return ampersand(P::PrevFirstName, value(F::PrevFirstName));
    case 20:
        return nameCharacters(P::PrevFirstName, value(F::PrevFirstName));
    case 21: {
        const bool second = !value(F::PrevSecondName).isEmpty();
        const PayeeField given = second ? P::PrevSecondName : P::PrevSurname;
        return u"Previous First Given Name is empty but %1 %2 is given"_s.arg(
            PayeeFieldName(given), quoted(value(second ? F::PrevSecondName : F::PrevSurname)));
    }
    case 22:
        return nameCharacters(P::PrevSecondName, value(F::PrevSecondName));
    case 23:
        return answerReason(P::NameChanged, value(F::NameChanged));
    case 24: {
        PayeeField field = P::PrevSurname;
        F stored = F::PrevSurname;
        if (value(F::PrevSurname).isEmpty()) {
            const bool first = !value(F::PrevFirstName).isEmpty();
            field = first ? P::PrevFirstName : P::PrevSecondName;
            stored = first ? F::PrevFirstName : F::PrevSecondName;
        }
        return u"%1 %2 is given but the name-changed answer is No"_s.arg(PayeeFieldName(field),
                                                                         quoted(value(stored)));
    }
    case 25:
    case 26:
    case 27:
    case 28:
        return dobReason(rule.number, p.dob());
    case 29:
        if (value(F::Address1).isEmpty())
            return isEmpty(P::Address1);
        return addressCharacters(P::Address1, value(F::Address1));
    case 30:
        if (CheckAddressChars(value(F::Address2)) > 0)
            return addressCharacters(P::Address2, value(F::Address2));
        return u"Address Line 2 is given but Address Line 1 is empty"_s;
    case 31:
        if (value(F::Suburb).isEmpty())
            return isEmpty(P::Suburb);
        return addressCharacters(P::Suburb, value(F::Suburb));
    case 32:
        if (p.postcode().isEmpty())
            return isEmpty(P::Postcode);
        return u"Postcode %1 must be four digits"_s.arg(quoted(p.postcode()));
    case 33:
        return u"Postcode %1 is only valid in the Northern Territory"_s.arg(p.postcode());
    case 34:
        if (value(F::State).isEmpty())
            return isEmpty(P::State);
        return u"State %1 is not one of ACT, NSW, NT, QLD, SA, TAS, VIC, WA or OTH"_s.arg(
            quoted(value(F::State)));
    case 35:
        if (p.postcode() == u"9999")
            return u"Postcode 9999 is for overseas addresses, which need State OTH, not %1"_s.arg(
                quoted(value(F::State)));
        return u"State OTH is for overseas addresses, which need Postcode 9999, not %1"_s.arg(
            quoted(p.postcode()));
    case 36:
        if (value(F::Country).isEmpty())
            return u"Country is empty, but State OTH needs the overseas country"_s;
        return u"Country %1 is not an overseas country, but State is OTH"_s.arg(
            quoted(value(F::Country)));
    case 37:
        return u"Country %1 must be empty or AUSTRALIA for State %2"_s.arg(
            quoted(value(F::Country)), value(F::State));
    case 38:
        return addressCharacters(P::Country, value(F::Country));
    case 39:
        if (p.email().size() > MaxEmailLength)
            return u"Email %1 has %2 characters; at most 76 are allowed"_s.arg(quoted(p.email()))
                .arg(p.email().size());
        return u"Email %1 is not a valid e-mail address"_s.arg(quoted(p.email()));
    case 40:
        return choiceReason(P::BasisOfPayment, value(F::BasisOfPayment));
    case 41:
        return u"Payee Signature Present %1 is neither 1 (signed) nor 0"_s.arg(
            quoted(value(F::SignaturePresent)));
    case 42:
        return signedReason(p.dateSigned(), p.signedFault());
    case 43:
        return addressCharacters(P::PayrollNumber, value(F::PayrollNumber));
    case 44:
        return choiceReason(P::Residency, value(F::Residency));
    case 45:
        return answerReason(P::TaxFreeThreshold, value(F::TaxFreeThreshold));
    case 46:
        return answerReason(P::HelpDebt, value(F::HelpDebt));
    case 47:
        return u"A foreign resident claims the tax-free threshold (answer Yes)"_s;
    case 48:
        return u"A working holiday maker cannot claim the tax-free threshold (answer Yes)"_s;
    default:
        return {};
    }
}

void MarkFields(const Rule& rule, const PreparedPayee& p, FieldMarkers& markers)
{
    const MarkerKind kind =
        rule.onScreen == Severity::Warning ? MarkerKind::Warning : MarkerKind::Error;
    switch (rule.number) {
    case 24:
        // The answer and every previous name that contradicts it.
        markers.mark(P::NameChanged, kind);
        if (!p.text(F::PrevSurname).isEmpty())
            markers.mark(P::PrevSurname, kind);
        if (!p.text(F::PrevFirstName).isEmpty())
            markers.mark(P::PrevFirstName, kind);
        if (!p.text(F::PrevSecondName).isEmpty())
            markers.mark(P::PrevSecondName, kind);
        return;
    case 30:
        if (CheckAddressChars(p.text(F::Address2)) > 0)
            markers.mark(P::Address2, kind);
        if (!p.text(F::Address2).isEmpty() && p.text(F::Address1).isEmpty())
            markers.mark(P::Address1, kind);
        return;
    case 35:
        markers.mark(P::Postcode, kind);
        markers.mark(P::State, kind);
        return;
    case 36:
        markers.mark(P::Postcode, kind);
        markers.mark(P::State, kind);
        markers.mark(P::Country, kind);
        return;
    default:
        markers.mark(rule.field, kind);
        return;
    }
}

} // namespace PayeeRules
