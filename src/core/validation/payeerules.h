#pragma once

#include "core/model/ccards.h"
#include "core/validation/fieldmarkers.h"
#include "core/validation/payeedates.h"
#include "core/validation/payeefield.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>

// The payee rule book: one table of rules, read by the Payee Details dialog (every rule, every
// marker) and by Check All (rules in order, the first failure decides).
namespace PayeeRules {

enum class Side { OnScreen, CheckAll };

// What a failing rule means on one side. In Check All a Warning is an error unless the payee
// was saved with its warnings ignored; an Error always is.
enum class Severity { NotChecked, Warning, Error };

// The dialog counts warnings per group, at most one each.
enum class WarningGroup {
    None,
    Tfn,
    Surname,
    FirstName,
    PrevSurname,
    PrevFirstName,
    DobYear,
    ForeignThreshold
};
inline constexpr int WarningGroupCount = 7;

class PreparedPayee;

// One rule of the book, whole: when it applies, how it fails, what it says and what it marks.
struct Rule {
    int number;       // 1 to RuleCount: Check All applies the rules in this order
    PayeeField field; // the field the rule is about (the dialog may mark others too)
    Severity onScreen;
    Severity checkAll;
    WarningGroup group; // the group an on-screen warning counts in
    // A lodgement file's DATA record shows what the rule looks at, so the verifier judges it.
    // Not so for the TFN rules (a lodged TFN is always nine characters, which the file's own
    // TFN check covers), the title and the name-changed answer (the file has neither), and a
    // rule Check All does not apply.
    bool inLodgementFile;
    // Whether the rule fails for the payee; the side tells the few rules that differ.
    bool (*fails)(const PreparedPayee& payee, Side side);
    // The failure in plain words, naming the field and its value.
    QString (*reason)(const PreparedPayee& payee);
    // The fields the dialog marks when the rule fails; none given: the rule's own field.
    void (*marks)(const PreparedPayee& payee, MarkerKind kind, FieldMarkers& markers) = nullptr;
    // The on-screen warnings the failure makes pointless: the dialog takes them back.
    std::array<WarningGroup, 2> withdraws = {};
};
inline constexpr int RuleCount = 48;

// Rule n is entry n - 1.
const std::array<Rule, RuleCount>& Table();

// The accepted texts of the two drop-down lists, in the dialog's order.
const QStringList& BasisOfPaymentValues();
const QStringList& ResidencyValues();

// What the rules read: every text trimmed and its runs of spaces collapsed, State and Country
// upper-cased.
CCards CleanPayee(const CCards& payee);

// A payee made ready for the rules, with the values several rules share worked out once. It
// reads the payee it was made from, which must outlive it; only the texts that need cleaning
// are copied, so a clean stored payee costs no copies at all.
class PreparedPayee {
public:
    // today is the local date the date signed is compared with.
    PreparedPayee(const CCards& payee, QDate today);
    PreparedPayee(CCards&& payee, QDate today) = delete; // it would outlive the payee

    // The text trimmed and collapsed (State and Country also upper-cased).
    QStringView text(CCards::Field field) const
    {
        const std::size_t i = std::size_t(field);
        return m_changed.test(i) ? QStringView(m_cleaned[i]) : m_source.text(field);
    }
    // The TFN as the rules read it (spaces removed from a value shorter than 15 characters).
    // Each is the payee's text itself unless taking the spaces out changed it, so that a clean
    // payee costs no copies; read afresh each time, since Check All stores the dates back
    // while the rules run.
    QStringView tfn() const { return withoutSpaces(F::Tfn, m_tfn); }
    QStringView postcode() const { return withoutSpaces(F::Postcode, m_postcode); }
    int postcodeValue() const { return m_postcodeValue; }
    QStringView email() const { return withoutSpaces(F::Email, m_email); }
    const PayeeDates::DateParts& dob() const { return m_dob; }
    const PayeeDates::DateParts& dateSigned() const { return m_signed; }
    PayeeDates::SignedFault signedFault() const { return m_signedFault; }
    bool warningsIgnored() const { return m_warningsIgnored; }
    bool hasPreviousName() const;

private:
    using F = CCards::Field;
    void clean(CCards::Field field);
    QStringView withoutSpaces(F field, const QString& changed) const
    {
        return changed.isNull() ? text(field) : QStringView(changed);
    }

    const CCards& m_source;
    std::array<QString, CCards::TextCount> m_cleaned;
    std::bitset<CCards::TextCount> m_changed;
    QString m_tfn;      // null when the text has no spaces to take out
    QString m_postcode; // the same
    QString m_email;    // the same
    int m_postcodeValue = 0;
    PayeeDates::DateParts m_dob;
    PayeeDates::DateParts m_signed;
    PayeeDates::SignedFault m_signedFault = PayeeDates::SignedFault::None;
    bool m_warningsIgnored = false;
};

// Whether the rule fails for this payee on this side (a rule the side does not check never
// fails there).
bool Fails(const Rule& rule, const PreparedPayee& payee, Side side);

// A failing rule in plain words, naming the field and its value, for example
// "Postcode 0800 is only valid in the Northern Territory".
QString Reason(const Rule& rule, const PreparedPayee& payee);

// Shows the on-screen markers of a failing rule: its own field, and for some rules the fields
// that go with it (both of PCode and State, the previous names and the name-changed answer),
// as an error or a warning as the dialog has it.
void MarkFields(const Rule& rule, const PreparedPayee& payee, FieldMarkers& markers);

} // namespace PayeeRules
