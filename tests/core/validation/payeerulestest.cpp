/*
 * Runs each row of one rule table through four parameterised tests: the dialog check, the dialog
 * check with warnings ignored, Check All on the stored record, and Check All on a record saved
 * ignoring warnings. Each row starts from a fresh SamplePayee, applies one change, and states what
 * each side should report. The two sides can disagree: TfnChoose is a rule 1 warning on screen but
 * stops Check All at rule 4, and Postcode0800WithVic passes the dialog but fails Check All at rule
 * 33. Two plain tests check the rule table's own numbering and that the untouched sample raises
 * nothing anywhere.
 */
#include "core/validation/checkall.h"
#include "core/validation/screencheck.h"
#include "payeesamples.h"

#include <algorithm>
#include <gtest/gtest.h>

// The rule book driven from one table over both of its columns: what the Payee Details dialog
// shows for a changed payee, and what Check All makes of the same payee stored, with and
// without its warnings ignored.

namespace {

using P = PayeeField;

// Only Error fails in InCheckAllWithWarningsIgnored. InCheckAll fails both Error and
// ErrorUnlessIgnored, because the sample is stored with warnings not ignored.
enum class InCheckAll {
    Yes,                // passes
    Error,              // fails even when warnings were ignored
    ErrorUnlessIgnored, // a warning: passes only when the payee was saved ignoring warnings
};

struct RuleCase {
    const char* name;
    // A plain function pointer, so every row's lambda must be captureless; it changes the payee in
    // place before either side checks it.
    void (*change)(CCards&);
    // For any value other than None, OnScreen requires every finding to have this kind, so a row
    // expecting a warning fails if an error also appears.
    MarkerKind onScreen;           // None: the dialog finds nothing
    // Read only when onScreen is not None; it must be among the findings, though other rules may
    // be reported too.
    int screenRule;                // a rule the dialog reports
    // Order is free: both this list and the dialog's marked fields are sorted before they are
    // compared, and a field marked with both an error and a warning counts once.
    std::vector<PayeeField> marks; // every field the dialog marks ("Ignore Warnings" aside)
    InCheckAll checkAll;
    // Compared only when checkAll is not Yes; a passing outcome is expected to carry rule 0.
    int checkAllRule; // the rule Check All stops at
};

// Lets gtest print a failing row by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const RuleCase& c)
{
    return out << c.name;
}

// Short aliases so that most rows fit on one line.
constexpr MarkerKind None = MarkerKind::None;
constexpr MarkerKind E = MarkerKind::Error;
constexpr MarkerKind W = MarkerKind::Warning;
constexpr InCheckAll Yes = InCheckAll::Yes;
constexpr InCheckAll Err = InCheckAll::Error;
constexpr InCheckAll Warn = InCheckAll::ErrorUnlessIgnored;

// Gives a consistent set of previous names with the change answered "1". The previous-name rows
// then spoil one field of it, so the expected rule comes from that field alone.
void previousName(CCards& p)
{
    p.SetPrevSurname(u"Jones"_s);
    p.SetPrevFirstName(u"Ann"_s);
    p.SetNameChanged(u"1"_s);
}

// Together these pass both sides (see the OverseasCountry row), so overseas rows can vary one of
// the three fields from a valid start.
void overseas(CCards& p)
{
    p.SetState(u"OTH"_s);
    p.SetPostcode(u"9999"_s);
    p.SetCountry(u"NEW ZEALAND"_s);
}

// A function-local static: the table is built once on first use, and the returned reference stays
// valid for ValuesIn.
const std::vector<RuleCase>& Cases()
{
    // Each row reads as: name, change, screen kind, screen rule, marked fields, Check All verdict,
    // Check All rule. For example, TfnEmpty expects a rule 1 warning on the Tfn field, while Check
    // All fails at rule 1 even when warnings are ignored.
    static const std::vector<RuleCase> cases = {
        // TFN
        {"TfnEmpty", [](CCards& p) { p.SetTfn({}); }, W, 1, {P::Tfn}, Err, 1},
        {"TfnSingleSpace", [](CCards& p) { p.SetTfn(u" "_s); }, W, 1, {P::Tfn}, Err, 1},
        {"TfnChoose", [](CCards& p) { p.SetTfn(u"Choose"_s); }, W, 1, {P::Tfn}, Err, 4},
        {"TfnEnterHere",
         [](CCards& p) { p.SetTfn(u"(enter TFN here)"_s); },
         W,
         1,
         {P::Tfn},
         Err,
         4},
        {"TfnBadCheckDigit", [](CCards& p) { p.SetTfn(u"123456783"_s); }, W, 2, {P::Tfn}, Warn, 2},
        {"TfnNineCharactersNotDigits",
         [](CCards& p) { p.SetTfn(u"12345678A"_s); },
         W,
         2,
         {P::Tfn},
         Warn,
         2},
        {"TfnInGroupsOfThree", [](CCards& p) { p.SetTfn(u"123 456 782"_s); }, None, 0, {}, Yes, 0},
        {"TfnNotProvidedCode", [](CCards& p) { p.SetTfn(u"000000000"_s); }, W, 3, {P::Tfn}, Yes, 0},
        {"TfnInvalidCode", [](CCards& p) { p.SetTfn(u"987654321"_s); }, W, 3, {P::Tfn}, Yes, 0},
        {"TfnApplicationCode", [](CCards& p) { p.SetTfn(u"111111111"_s); }, None, 0, {}, Yes, 0},
        {"TfnEightDigits", [](CCards& p) { p.SetTfn(u"12345678"_s); }, W, 4, {P::Tfn}, Err, 4},
        {"TfnTenDigits", [](CCards& p) { p.SetTfn(u"1234567820"_s); }, W, 4, {P::Tfn}, Err, 4},
        {"TfnDeclarationNotProviding",
         [](CCards& p) { p.SetTfn(u"I am not providing a TFN"_s); },
         None,
         0,
         {},
         Yes,
         0},
        {"TfnDeclarationPayeeHasNot",
         [](CCards& p) { p.SetTfn(u"Payee has not provided a TFN"_s); },
         None,
         0,
         {},
         Yes,
         0},
        {"TfnOtherSentence",
         [](CCards& p) { p.SetTfn(u"No TFN given by payee"_s); },
         W,
         4,
         {P::Tfn},
         Err,
         4},
        // Title
        {"TitleWithFullStop", [](CCards& p) { p.SetTitle(u"Dr."_s); }, E, 5, {P::Title}, Err, 5},
        {"TitleOther", [](CCards& p) { p.SetTitle(u"Dr"_s); }, None, 0, {}, Yes, 0},
        // Surname
        {"SurnameEmpty", [](CCards& p) { p.SetSurname({}); }, E, 6, {P::Surname}, Err, 6},
        {"SurnameWithComma",
         [](CCards& p) { p.SetSurname(u"Citizen, J"_s); },
         E,
         7,
         {P::Surname},
         Err,
         7},
        {"SurnameAccented", [](CCards& p) { p.SetSurname(u"Zoë"_s); }, E, 7, {P::Surname}, Err, 7},
        {"SurnameOneLetter", [](CCards& p) { p.SetSurname(u"X"_s); }, W, 8, {P::Surname}, Warn, 8},
        {"SurnameAmpersand",
         [](CCards& p) { p.SetSurname(u"Smith & Jones"_s); },
         W,
         9,
         {P::Surname},
         Err,
         9},
        {"SurnameApostropheHyphen",
         [](CCards& p) { p.SetSurname(u"O'Brien-Smith"_s); },
         None,
         0,
         {},
         Yes,
         0},
        // First and second given names
        {"FirstNameEmpty",
         [](CCards& p) {
             // The second name is cleared too, because clearing only the first name gives the
             // SecondNameWithoutFirst case: a rule 14 error on SecondName that withdraws this
             // warning.
             p.SetFirstName({});
             p.SetSecondName({});
         },
         W,
         10,
         {P::FirstName},
         Warn,
         10},
        {"FirstNameOneLetter",
         [](CCards& p) { p.SetFirstName(u"J"_s); },
         W,
         11,
         {P::FirstName},
         Warn,
         11},
        {"FirstNameAmpersand",
         [](CCards& p) { p.SetFirstName(u"Jo & Al"_s); },
         W,
         12,
         {P::FirstName},
         Err,
         12},
        {"FirstNameHash",
         [](CCards& p) { p.SetFirstName(u"John#"_s); },
         E,
         13,
         {P::FirstName},
         Err,
         13},
        {"SecondNameWithoutFirst",
         [](CCards& p) { p.SetFirstName({}); },
         E,
         14,
         {P::SecondName},
         Warn,
         10},
        {"SecondNameBadCharacter",
         [](CCards& p) { p.SetSecondName(u"Paul!"_s); },
         E,
         15,
         {P::SecondName},
         Err,
         15},
        // Previous names
        {"PrevSurnameComma",
         [](CCards& p) {
             // The valid previous names come first, so only the surname is at fault.
             previousName(p);
             p.SetPrevSurname(u"Jones, A"_s);
         },
         E,
         16,
         {P::PrevSurname},
         Err,
         16},
        {"PrevSurnameOneLetter",
         [](CCards& p) {
             previousName(p);
             p.SetPrevSurname(u"J"_s);
         },
         W,
         17,
         {P::PrevSurname},
         Warn,
         17},
        {"PrevFirstNameOneLetter",
         [](CCards& p) {
             previousName(p);
             p.SetPrevFirstName(u"A"_s);
         },
         W,
         18,
         {P::PrevFirstName},
         Warn,
         18},
        {"PrevFirstNameAmpersand",
         [](CCards& p) {
             previousName(p);
             p.SetPrevFirstName(u"Ann & Bo"_s);
         },
         W,
         19,
         {P::PrevFirstName},
         Yes,
         0},
        {"PrevFirstNameHash",
         [](CCards& p) {
             previousName(p);
             p.SetPrevFirstName(u"Ann#"_s);
         },
         E,
         20,
         {P::PrevFirstName},
         Err,
         20},
        {"PrevFirstNameMissingWithSurname",
         [](CCards& p) {
             previousName(p);
             p.SetPrevFirstName({});
         },
         W,
         21,
         {P::PrevFirstName},
         Yes,
         0},
        {"PrevFirstNameMissingWithSecond",
         [](CCards& p) {
             // No previous surname or first name here, only a second one. Unlike
             // PrevFirstNameMissingWithSurname, which passes Check All, this stays a rule 21
             // warning in Check All.
             p.SetPrevSecondName(u"Lee"_s);
             p.SetNameChanged(u"1"_s);
         },
         W,
         21,
         {P::PrevFirstName},
         Warn,
         21},
        {"PrevSecondNameBang",
         [](CCards& p) {
             previousName(p);
             p.SetPrevSecondName(u"Lee!"_s);
         },
         E,
         22,
         {P::PrevSecondName},
         Err,
         22},
        {"NameChangedUnanswered",
         [](CCards& p) { p.SetNameChanged({}); },
         E,
         23,
         {P::NameChanged},
         Yes,
         0},
        {"NameChangedNoWithPreviousNames",
         [](CCards& p) {
             // Previous names are present but the change is answered "0", so the answer and all
             // the filled previous-name fields are marked.
             previousName(p);
             p.SetNameChanged(u"0"_s);
         },
         E,
         24,
         {P::NameChanged, P::PrevSurname, P::PrevFirstName},
         Err,
         24},
        // Date of birth
        {"DobDayZero", [](CCards& p) { p.SetDobDay(u"00"_s); }, E, 25, {P::DateOfBirth}, Err, 25},
        {"DobMonthEmpty", [](CCards& p) { p.SetDobMonth({}); }, E, 25, {P::DateOfBirth}, Err, 25},
        {"DobDayNotANumber",
         [](CCards& p) { p.SetDobDay(u"1a"_s); },
         E,
         25,
         {P::DateOfBirth},
         Err,
         25},
        {"DobYearEmpty", [](CCards& p) { p.SetDobYear({}); }, E, 26, {P::DateOfBirth}, Err, 26},
        {"DobYearNotANumber",
         [](CCards& p) { p.SetDobYear(u"19x0"_s); },
         E,
         26,
         {P::DateOfBirth},
         Err,
         26},
        {"DobYear1900",
         [](CCards& p) { p.SetDobYear(u"1900"_s); },
         W,
         27,
         {P::DateOfBirth},
         Warn,
         27},
        {"DobYear1901", [](CCards& p) { p.SetDobYear(u"1901"_s); }, None, 0, {}, Yes, 0},
        {"DobYear2008", [](CCards& p) { p.SetDobYear(u"2008"_s); }, None, 0, {}, Yes, 0},
        {"DobYear2009",
         [](CCards& p) { p.SetDobYear(u"2009"_s); },
         W,
         27,
         {P::DateOfBirth},
         Warn,
         27},
        {"DobYearZeroFitting",
         [](CCards& p) {
             // Year 0 paired with June and the sample day 15 is expected to give only the rule 27
             // year warning, not the rule 28 impossible-date error.
             p.SetDobYear(u"0"_s);
             p.SetDobMonth(u"06"_s);
         },
         W,
         27,
         {P::DateOfBirth},
         Warn,
         27},
        {"Dob29February2001",
         [](CCards& p) {
             // 2001 is not a leap year, so 29 February fails at rule 28; the next row's 2000 is
             // one, so the same day passes.
             p.SetDobDay(u"29"_s);
             p.SetDobMonth(u"02"_s);
             p.SetDobYear(u"2001"_s);
         },
         E,
         28,
         {P::DateOfBirth},
         Err,
         28},
        {"Dob29February2000",
         [](CCards& p) {
             p.SetDobDay(u"29"_s);
             p.SetDobMonth(u"02"_s);
             p.SetDobYear(u"2000"_s);
         },
         None,
         0,
         {},
         Yes,
         0},
        {"Dob31April",
         [](CCards& p) {
             // The sample year 1980 stays; April has 30 days, so day 31 fails at rule 28.
             p.SetDobDay(u"31"_s);
             p.SetDobMonth(u"04"_s);
         },
         E,
         28,
         {P::DateOfBirth},
         Err,
         28},
        // Address
        {"Address1Empty", [](CCards& p) { p.SetAddress1({}); }, E, 29, {P::Address1}, Err, 29},
        {"Address1FullStop",
         [](CCards& p) { p.SetAddress1(u"12 High St."_s); },
         E,
         29,
         {P::Address1},
         Err,
         29},
        {"Address1HashAndAt",
         [](CCards& p) { p.SetAddress1(u"#4 @ <Tower>"_s); },
         None,
         0,
         {},
         Yes,
         0},
        {"Address2Comma",
         [](CCards& p) { p.SetAddress2(u"Unit 4, Block B"_s); },
         E,
         30,
         {P::Address2},
         Err,
         30},
        {"Address2WithoutLine1",
         [](CCards& p) {
             p.SetAddress1({});
             p.SetAddress2(u"Unit 4"_s);
         },
         E,
         30,
         {P::Address1},
         Err,
         29},
        {"SuburbEmpty", [](CCards& p) { p.SetSuburb({}); }, E, 31, {P::Suburb}, Err, 31},
        {"SuburbFullStop",
         [](CCards& p) { p.SetSuburb(u"St. Kilda"_s); },
         E,
         31,
         {P::Suburb},
         Err,
         31},
        // Postcode, state, country
        {"PostcodeThreeDigits",
         [](CCards& p) { p.SetPostcode(u"300"_s); },
         E,
         32,
         {P::Postcode},
         Err,
         32},
        {"PostcodeLetter",
         [](CCards& p) { p.SetPostcode(u"30a0"_s); },
         E,
         32,
         {P::Postcode},
         Err,
         32},
        {"PostcodeSigned",
         [](CCards& p) {
             // NT accepts 0800 (see Postcode0800WithNt), so the rule 32 failure comes from the
             // sign, not from the state pairing.
             p.SetPostcode(u"+800"_s);
             p.SetState(u"NT"_s);
         },
         E,
         32,
         {P::Postcode},
         Err,
         32},
        {"PostcodeWithSpace", [](CCards& p) { p.SetPostcode(u"30 00"_s); }, None, 0, {}, Yes, 0},
        {"Postcode0800WithVic", [](CCards& p) { p.SetPostcode(u"0800"_s); }, None, 0, {}, Err, 33},
        {"Postcode0800WithNt",
         [](CCards& p) {
             // The pairing rule 33 is checked only by Check All, so 0800 with the sample's VIC
             // passes the dialog; with NT it passes both sides.
             p.SetPostcode(u"0800"_s);
             p.SetState(u"NT"_s);
         },
         None,
         0,
         {},
         Yes,
         0},
        {"StateUnknown", [](CCards& p) { p.SetState(u"VICT"_s); }, E, 34, {P::State}, Err, 34},
        {"StateEmpty", [](CCards& p) { p.SetState({}); }, E, 34, {P::State}, Err, 34},
        {"StateLowerCase", [](CCards& p) { p.SetState(u"vic"_s); }, None, 0, {}, Yes, 0},
        {"Postcode9999WithNsw",
         [](CCards& p) {
             // A postcode and state that do not pair mark both fields under rule 35.
             p.SetPostcode(u"9999"_s);
             p.SetState(u"NSW"_s);
         },
         E,
         35,
         {P::Postcode, P::State},
         Err,
         35},
        {"OverseasWithAustralianPostcode",
         [](CCards& p) {
             // OTH with an Australian postcode is also rule 35 and marks the same two fields.
             overseas(p);
             p.SetPostcode(u"3000"_s);
         },
         E,
         35,
         {P::Postcode, P::State},
         Err,
         35},
        {"OverseasCountry", overseas, None, 0, {}, Yes, 0},
        {"OverseasCountryEmpty",
         [](CCards& p) {
             // With state OTH, an empty country marks all three address fields under rule 36.
             overseas(p);
             p.SetCountry({});
         },
         E,
         36,
         {P::Postcode, P::State, P::Country},
         Err,
         36},
        {"OverseasAustralia",
         [](CCards& p) {
             // The dialog catches "Australia" as a country for an overseas state. "AUST" and "au"
             // in the next rows pass the dialog but are caught by Check All at the same rule 36.
             overseas(p);
             p.SetCountry(u"Australia"_s);
         },
         E,
         36,
         {P::Postcode, P::State, P::Country},
         Err,
         36},
        {"OverseasAust",
         [](CCards& p) {
             // Same setup as OverseasAustralia, but only Check All finds this spelling.
             overseas(p);
             p.SetCountry(u"AUST"_s);
         },
         None,
         0,
         {},
         Err,
         36},
        {"OverseasAu",
         [](CCards& p) {
             overseas(p);
             p.SetCountry(u"au"_s);
         },
         None,
         0,
         {},
         Err,
         36},
        {"AustralianStateForeignCountry",
         [](CCards& p) { p.SetCountry(u"NEW ZEALAND"_s); },
         E,
         37,
         {P::Country},
         Err,
         37},
        {"AustralianStateAustralia",
         [](CCards& p) { p.SetCountry(u"australia"_s); },
         None,
         0,
         {},
         Yes,
         0},
        {"OverseasCountryFullStop",
         [](CCards& p) {
             // A foreign country given with full stops fails at rule 38 and marks only Country.
             overseas(p);
             p.SetCountry(u"N.Z."_s);
         },
         E,
         38,
         {P::Country},
         Err,
         38},
        // E-mail
        {"EmailNoFullStop",
         [](CCards& p) { p.SetEmail(u"john@example"_s); },
         E,
         39,
         {P::Email},
         Err,
         39},
        {"EmailShortest", [](CCards& p) { p.SetEmail(u"a@b.c"_s); }, None, 0, {}, Yes, 0},
        {"EmailEmpty", [](CCards& p) { p.SetEmail({}); }, None, 0, {}, Yes, 0},
        {"Email77Characters",
         [](CCards& p) { p.SetEmail(QString(69, u'a') + u"@b.com.au"_s); },
         E,
         39,
         {P::Email},
         Err,
         39},
        // Basis, signature, date signed, payroll number
        {"BasisEmpty",
         [](CCards& p) { p.SetBasisOfPayment({}); },
         E,
         40,
         {P::BasisOfPayment},
         Err,
         40},
        {"BasisUnknown",
         [](CCards& p) { p.SetBasisOfPayment(u"Contract"_s); },
         E,
         40,
         {P::BasisOfPayment},
         Err,
         40},
        {"SignatureNotYesOrNo",
         [](CCards& p) { p.SetSignaturePresent(u"Y"_s); },
         None,
         0,
         {},
         Err,
         41},
        {"SignatureAbsent", [](CCards& p) { p.SetSignaturePresent(u"0"_s); }, None, 0, {}, Yes, 0},
        {"DateSignedEmpty",
         [](CCards& p) {
             // A signed date left fully empty passes both sides.
             p.SetSignedDay({});
             p.SetSignedMonth({});
             p.SetSignedYear({});
         },
         None,
         0,
         {},
         Yes,
         0},
        {"DateSignedZeros",
         [](CCards& p) {
             // All-zero date parts pass as well; BuildPayeeRecord stores an empty signed date in
             // this form.
             p.SetSignedDay(u"00"_s);
             p.SetSignedMonth(u"00"_s);
             p.SetSignedYear(u"0000"_s);
         },
         None,
         0,
         {},
         Yes,
         0},
        {"DateSignedIn2000",
         [](CCards& p) { p.SetSignedYear(u"2000"_s); },
         E,
         42,
         {P::DateSigned},
         Err,
         42},
        {"DateSigned2033",
         [](CCards& p) { p.SetSignedYear(u"2033"_s); },
         E,
         42,
         {P::DateSigned},
         Err,
         42},
        {"DateSignedTwoDigitYear",
         [](CCards& p) { p.SetSignedYear(u"24"_s); },
         E,
         42,
         {P::DateSigned},
         Err,
         42},
        {"DateSignedNoDay", [](CCards& p) { p.SetSignedDay({}); }, E, 42, {P::DateSigned}, Err, 42},
        {"DateSigned31February",
         [](CCards& p) {
             // The sample year 2024 is kept, so only the day and month make the date impossible.
             p.SetSignedDay(u"31"_s);
             p.SetSignedMonth(u"02"_s);
         },
         E,
         42,
         {P::DateSigned},
         Err,
         42},
        {"DateSignedToday", [](CCards& p) { p.SetSignedDay(u"15"_s); }, None, 0, {}, Yes, 0},
        {"DateSignedTomorrow",
         [](CCards& p) { p.SetSignedDay(u"16"_s); },
         E,
         42,
         {P::DateSigned},
         Err,
         42},
        {"PayrollFullStop",
         [](CCards& p) { p.SetPayrollNumber(u"E.100"_s); },
         E,
         43,
         {P::PayrollNumber},
         Err,
         43},
        // Residency and the two answers
        {"ResidencyEmpty", [](CCards& p) { p.SetResidency({}); }, E, 44, {P::Residency}, Err, 44},
        {"ThresholdUnanswered",
         [](CCards& p) { p.SetTaxFreeThreshold({}); },
         E,
         45,
         {P::TaxFreeThreshold},
         Err,
         45},
        {"HelpUnanswered", [](CCards& p) { p.SetHelpDebt({}); }, E, 46, {P::HelpDebt}, Err, 46},
        {"ForeignResidentClaimsThreshold",
         [](CCards& p) { p.SetResidency(u"A foreign resident for tax purposes"_s); },
         W,
         47,
         {P::TaxFreeThreshold},
         Warn,
         47},
        {"ForeignResidentNoThreshold",
         [](CCards& p) {
             // A foreign resident who does not claim the threshold passes. With the sample's "1"
             // the ForeignResidentClaimsThreshold row gives a rule 47 warning instead.
             p.SetResidency(u"A foreign resident for tax purposes"_s);
             p.SetTaxFreeThreshold(u"0"_s);
         },
         None,
         0,
         {},
         Yes,
         0},
        {"WorkingHolidayMakerClaimsThreshold",
         [](CCards& p) { p.SetResidency(u"A working holiday maker"_s); },
         E,
         48,
         {P::TaxFreeThreshold},
         Err,
         48},
        // Spaces and case the rules do not mind
        {"UntidySpacing",
         [](CCards& p) {
             // Extra and leading spaces do not count against a name or address line; saving
             // collapses them (see the surname stored as "Van Dyke").
             p.SetSurname(u"  Van   Dyke "_s);
             p.SetAddress1(u" 12  High St "_s);
         },
         None,
         0,
         {},
         Yes,
         0},
    };
    // Returned by reference to the static, so the table is never copied here.
    return cases;
}

// Has no state of its own; each test reads its row through GetParam.
class RuleBook : public ::testing::TestWithParam<RuleCase> {};

// Merges error and warning fields into one sorted list without repeats. IgnoreWarnings is dropped
// because it marks the checkbox, not a payee field. For example, a surname of "#" carries both
// markers but appears once.
std::vector<PayeeField> markedFields(const FieldMarkers& markers)
{
    std::vector<PayeeField> fields = markers.errorFields();
    for (PayeeField field : markers.warningFields()) {
        if (field != P::IgnoreWarnings &&
            std::find(fields.begin(), fields.end(), field) == fields.end())
            fields.push_back(field);
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

// Runs Check All over a report holding only this payee, with the fixed sample clock. EXPECT is
// used instead of ASSERT because gtest's fatal assertions cannot be used in a function that
// returns a value. A default outcome is returned when the result is empty, so front() is never
// called on an empty vector.
PayeeCheckOutcome checkStored(const CCards& payee)
{
    Report report;
    report.PutPayee(payee);
    const CheckAllResult result = CheckAllPayees(report, SampleNow());
    EXPECT_EQ(result.outcomes.size(), 1u);
    return result.outcomes.empty() ? PayeeCheckOutcome{} : result.outcomes.front();
}

TEST_P(RuleBook, OnScreen)
{
    const RuleCase& c = GetParam();
    CCards payee = SamplePayee();
    c.change(payee);
    // The record is turned into a dialog entry first, as when a stored payee is opened, and then
    // checked against the fixed clock.
    const ScreenCheck check = CheckPayeeOnScreen(PayeeEntryFromRecord(payee), SampleNow());

    std::vector<PayeeField> expectedMarks = c.marks;
    std::sort(expectedMarks.begin(), expectedMarks.end());
    EXPECT_EQ(markedFields(check.markers), expectedMarks);
    if (c.onScreen == None) {
        // The streamed reason is evaluated only when the expectation fails, so front() is reached
        // only when at least one finding exists.
        EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason.toStdString();
        EXPECT_FALSE(check.blocked);
        return;
    }
    // One change may produce several findings, so the expected rule is searched for rather than
    // taken from a position.
    const auto found = std::find_if(check.findings.begin(), check.findings.end(),
                                    [&c](const PayeeFinding& f) { return f.rule == c.screenRule; });
    // ASSERT stops the test here, so the iterator is never dereferenced at end().
    ASSERT_NE(found, check.findings.end()) << "rule " << c.screenRule << " not reported";
    EXPECT_EQ(found->kind, c.onScreen);
    EXPECT_FALSE(found->reason.isEmpty());
    for (const PayeeFinding& finding : check.findings)
        EXPECT_EQ(finding.kind, c.onScreen) << "rule " << finding.rule;
    // With warnings not ignored, any finding blocks Save. Warning rows must count exactly one
    // warning group, while error rows only need at least one error.
    EXPECT_TRUE(check.blocked);
    EXPECT_EQ(check.errorCount > 0, c.onScreen == E);
    EXPECT_EQ(check.warningCount, c.onScreen == W ? 1 : 0);
    EXPECT_EQ(check.showIgnoreWarnings, c.onScreen == W);
}

// With warnings ignored, only errors block, and the checkbox's prompt and marker both disappear.
TEST_P(RuleBook, OnScreenWithWarningsIgnored)
{
    const RuleCase& c = GetParam();
    CCards payee = SamplePayee();
    c.change(payee);
    PayeeEntry entry = PayeeEntryFromRecord(payee);
    entry.ignoreWarnings = true;
    const ScreenCheck check = CheckPayeeOnScreen(entry, SampleNow());
    EXPECT_EQ(check.blocked, c.onScreen == E);
    EXPECT_FALSE(check.showIgnoreWarnings);
    EXPECT_FALSE(check.markers.hasWarning(P::IgnoreWarnings));
}

TEST_P(RuleBook, InCheckAll)
{
    const RuleCase& c = GetParam();
    CCards payee = SamplePayee();
    c.change(payee);
    // The sample's warnings-ignored value is "No", so ErrorUnlessIgnored rows fail here at their
    // rule.
    const PayeeCheckOutcome outcome = checkStored(payee);
    EXPECT_EQ(outcome.passed, c.checkAll == Yes) << outcome.reason.toStdString();
    // A passing outcome carries rule 0 and an empty reason; a failing one carries the row's
    // checkAllRule.
    EXPECT_EQ(outcome.rule, c.checkAll == Yes ? 0 : c.checkAllRule);
    EXPECT_EQ(outcome.reason.isEmpty(), c.checkAll == Yes);
}

TEST_P(RuleBook, InCheckAllWithWarningsIgnored)
{
    const RuleCase& c = GetParam();
    CCards payee = SamplePayee();
    c.change(payee);
    // Marks the stored payee as saved ignoring warnings, so only rows with the Error verdict
    // should still fail Check All.
    payee.SetWarningsIgnored(u"Yes"_s);
    const PayeeCheckOutcome outcome = checkStored(payee);
    EXPECT_EQ(outcome.passed, c.checkAll != Err) << outcome.reason.toStdString();
}

// Each test is named after its row, so row names must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Table, RuleBook, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RuleCase>& test) {
                             return std::string(test.param.name);
                         });

// Rule numbers must run 1, 2, 3 and so on in table order. Rule 33 is checked only by Check All,
// which matches the Postcode0800WithVic row.
TEST(RuleBookTable, NumberedInCheckAllOrder)
{
    int expected = 1;
    for (const PayeeRules::Rule& rule : PayeeRules::Table())
        EXPECT_EQ(rule.number, expected++);
    EXPECT_EQ(PayeeRules::RuleNumber(33).checkAll, PayeeRules::Severity::Error);
    EXPECT_EQ(PayeeRules::RuleNumber(33).onScreen, PayeeRules::Severity::NotChecked);
}

// Every row assumes the untouched sample raises nothing on either side; if this fails, the row
// results mean nothing.
TEST(RuleBookTable, SamplePayeePassesBothSides)
{
    const ScreenCheck check = CheckPayeeOnScreen(PayeeEntryFromRecord(SamplePayee()), SampleNow());
    EXPECT_TRUE(check.findings.empty());
    EXPECT_TRUE(check.markers.empty());
    EXPECT_FALSE(check.blocked);
    EXPECT_TRUE(checkStored(SamplePayee()).passed);
}

} // namespace
