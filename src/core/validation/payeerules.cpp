/*
 * Holds the payee rule book and the prepared values it reads. CleanPayee trims and collapses every
 * text of a record. PreparedPayee cleans the fields the rules read when it is built, and derives
 * the compact TFN, the space-free postcode and e-mail, both dates and the signed-date fault. Each
 * Rule row pairs a predicate with a reason and a severity for the dialog and one for Check All.
 * Fails, Reason and MarkFields apply one row to a prepared payee, and Table hands out the rows in
 * Check All's order.
 */
#include "core/validation/payeerules.h"

#include "core/model/payeeanswers.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/tfncodes.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace PayeeRules {

namespace {

using F = CCards::Field;
using P = PayeeField;
using S = Severity;
using G = WarningGroup;
using PayeeDates::SignedFault;
using Payee = PreparedPayee;

// These short names let each table row read as its number, its field, its on-screen severity and
// its Check All severity.
constexpr S NotChecked = S::NotChecked;
constexpr S W = S::Warning;
constexpr S E = S::Error;
// Whether a lodgement file shows the rule's failure.
constexpr bool InFile = true;
constexpr bool NotInFile = false;

// Check All cleans every field of every payee, and almost all of them are clean already: this
// finds out without building a new string.
bool needsCleaning(QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0)
        return false;
    // Leading or trailing whitespace of any kind needs cleaning, but inside the text only two
    // ordinary spaces in a row do: " Smith" and "Van  Dyke" need it, "Van Dyke" does not.
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (qsizetype i = 1; i < size; ++i) {
        if (text[i] == u' ' && text[i - 1] == u' ')
            return true;
    }
    return false;
}

// The stored text of a field that is one text on screen; the two dates and Ignore Warnings are
// not.
constexpr std::optional<F> textOf(P field)
{
    // The two dates span three stored texts each and Ignore Warnings is read as a flag, so none of
    // them has a single text.
    switch (field) {
    case P::Tfn:
        return F::Tfn;
    case P::Title:
        return F::Title;
    case P::Surname:
        return F::Surname;
    case P::FirstName:
        return F::FirstName;
    case P::SecondName:
        return F::SecondName;
    case P::PrevSurname:
        return F::PrevSurname;
    case P::PrevFirstName:
        return F::PrevFirstName;
    case P::PrevSecondName:
        return F::PrevSecondName;
    case P::NameChanged:
        return F::NameChanged;
    case P::Address1:
        return F::Address1;
    case P::Address2:
        return F::Address2;
    case P::Suburb:
        return F::Suburb;
    case P::Postcode:
        return F::Postcode;
    case P::State:
        return F::State;
    case P::Country:
        return F::Country;
    case P::Email:
        return F::Email;
    case P::BasisOfPayment:
        return F::BasisOfPayment;
    case P::SignaturePresent:
        return F::SignaturePresent;
    case P::PayrollNumber:
        return F::PayrollNumber;
    case P::Residency:
        return F::Residency;
    case P::TaxFreeThreshold:
        return F::TaxFreeThreshold;
    case P::HelpDebt:
        return F::HelpDebt;
    case P::DateOfBirth:
    case P::DateSigned:
    case P::IgnoreWarnings:
        break;
    }
    return std::nullopt;
}

// The field's text as the rules read it; a field of several texts does not compile.
template <P Field> QStringView textIn(const Payee& p)
{
    // This is worked out at compile time. Calling value() on an empty optional is not a constant
    // expression, which is what stops a date field here.
    static constexpr F Stored = textOf(Field).value();
    return p.text(Stored);
}

bool isOverseasCountryName(QStringView country, Side side)
{
    // An empty country or AUSTRALIA is never overseas. Otherwise, on screen any name counts as
    // overseas, so "AUS" does, while Check All treats AU, AUS and AUST as Australia.
    if (country.isEmpty() || country == u"AUSTRALIA")
        return false;
    // Check All also turns away the usual short forms of Australia.
    return side == Side::OnScreen || (country != u"AU" && country != u"AUS" && country != u"AUST");
}

// The rules that several fields share, as predicates and reasons of a field.

// "Surname "Smith, J" contains ",", which a name may not contain"
QString badCharacter(PayeeField field, QStringView value, int position, const QString& kind)
{
    // The position is one-based: for "Smith, J" a position of 6 gives mid(5, 1), which quotes ",".
    return u"%1 %2 contains %3, which %4 may not contain"_s.arg(
        PayeeFieldName(field), Quoted(value), Quoted(value.mid(position - 1, 1)), kind);
}

// The kinds of rule that several fields share: how one field's text fails, and what is said.

struct Empty {
    // Each kind supplies a fails and a reason template per field, and fieldRule takes their
    // addresses. The plain kinds ignore the Side argument.
    template <P Field> static bool fails(const Payee& p, Side)
    {
        return textIn<Field>(p).isEmpty();
    }
    template <P Field> static QString reason(const Payee&)
    {
        return u"%1 is empty"_s.arg(PayeeFieldName(Field));
    }
};

struct OneCharacter {
    template <P Field> static bool fails(const Payee& p, Side)
    {
        // Only exactly one character fails: "J" fails, while an empty text passes and is left to
        // the Empty rules.
        return textIn<Field>(p).size() == 1;
    }
    template <P Field> static QString reason(const Payee& p)
    {
        return u"%1 %2 has only one character"_s.arg(PayeeFieldName(Field),
                                                     Quoted(textIn<Field>(p)));
    }
};

struct Ampersand {
    template <P Field> static bool fails(const Payee& p, Side)
    {
        return textIn<Field>(p).contains(u'&');
    }
    template <P Field> static QString reason(const Payee& p)
    {
        return u"%1 %2 contains \"&\""_s.arg(PayeeFieldName(Field), Quoted(textIn<Field>(p)));
    }
};

struct NameCharacters {
    template <P Field> static bool fails(const Payee& p, Side)
    {
        // A result of 0 means every character is allowed; a positive result is the position of a
        // rejected character, which reason quotes.
        return CheckNameChars(textIn<Field>(p)) > 0;
    }
    template <P Field> static QString reason(const Payee& p)
    {
        const QStringView value = textIn<Field>(p);
        return badCharacter(Field, value, CheckNameChars(value), u"a name"_s);
    }
};

struct AddressCharacters {
    template <P Field> static bool fails(const Payee& p, Side)
    {
        return CheckAddressChars(textIn<Field>(p)) > 0;
    }
    template <P Field> static QString reason(const Payee& p)
    {
        const QStringView value = textIn<Field>(p);
        return badCharacter(Field, value, CheckAddressChars(value), u"an address"_s);
    }
};

// Required, in the address characters: address line 1 and the suburb.
struct RequiredAddress {
    template <P Field> static bool fails(const Payee& p, Side side)
    {
        // Emptiness is tested first, and reason keeps the same order: an empty field reports that
        // it is empty, not a character problem.
        return Empty::fails<Field>(p, side) || AddressCharacters::fails<Field>(p, side);
    }
    template <P Field> static QString reason(const Payee& p)
    {
        return textIn<Field>(p).isEmpty() ? Empty::reason<Field>(p)
                                          : AddressCharacters::reason<Field>(p);
    }
};

// A yes/no question answered "1" or "0".
struct Answer {
    template <P Field> static bool fails(const Payee& p, Side)
    {
        // IsYesOrNo decides what counts. An empty answer fails too, and reason tells that case
        // apart.
        return !PayeeAnswers::IsYesOrNo(textIn<Field>(p));
    }
    template <P Field> static QString reason(const Payee& p)
    {
        const QStringView answer = textIn<Field>(p);
        if (answer.isEmpty())
            return u"%1 is not chosen (Yes or No)"_s.arg(PayeeFieldName(Field));
        return u"%1 %2 is neither Yes (1) nor No (0)"_s.arg(PayeeFieldName(Field), Quoted(answer));
    }
};

// A row of a rule of one of those kinds about one field.
template <typename Kind, P Field>
constexpr Rule fieldRule(int number, S onScreen, S checkAll, G group = G::None,
                         bool inLodgementFile = InFile)
{
    // Rows built here supply no marks function and no withdrawals, so MarkFields marks only the
    // rule's own field.
    return {number,
            Field,
            onScreen,
            checkAll,
            group,
            inLodgementFile,
            Kind::template fails<Field>,
            Kind::template reason<Field>};
}

template <P Field> QString choiceReason(const Payee& p)
{
    const QStringView value = textIn<Field>(p);
    // An empty value means no choice was made; any other text is simply not in the accepted list.
    if (value.isEmpty())
        return u"%1 is not chosen"_s.arg(PayeeFieldName(Field));
    return u"%1 %2 is not one of the accepted choices"_s.arg(PayeeFieldName(Field), Quoted(value));
}

QString dateText(const PayeeDates::DateParts& parts)
{
    // The parts are shown as Normalise left them, so an empty day shows as "00", as in
    // "00/05/2020".
    return parts.day + u'/' + parts.month + u'/' + parts.year;
}

bool dobYearIsNoYear(const PayeeDates::DateParts& dob)
{
    // A year that is not a number, or that reads "0000", counts as no year. A typed "0" stays "0",
    // so it is not caught here and reaches rules 27 and 28 as year 0.
    return dob.yearValue == NotANumber || dob.year == u"0000";
}

// The previous name a name-changed answer of No contradicts: the surname, else the first name,
// else the second name.
P contradictedName(const Payee& p)
{
    if (!p.text(F::PrevSurname).isEmpty())
        return P::PrevSurname;
    // This is reached only when rule 24 fails, so some previous name is given. When the surname
    // and first name are both empty, the second name must be the one given.
    return p.text(F::PrevFirstName).isEmpty() ? P::PrevSecondName : P::PrevFirstName;
}

QString signedReason(const PayeeDates::DateParts& date, SignedFault fault)
{
    // There is one message per fault. None gives an empty string, but rule 42 asks only when the
    // fault is not None.
    switch (fault) {
    case SignedFault::NotANumber:
        return u"Date Signed %1 is not a date (each part must be a number)"_s.arg(dateText(date));
    case SignedFault::YearLength:
        return u"Date Signed year %1 must have four digits"_s.arg(Quoted(date.year));
    case SignedFault::YearRange:
        return u"Date Signed year %1 is outside %2 to %3"_s.arg(date.year)
            .arg(PayeeDates::SignedFirstYear)
            .arg(PayeeDates::SignedLastYear);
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

bool claimsThreshold(const Payee& p, QStringView residency)
{
    // Both texts must match exactly: the residency value and the stored Yes answer.
    return p.text(F::Residency) == residency && p.text(F::TaxFreeThreshold) == PayeeAnswers::Yes;
}

// The rule book, in the order Check All applies it. Each row is one rule whole: its number, its
// field, what it is on screen and in Check All, the warning group it counts in, whether a
// lodgement file shows it, how it fails and what it says (then, where they differ from the
// plain case, the fields it marks and the warnings it takes back).
constexpr std::array<Rule, RuleCount> Rules = {{
    // TFN
    {1, P::Tfn, W, E, G::Tfn, NotInFile,
     [](const Payee& p, Side side) {
         // The dialog also takes its two placeholders for no TFN at all.
         const QStringView typed = p.text(F::Tfn);
         // Empty fails on both sides; the two placeholders fail only on screen, where the TFN box
         // shows them.
         return typed.isEmpty() ||
                (side == Side::OnScreen &&
                 (typed == TfnCodes::ChoosePlaceholder || typed == TfnCodes::EnterPlaceholder));
     },
     [](const Payee& p) {
         // Apart from an empty TFN, only a placeholder can fail, so the second message covers it.
         if (p.text(F::Tfn).isEmpty())
             return u"TFN is empty"_s;
         return u"TFN %1 is not a TFN or a declaration choice"_s.arg(Quoted(p.text(F::Tfn)));
     }},
    {2, P::Tfn, W, W, G::Tfn, NotInFile,
     [](const Payee& p, Side) {
         const QStringView tfn = p.tfn();
         // Only nine-character TFNs reach the check digit. Substitute codes are skipped, and other
         // lengths are left to rule 4.
         return tfn.size() == 9 && !TfnCodes::IsSubstitute(tfn) && !IsValidTFN(tfn);
     },
     [](const Payee& p) {
         // Nine all-digit characters can fail only on the check digit; otherwise some character is
         // not a digit.
         if (IsAllDigits(p.tfn()))
             return u"TFN %1 is not a valid tax file number (its check digit does not match)"_s.arg(
                 p.tfn());
         return u"TFN %1 must be nine digits"_s.arg(Quoted(p.tfn()));
     }},
    {3, P::Tfn, W, NotChecked, G::Tfn, NotInFile,
     [](const Payee& p, Side) {
         // Shown only on the dialog; Check All does not look at this rule.
         return p.tfn() == TfnCodes::NotProvided || p.tfn() == TfnCodes::Invalid;
     },
     [](const Payee& p) {
         if (p.tfn() == TfnCodes::NotProvided)
             return u"TFN %1 means the payee has not provided a TFN"_s.arg(TfnCodes::NotProvided);
         return u"TFN %1 stands for a TFN that was not valid"_s.arg(TfnCodes::Invalid);
     }},
    {4, P::Tfn, W, E, G::Tfn, NotInFile,
     [](const Payee& p, Side) {
         // This fails when the length is not 9 and there is no declaration prefix. A declaration
         // choice passes whatever its length.
         return p.tfn().size() != 9 && !TfnCodes::HasDeclarationPrefix(p.tfn());
     },
     [](const Payee& p) {
         // An all-digit TFN of the wrong length reports its length: "12345678" gives 8 digits.
         if (IsAllDigits(p.tfn()))
             return u"TFN %1 has %2 digits; a TFN has 9"_s.arg(p.tfn()).arg(p.tfn().size());
         return u"TFN %1 is neither nine digits nor a declaration choice"_s.arg(
             Quoted(p.text(F::Tfn)));
     }},
    // Title and names
    {5, P::Title, E, E, G::None, NotInFile,
     [](const Payee& p, Side) { return CheckAlnumChars(p.text(F::Title)) > 0; },
     [](const Payee& p) {
         const QStringView title = p.text(F::Title);
         return badCharacter(P::Title, title, CheckAlnumChars(title), u"a title"_s);
     }},
    fieldRule<Empty, P::Surname>(6, E, E),
    fieldRule<NameCharacters, P::Surname>(7, E, E),
    fieldRule<OneCharacter, P::Surname>(8, W, W, G::Surname),
    fieldRule<Ampersand, P::Surname>(9, W, E, G::Surname),
    fieldRule<Empty, P::FirstName>(10, W, W, G::FirstName),
    fieldRule<OneCharacter, P::FirstName>(11, W, W, G::FirstName),
    fieldRule<Ampersand, P::FirstName>(12, W, E, G::FirstName),
    fieldRule<NameCharacters, P::FirstName>(13, E, E),
    {.number = 14,
     .field = P::SecondName,
     .onScreen = E,
     .checkAll = W,
     .group = G::None,
     .inLodgementFile = InFile,
     .fails =
         [](const Payee& p, Side) {
             // Only a second name without a first name fails; both empty passes.
             return !p.text(F::SecondName).isEmpty() && p.text(F::FirstName).isEmpty();
         },
     .reason =
         [](const Payee& p) {
             return u"2nd Given Name %1 is given but First Given Name is empty"_s.arg(
                 Quoted(p.text(F::SecondName)));
         },
     // The error says it all: the first name's warning goes.
     .withdraws = {G::FirstName}},
    fieldRule<NameCharacters, P::SecondName>(15, E, E),
    // Previous names and the name-changed answer
    fieldRule<NameCharacters, P::PrevSurname>(16, E, E),
    fieldRule<OneCharacter, P::PrevSurname>(17, W, W, G::PrevSurname),
    fieldRule<OneCharacter, P::PrevFirstName>(18, W, W, G::PrevFirstName),
    {19, P::PrevFirstName, W, NotChecked, G::PrevFirstName, NotInFile,
     [](const Payee& p, Side side) {
         // Needing more than one character leaves a lone "&" to rule 18 alone. Check All does not
         // run this rule.
         return p.text(F::PrevFirstName).size() > 1 && Ampersand::fails<P::PrevFirstName>(p, side);
     },
     Ampersand::reason<P::PrevFirstName>},
    fieldRule<NameCharacters, P::PrevFirstName>(20, E, E),
    {21, P::PrevFirstName, W, W, G::PrevFirstName, InFile,
     [](const Payee& p, Side side) {
         // Check All asks only about a previous second name without a first one.
         return p.text(F::PrevFirstName).isEmpty() &&
                (!p.text(F::PrevSecondName).isEmpty() ||
                 (side == Side::OnScreen && !p.text(F::PrevSurname).isEmpty()));
     },
     [](const Payee& p) {
         // The message names the second name when it is given, since that is the only way Check
         // All reaches this rule. On screen, a previous surname alone can also trigger it.
         const bool second = !p.text(F::PrevSecondName).isEmpty();
         return u"Previous First Given Name is empty but %1 %2 is given"_s.arg(
             PayeeFieldName(second ? P::PrevSecondName : P::PrevSurname),
             Quoted(p.text(second ? F::PrevSecondName : F::PrevSurname)));
     }},
    fieldRule<NameCharacters, P::PrevSecondName>(22, E, E),
    fieldRule<Answer, P::NameChanged>(23, E, NotChecked, G::None, NotInFile),
    {.number = 24,
     .field = P::NameChanged,
     .onScreen = E,
     .checkAll = E,
     .group = G::None,
     .inLodgementFile = NotInFile,
     .fails =
         [](const Payee& p, Side) {
             // A No answer fails only when some previous name is given; an empty answer is rule
             // 23's concern.
             return p.text(F::NameChanged) == PayeeAnswers::No && p.hasPreviousName();
         },
     .reason =
         [](const Payee& p) {
             // The message names one previous name, while marks flags every one that is given.
             const P name = contradictedName(p);
             return u"%1 %2 is given but the name-changed answer is No"_s.arg(
                 PayeeFieldName(name), Quoted(p.text(*textOf(name))));
         },
     // The answer and every previous name that contradicts it.
     .marks =
         [](const Payee& p, MarkerKind kind, FieldMarkers& markers) {
             markers.mark(P::NameChanged, kind);
             for (const P name : {P::PrevSurname, P::PrevFirstName, P::PrevSecondName}) {
                 // The answer is always marked, and each previous name only when it has text.
                 if (!p.text(*textOf(name)).isEmpty())
                     markers.mark(name, kind);
             }
         },
     // The previous names are errors now.
     .withdraws = {G::PrevSurname, G::PrevFirstName}},
    // Date of birth
    {25, P::DateOfBirth, E, E, G::None, InFile,
     [](const Payee& p, Side) {
         // Zero and NotANumber both fail, and a blank day becomes "00" with value 0: "00/05/1980"
         // fails on its day.
         const auto& dob = p.dob();
         return dob.dayValue == 0 || dob.dayValue == NotANumber || dob.monthValue == 0 ||
                dob.monthValue == NotANumber;
     },
     [](const Payee& p) {
         const auto& dob = p.dob();
         // When both parts fail, the day is reported rather than the month.
         if (dob.dayValue == 0 || dob.dayValue == NotANumber)
             return u"Date of Birth day %1 is not a day of the month"_s.arg(dob.day);
         return u"Date of Birth month %1 is not a month"_s.arg(dob.month);
     }},
    {26, P::DateOfBirth, E, E, G::None, InFile,
     [](const Payee& p, Side) { return dobYearIsNoYear(p.dob()); },
     [](const Payee& p) { return u"Date of Birth year %1 is not a year"_s.arg(p.dob().year); }},
    {27, P::DateOfBirth, W, W, G::DobYear, InFile,
     [](const Payee& p, Side) {
         // A year that is no year at all is rule 26's business.
         const auto& dob = p.dob();
         // With 1901 and 2008 as the limits, 1900 and 2009 warn while 1950 does not.
         return !dobYearIsNoYear(dob) && (dob.yearValue < PayeeDates::DobEarliestPlausibleYear ||
                                          dob.yearValue > PayeeDates::DobLatestPlausibleYear);
     },
     [](const Payee& p) {
         const auto& dob = p.dob();
         // The end that was crossed picks the message, and the number shown lies one past the
         // limit: 1900 or 2009.
         if (dob.yearValue < PayeeDates::DobEarliestPlausibleYear)
             return u"Date of Birth year %1 is %2 or earlier"_s.arg(dob.year).arg(
                 PayeeDates::DobEarliestPlausibleYear - 1);
         return u"Date of Birth year %1 is %2 or later"_s.arg(dob.year).arg(
             PayeeDates::DobLatestPlausibleYear + 1);
     }},
    {.number = 28,
     .field = P::DateOfBirth,
     .onScreen = E,
     .checkAll = E,
     .group = G::None,
     .inLodgementFile = InFile,
     .fails =
         [](const Payee& p, Side) {
             // A year of 0 leaves only the day and month to go together.
             const auto& dob = p.dob();
             // With year 0, typed as "0" or "0000", only the day and month must go together: 29/02
             // passes, 30/02 fails.
             if (dob.yearValue == 0)
                 return !PayeeDates::DayFitsMonth(dob.dayValue, dob.monthValue);
             // Any other year, implausible ones included, is checked as a real calendar date.
             return !IsValidCalendarDate(dob.yearValue, dob.monthValue, dob.dayValue);
         },
     .reason =
         [](const Payee& p) {
             return u"Date of Birth %1 is not a real date"_s.arg(dateText(p.dob()));
         },
     // No such date: its year is beside the point.
     .withdraws = {G::DobYear}},
    // Address
    fieldRule<RequiredAddress, P::Address1>(29, E, E),
    {.number = 30,
     .field = P::Address2,
     .onScreen = E,
     .checkAll = E,
     .group = G::None,
     .inLodgementFile = InFile,
     .fails =
         [](const Payee& p, Side side) {
             // Check All looks at the characters only.
             return AddressCharacters::fails<P::Address2>(p, side) ||
                    (side == Side::OnScreen && !p.text(F::Address2).isEmpty() &&
                     p.text(F::Address1).isEmpty());
         },
     .reason =
         [](const Payee& p) {
             // When both problems hold, the characters are reported. The side makes no difference
             // to AddressCharacters.
             if (AddressCharacters::fails<P::Address2>(p, Side::CheckAll))
                 return AddressCharacters::reason<P::Address2>(p);
             return u"Address Line 2 is given but Address Line 1 is empty"_s;
         },
     .marks =
         [](const Payee& p, MarkerKind kind, FieldMarkers& markers) {
             if (AddressCharacters::fails<P::Address2>(p, Side::OnScreen))
                 markers.mark(P::Address2, kind);
             if (!p.text(F::Address2).isEmpty() && p.text(F::Address1).isEmpty())
                 markers.mark(P::Address1, kind);
         }},
    fieldRule<RequiredAddress, P::Suburb>(31, E, E),
    {32, P::Postcode, E, E, G::None, InFile,
     [](const Payee& p, Side) { return !IsValidPostcode(p.postcode()); },
     [](const Payee& p) {
         // Rule 32 fails on any postcode IsValidPostcode rejects; an empty one gets its own
         // message.
         if (p.postcode().isEmpty())
             return Empty::reason<P::Postcode>(p);
         return u"Postcode %1 must be four digits"_s.arg(Quoted(p.postcode()));
     }},
    {33, P::Postcode, NotChecked, E, G::None, InFile,
     [](const Payee& p, Side) {
         // This rule runs in Check All only. A postcode of "0800" reads as 800, so it fails with
         // State NSW.
         return p.postcodeValue() >= 1 && p.postcodeValue() <= 999 && p.text(F::State) != u"NT";
     },
     [](const Payee& p) {
         return u"Postcode %1 is only valid in the Northern Territory"_s.arg(p.postcode());
     }},
    {34, P::State, E, E, G::None, InFile,
     [](const Payee& p, Side) { return !AustralianStates().contains(p.text(F::State)); },
     [](const Payee& p) {
         if (p.text(F::State).isEmpty())
             return Empty::reason<P::State>(p);
         const QStringList& states = AustralianStates();
         // All states but the last are joined by ", " and the last follows "or", so the message
         // reads "X, Y or Z".
         return u"State %1 is not one of %2 or %3"_s.arg(
             Quoted(p.text(F::State)), states.first(states.size() - 1).join(u", "_s),
             states.last());
     }},
    {.number = 35,
     .field = P::Postcode,
     .onScreen = E,
     .checkAll = E,
     .group = G::None,
     .inLodgementFile = InFile,
     .fails = [](const Payee& p,
                 Side) { return (p.postcode() == u"9999") != (p.text(F::State) == u"OTH"); },
     .reason =
         [](const Payee& p) {
             // The rule fails when exactly one of postcode 9999 and State OTH holds. With 9999 and
             // NSW it reports the state; with 2000 and OTH it reports the postcode.
             if (p.postcode() == u"9999")
                 return u"Postcode 9999 is for overseas addresses, which need State OTH, not %1"_s
                     .arg(Quoted(p.text(F::State)));
             return u"State OTH is for overseas addresses, which need Postcode 9999, not %1"_s.arg(
                 Quoted(p.postcode()));
         },
     .marks =
         [](const Payee&, MarkerKind kind, FieldMarkers& markers) {
             // Both fields are marked, since either may be the one to change.
             markers.mark(P::Postcode, kind);
             markers.mark(P::State, kind);
         }},
    {.number = 36,
     .field = P::Country,
     .onScreen = E,
     .checkAll = E,
     .group = G::None,
     .inLodgementFile = InFile,
     .fails =
         [](const Payee& p, Side side) {
             // Only State OTH needs an overseas country. On screen "AUS" passes as overseas; in
             // Check All it fails.
             return p.text(F::State) == u"OTH" && !isOverseasCountryName(p.text(F::Country), side);
         },
     .reason =
         [](const Payee& p) {
             if (p.text(F::Country).isEmpty())
                 return u"Country is empty, but State OTH needs the overseas country"_s;
             return u"Country %1 is not an overseas country, but State is OTH"_s.arg(
                 Quoted(p.text(F::Country)));
         },
     .marks =
         [](const Payee&, MarkerKind kind, FieldMarkers& markers) {
             // Postcode and State are marked along with Country, since the three go together for
             // an overseas address.
             markers.mark(P::Postcode, kind);
             markers.mark(P::State, kind);
             markers.mark(P::Country, kind);
         }},
    {37, P::Country, E, E, G::None, InFile,
     [](const Payee& p, Side) {
         // Outside OTH the country must be empty or AUSTRALIA; upper-casing means "australia"
         // passes too.
         return p.text(F::State) != u"OTH" && !p.text(F::Country).isEmpty() &&
                p.text(F::Country) != u"AUSTRALIA";
     },
     [](const Payee& p) {
         return u"Country %1 must be empty or AUSTRALIA for State %2"_s.arg(
             Quoted(p.text(F::Country)), p.text(F::State));
     }},
    fieldRule<AddressCharacters, P::Country>(38, E, E),
    {39, P::Email, E, E, G::None, InFile,
     [](const Payee& p, Side) { return !p.email().isEmpty() && !IsValidEmail(p.email()); },
     [](const Payee& p) {
         // When the address is too long, its length is reported rather than its form.
         if (p.email().size() > MaxEmailLength)
             return u"Email %1 has %2 characters; at most %3 are allowed"_s.arg(Quoted(p.email()))
                 .arg(p.email().size())
                 .arg(MaxEmailLength);
         return u"Email %1 is not a valid e-mail address"_s.arg(Quoted(p.email()));
     }},
    // The declaration's answers
    {40, P::BasisOfPayment, E, E, G::None, InFile,
     [](const Payee& p, Side) {
         // The value must equal an entry of the list exactly; an empty value fails with the "not
         // chosen" message.
         return !PayeeAnswers::BasisOfPaymentValues.contains(p.text(F::BasisOfPayment));
     },
     choiceReason<P::BasisOfPayment>},
    {41, P::SignaturePresent, NotChecked, E, G::None, InFile, Answer::fails<P::SignaturePresent>,
     [](const Payee& p) {
         return u"Payee Signature Present %1 is neither 1 (signed) nor 0"_s.arg(
             Quoted(p.text(F::SignaturePresent)));
     }},
    {42, P::DateSigned, E, E, G::None, InFile,
     [](const Payee& p, Side) { return p.signedFault() != SignedFault::None; },
     [](const Payee& p) { return signedReason(p.dateSigned(), p.signedFault()); }},
    fieldRule<AddressCharacters, P::PayrollNumber>(43, E, E),
    {44, P::Residency, E, E, G::None, InFile,
     [](const Payee& p, Side) {
         return !PayeeAnswers::ResidencyValues.contains(p.text(F::Residency));
     },
     choiceReason<P::Residency>},
    fieldRule<Answer, P::TaxFreeThreshold>(45, E, E),
    fieldRule<Answer, P::HelpDebt>(46, E, E),
    {47, P::TaxFreeThreshold, W, W, G::ForeignThreshold, InFile,
     [](const Payee& p, Side) { return claimsThreshold(p, PayeeAnswers::ForeignResident); },
     [](const Payee&) {
         return u"A foreign resident claims the tax-free threshold (answer Yes)"_s;
     }},
    {48, P::TaxFreeThreshold, E, E, G::None, InFile,
     [](const Payee& p, Side) { return claimsThreshold(p, PayeeAnswers::WorkingHolidayMaker); },
     [](const Payee&) {
         // Unlike rule 47's warning for a foreign resident, this is an error on both sides.
         return u"A working holiday maker cannot claim the tax-free threshold (answer Yes)"_s;
     }},
}};

} // namespace

const std::array<Rule, RuleCount>& Table()
{
    // The rows come in Check All's order, and each row's number is one more than its index.
    return Rules;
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
    // Every text of the record is cleaned, not only those the rules read, so the stored record
    // carries no stray spaces anywhere.
    std::array<QString, CCards::TextCount> cleaned;
    for (int i = 0; i < CCards::TextCount; ++i) {
        const QStringView text = payee.text(i);
        QString& clean = cleaned[std::size_t(i)];
        // A text that is already clean is copied as it stands, without calling CleanText.
        clean = needsCleaning(text) ? CleanText(text) : text.toString();
        // State and Country are upper-cased after cleaning, so " nsw " becomes "NSW".
        if (i == int(F::State) || i == int(F::Country))
            clean = clean.toUpper();
    }
    return CCards::fromTexts(payee.GetPayeeId(), cleaned);
}

// The payee is kept as m_source. Cleaned texts go into m_cleaned, and m_changed records which
// fields have one; today is used only for the signed date's Future test.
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
    // Only the fields in Read are cleaned; no other field gets an entry in m_cleaned.
    for (F field : Read)
        clean(field);
    for (F field : {F::State, F::Country}) {
        // Text that is all ASCII with no a to z is already upper case, so no copy is made.
        const QStringView value = text(field);
        // Upper-case ASCII, as these nearly always are, stays as it is.
        if (std::all_of(value.begin(), value.end(),
                        [](QChar c) { return c.unicode() < 0x80 && (c < u'a' || c > u'z'); }))
            continue;
        // m_changed is set only when upper-casing alters the text: "nsw" becomes "NSW" and is
        // flagged, while an already upper-case non-ASCII letter stays unflagged.
        QString upper = value.toString().toUpper();
        if (upper != value) {
            m_cleaned[std::size_t(field)] = std::move(upper);
            m_changed.set(std::size_t(field));
        }
    }
    const auto spaced = [this](F field) { return text(field).contains(u' '); };
    // The TFN is compacted only when it has a space and is under 15 characters; otherwise m_tfn is
    // not assigned here.
    if (spaced(F::Tfn) && text(F::Tfn).size() < 15)
        m_tfn = TfnCodes::Compact(text(F::Tfn));
    // The postcode and e-mail likewise get space-free copies only when they contain a space.
    if (spaced(F::Postcode))
        m_postcode = RemoveSpaces(text(F::Postcode));
    if (spaced(F::Email))
        m_email = RemoveSpaces(text(F::Email));
    m_postcodeValue = TextToInt(postcode());
    // Both dates are normalised from their three texts, and the rules read these parts instead of
    // the raw day, month and year.
    m_dob = PayeeDates::Normalise(text(F::DobDay), text(F::DobMonth), text(F::DobYear));
    m_signed = PayeeDates::Normalise(text(F::SignedDay), text(F::SignedMonth), text(F::SignedYear));
    // The fault is worked out once here, so rule 42's test and its reason read the same value.
    m_signedFault = PayeeDates::CheckDateSigned(m_signed, today);
    // Only the exact "Yes" that a saved entry stores counts as ignored.
    m_warningsIgnored = text(F::WarningsIgnored) == u"Yes";
}

void PreparedPayee::clean(CCards::Field field)
{
    const QStringView original = m_source.text(field);
    // A clean field gets no copy: m_cleaned stays empty for it and its m_changed bit stays clear.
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

bool Fails(const Rule& rule, const PreparedPayee& payee, Side side)
{
    // The side picks which severity applies. A NotChecked rule never fails on that side, and its
    // predicate is not called.
    const Severity severity = side == Side::OnScreen ? rule.onScreen : rule.checkAll;
    return severity != Severity::NotChecked && rule.fails(payee, side);
}

QString Reason(const Rule& rule, const PreparedPayee& payee)
{
    // Returns the row's message without checking that the rule fails.
    return rule.reason(payee);
}

void MarkFields(const Rule& rule, const PreparedPayee& payee, FieldMarkers& markers)
{
    // The marker kind follows the on-screen severity: Warning gives a warning marker, and Error or
    // NotChecked gives an error marker. Rule 33, which is NotChecked on screen, would therefore
    // mark an error.
    const MarkerKind kind =
        rule.onScreen == Severity::Warning ? MarkerKind::Warning : MarkerKind::Error;
    // A row with its own marks function decides which fields to flag; otherwise only its field is
    // marked.
    if (rule.marks)
        rule.marks(payee, kind, markers);
    else
        markers.mark(rule.field, kind);
}

} // namespace PayeeRules
