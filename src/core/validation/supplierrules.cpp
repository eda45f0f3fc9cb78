/*
 * Checks and tidies the supplier details of a report, held as one text per Report::SupplierField.
 * A caller cleans the entered texts with clean(), passes them to check(), and shows fieldRule()
 * for each field that comes back marked. fromReport() and toReport() copy the texts to and from
 * the report by field index. Inside check(), a Marks object reads the texts and gathers the
 * failing fields, and checkBlock() applies the same address rules to the street block and to the
 * postal block.
 */
#include "core/validation/supplierrules.h"

#include "core/validation/fieldchecks.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace SupplierRules {

namespace {

using enum Report::SupplierField;

// One address block: the street address or the postal address.
struct Block {
    // These say which fields hold each part of the block, so one routine can check either address.
    Field line1, line2, suburb, state, postcode, country;
};
constexpr Block Street{Street1, Street2, Suburb, State, Postcode, Country};
constexpr Block Postal{Postal1, Postal2, PostalSuburb, PostalState, PostalPostcode, PostalCountry};

// The set drops a field marked twice, as checkBlock() can do with the state and postcode. It
// orders by enum value, so fields() comes out in field order. Marks holds a reference, so the
// details must outlive it.
class Marks {
public:
    explicit Marks(const Details& details) : m_details(details) {}
    const QString& operator[](Field field) const { return m_details[std::size_t(field)]; }
    void mark(Field field) { m_marked.insert(field); }
    std::vector<Field> fields() const { return {m_marked.begin(), m_marked.end()}; }

private:
    const Details& m_details;
    std::set<Field> m_marked;
};

// A positive count from CheckAddressChars means the text holds a character that the address rules
// refuse.
bool badAddressText(const QString& text)
{
    return CheckAddressChars(text) > 0;
}

bool requiredAddressText(const QString& text)
{
    return !text.isEmpty() && !badAddressText(text);
}

void checkBlock(const Block& block, Marks& marks)
{
    const QString& line1 = marks[block.line1];
    const QString& line2 = marks[block.line2];
    if (!requiredAddressText(line1))
        marks.mark(block.line1);
    if (badAddressText(line2) || (!line2.isEmpty() && line1.isEmpty()))
        marks.mark(block.line2);
    if (!requiredAddressText(marks[block.suburb]))
        marks.mark(block.suburb);

    const QString& postcode = marks[block.postcode];
    const QString& state = marks[block.state];
    const QString& country = marks[block.country];
    if (!IsFourDigitPostcode(postcode))
        marks.mark(block.postcode);
    if (!AustralianStates().contains(state))
        marks.mark(block.state);

    const OverseasAddressFaults overseas = CheckOverseasAddress(state, postcode, country);
    // A postcode and state that do not go together, or a missing country, mark both the state and
    // the postcode.
    if (overseas.postcodeStateApart || overseas.countryMissing) {
        marks.mark(block.state);
        marks.mark(block.postcode);
    }
    if (overseas.countryMissing || overseas.countryNeedsOth)
        marks.mark(block.country);
    // An empty country passes this test; whether it may be empty is left to CheckOverseasAddress.
    if (!country.isEmpty() && badAddressText(country))
        marks.mark(block.country);
}

} // namespace

bool Outcome::isMarked(Field field) const
{
    return std::find(marked.begin(), marked.end(), field) != marked.end();
}

Details clean(const Details& entered)
{
    Details cleaned;
    for (std::size_t i = 0; i < cleaned.size(); ++i)
        cleaned[i] = CleanText(entered[i]);
    // The state and country of both blocks are upper-cased, so " nsw " becomes "NSW" once
    // CleanText has trimmed it.
    for (const Field field : {State, Country, PostalState, PostalCountry})
        cleaned[std::size_t(field)] = cleaned[std::size_t(field)].toUpper();
    cleaned[std::size_t(Abn)] = RemoveSpaces(cleaned[std::size_t(Abn)]);
    return cleaned;
}

Outcome check(const Details& cleaned, AbnRule rule)
{
    Outcome outcome;
    Marks marks(cleaned);

    if (!requiredAddressText(marks[Name]))
        marks.mark(Name);

    // Spaces are removed again here, so check() also copes with details that did not pass through
    // clean().
    const QString abn = RemoveSpaces(marks[Abn]);
    // Any length other than 11 is marked without a notice. Only an 11-character ABN reaches the
    // judge, and only its NotElevenDigits verdict adds AbnFormatMessage.
    if (abn.isEmpty() || abn.size() != 11)
        marks.mark(Abn);
    else if (const AbnVerdict verdict =
                 rule == AbnRule::AbnOrWpn ? JudgeABNOrWPN(abn) : JudgeABN(abn);
             verdict != AbnVerdict::Valid) {
        marks.mark(Abn);
        if (verdict == AbnVerdict::NotElevenDigits)
            outcome.abnNotice = AbnFormatMessage;
    }

    // The postal block is held to the same rules as the street block.
    checkBlock(Street, marks);
    checkBlock(Postal, marks);

    if (!requiredAddressText(marks[ContactName]))
        marks.mark(ContactName);
    if (!IsValidTelephone(marks[ContactPhone]))
        marks.mark(ContactPhone);
    if (!marks[Fax].isEmpty() && !IsValidTelephone(marks[Fax]))
        marks.mark(Fax);
    // The length limit stays on for the supplier too: the lodgement file keeps 76 characters of
    // the e-mail, and a longer address would reach the tax office cut short without a word.
    const QString email = RemoveSpaces(marks[Email]);
    if (!email.isEmpty() && !IsValidEmail(email))
        marks.mark(Email);

    outcome.marked = marks.fields();
    return outcome;
}

QString fieldRule(Field field)
{
    const QString text = u"Letters, digits, blanks and ( ) & / ' \" - # @ < > only."_s;
    switch (field) {
    case Name:
    case ContactName:
    case Street1:
    case Suburb:
    case Postal1:
    case PostalSuburb:
        return u"Required. "_s + text;
    case Street2:
    case Postal2:
        return u"Only with a line 1. "_s + text;
    case Abn:
        return u"An ABN or WPN of 11 digits that passes the check digit test."_s;
    case State:
    case PostalState:
        return u"A state or territory; OTH, with postcode 9999, for an overseas address."_s;
    case Postcode:
    case PostalPostcode:
        return u"A postcode of 4 digits; 9999 with state OTH."_s;
    case Country:
    case PostalCountry:
        return u"Empty or AUSTRALIA for an Australian address; an overseas address needs its "
               u"country and state OTH."_s;
    case ContactPhone:
    case Fax:
        return u"Use the form 02 1234 5678 or 0412 345 678."_s;
    case Email:
        return u"An e-mail address: a name, one @ and a domain after it."_s;
    // GatewayId is never checked by check(), so it has no rule and gets an empty text.
    case GatewayId:
        break;
    }
    return {};
}

Details fromReport(const Report& report)
{
    Details details;
    // This relies on the field enum running from 0 in Details order; each index is cast back to
    // its field.
    for (std::size_t i = 0; i < details.size(); ++i)
        details[i] = report.GetSupplier(Field(i));
    return details;
}

void toReport(const Details& details, Report& report)
{
    for (std::size_t i = 0; i < details.size(); ++i)
        report.SetSupplier(Field(i), details[i]);
    report.SetSupplierAbn(RemoveSpaces(details[std::size_t(Abn)]));
}

} // namespace SupplierRules
