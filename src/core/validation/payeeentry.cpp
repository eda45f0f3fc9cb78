/*
 * Converts between the dialog's PayeeEntry and a CCards payee record in both directions. Two
 * tables of member pointers pair each plain text and each yes/no answer with its record field, so
 * PayeeEntryFromRecord and EntryAsRecord walk the same rows and mirror each other. The title, the
 * signature and Ignore Warnings are handled by hand. CleanedEntry passes EntryAsRecord through
 * PayeeRules::CleanPayee, and BuildPayeeRecord builds on that to produce the record a save stores.
 */
#include "core/validation/payeeentry.h"

#include "core/model/payeeanswers.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/payeedates.h"
#include "core/validation/payeerules.h"
#include "core/validation/tfncodes.h"

using namespace Qt::StringLiterals;

namespace {

using F = CCards::Field;

// The record fields the dialog holds as typed texts, and the entry member of each.
struct EntryText {
    F field;
    QString PayeeEntry::*member;
};
// A text member added to PayeeEntry needs a row here, or neither conversion copies it.
constexpr EntryText EntryTexts[] = {
    {F::Tfn, &PayeeEntry::tfn},
    {F::Surname, &PayeeEntry::surname},
    {F::FirstName, &PayeeEntry::firstName},
    {F::SecondName, &PayeeEntry::secondName},
    {F::PrevSurname, &PayeeEntry::prevSurname},
    {F::PrevFirstName, &PayeeEntry::prevFirstName},
    {F::PrevSecondName, &PayeeEntry::prevSecondName},
    {F::DobDay, &PayeeEntry::dobDay},
    {F::DobMonth, &PayeeEntry::dobMonth},
    {F::DobYear, &PayeeEntry::dobYear},
    {F::Address1, &PayeeEntry::address1},
    {F::Address2, &PayeeEntry::address2},
    {F::Suburb, &PayeeEntry::suburb},
    {F::State, &PayeeEntry::state},
    {F::Postcode, &PayeeEntry::postcode},
    {F::Country, &PayeeEntry::country},
    {F::Email, &PayeeEntry::email},
    {F::Residency, &PayeeEntry::residency},
    {F::BasisOfPayment, &PayeeEntry::basisOfPayment},
    {F::SignedDay, &PayeeEntry::signedDay},
    {F::SignedMonth, &PayeeEntry::signedMonth},
    {F::SignedYear, &PayeeEntry::signedYear},
    {F::PayrollNumber, &PayeeEntry::payrollNumber},
};

// The yes/no questions: "1"/"0" in the record, a pair of Yes/No buttons in the dialog.
struct EntryAnswer {
    F field;
    YesNo PayeeEntry::*member;
};
constexpr EntryAnswer EntryAnswers[] = {
    {F::TaxFreeThreshold, &PayeeEntry::taxFreeThreshold},
    {F::HelpDebt, &PayeeEntry::helpDebt},
    {F::NameChanged, &PayeeEntry::nameChanged},
};
// The title, the signature check box and "Ignore Warnings" have shapes of their own (below).
// The remaining record fields are not on the dialog: the legacy answers, Checked and
// WarningCount.

const QString WarningsIgnoredYes = u"Yes"_s;

// A reopened payee's stored text is compared against WarningsIgnoredYes, so the saved "Yes" and
// this constant must agree.
QString warningsIgnoredText(bool ignored)
{
    return ignored ? WarningsIgnoredYes : u"No"_s;
}

QString answerText(YesNo answer)
{
    switch (answer) {
    case YesNo::Yes:
        return PayeeAnswers::Yes;
    case YesNo::No:
        return PayeeAnswers::No;
    case YesNo::None:
        break;
    }
    // YesNo::None stores an empty text, which answerFrom reads back as None.
    return {};
}

YesNo answerFrom(QStringView stored)
{
    // Any other stored value, empty included, gives None, so neither button is ticked.
    if (stored == PayeeAnswers::Yes)
        return YesNo::Yes;
    if (stored == PayeeAnswers::No)
        return YesNo::No;
    return YesNo::None;
}

} // namespace

const QStringList& TitleCaptions()
{
    static const QStringList captions = {u"Mr"_s, u"Mrs"_s, u"Miss"_s, u"Ms"_s};
    return captions;
}

QString EntryTitle(const PayeeEntry& entry)
{
    switch (entry.titleChoice) {
    case TitleChoice::Mr:
        // The indexes follow TitleCaptions' order; reordering one without the other changes which
        // title is stored.
        return TitleCaptions()[0];
    case TitleChoice::Mrs:
        return TitleCaptions()[1];
    case TitleChoice::Miss:
        return TitleCaptions()[2];
    case TitleChoice::Ms:
        return TitleCaptions()[3];
    case TitleChoice::Other:
    case TitleChoice::None:
        break;
    }
    return entry.otherTitle;
}

PayeeEntry PayeeEntryFromRecord(const CCards& payee)
{
    PayeeEntry entry;
    for (const auto& [field, member] : EntryTexts)
        entry.*member = payee.text(field).toString();
    for (const auto& [field, member] : EntryAnswers)
        entry.*member = answerFrom(payee.text(field));
    const qsizetype caption = TitleCaptions().indexOf(payee.GetTitle());
    if (caption >= 0) {
        // The caption's index is an offset from Mr, which holds while the enum lists Mr, Mrs,
        // Miss, Ms in caption order: "Miss" is index 2, giving Mr + 2 = Miss.
        entry.titleChoice = TitleChoice(int(TitleChoice::Mr) + int(caption));
    } else {
        entry.titleChoice = TitleChoice::Other;
        // Any unmatched title, an empty one included, is kept word for word in the Other text box.
        entry.otherTitle = payee.GetTitle();
    }
    // Only the exact stored Yes text ticks the box; anything else reads as unsigned.
    entry.signaturePresent = payee.GetSignaturePresent() == PayeeAnswers::Yes;
    entry.ignoreWarnings = payee.GetWarningsIgnored() == WarningsIgnoredYes;
    return entry;
}

CCards EntryAsRecord(const PayeeEntry& entry, int payeeId)
{
    CCards record(payeeId);
    for (const auto& [field, member] : EntryTexts)
        record.setText(field, entry.*member);
    for (const auto& [field, member] : EntryAnswers)
        record.setText(field, answerText(entry.*member));
    record.SetTitle(EntryTitle(entry));
    record.SetSignaturePresent(entry.signaturePresent ? PayeeAnswers::Yes : PayeeAnswers::No);
    record.SetWarningsIgnored(warningsIgnoredText(entry.ignoreWarnings));
    return record;
}

CCards CleanedEntry(const PayeeEntry& entry, int payeeId)
{
    return PayeeRules::CleanPayee(EntryAsRecord(entry, payeeId));
}

CCards BuildPayeeRecord(const PayeeEntry& entry, int payeeId, int warningCount)
{
    // Cleaning comes first, so the TFN code and the space-free texts are derived from trimmed,
    // collapsed values.
    CCards record = CleanedEntry(entry, payeeId);
    record.SetTfn(TfnCodes::Normalise(record.GetTfn()));
    // Stored as the rules read them, so the lodgement file carries what was checked.
    record.SetPostcode(RemoveSpaces(record.GetPostcode()));
    record.SetEmail(RemoveSpaces(record.GetEmail()));
    const PayeeDates::DateParts dob =
        PayeeDates::Normalise(record.GetDobDay(), record.GetDobMonth(), record.GetDobYear());
    // Normalise turns an empty day into "00" and an empty year into "0000"; a day "5" stays "5",
    // because only the empty case gets the default.
    record.SetDobDay(dob.day);
    record.SetDobMonth(dob.month);
    record.SetDobYear(dob.year);
    const PayeeDates::DateParts signedOn = PayeeDates::Normalise(
        record.GetSignedDay(), record.GetSignedMonth(), record.GetSignedYear());
    record.SetSignedDay(signedOn.day);
    record.SetSignedMonth(signedOn.month);
    record.SetSignedYear(signedOn.year);
    // The legacy answers are not on the dialog: EntryAsRecord left them empty.
    record.SetChecked(u"Yes"_s);
    // WarningCount comes from the caller; this function runs no rule.
    record.SetWarningCount(IntToText(warningCount));
    return record;
}
