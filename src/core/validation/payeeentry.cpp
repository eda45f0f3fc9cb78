#include "core/validation/payeeentry.h"

#include "core/validation/fieldchecks.h"
#include "core/validation/payeedates.h"
#include "core/validation/payeerules.h"
#include "core/validation/tfncodes.h"

using namespace Qt::StringLiterals;

namespace {

using F = CCards::Field;

QString answerText(YesNo answer)
{
    switch (answer) {
    case YesNo::Yes:
        return u"1"_s;
    case YesNo::No:
        return u"0"_s;
    case YesNo::None:
        break;
    }
    return {};
}

YesNo answerFrom(const QString& stored)
{
    if (stored == u"1")
        return YesNo::Yes;
    if (stored == u"0")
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
    entry.tfn = payee.GetTfn();
    const qsizetype caption = TitleCaptions().indexOf(payee.GetTitle());
    if (caption >= 0) {
        entry.titleChoice = TitleChoice(int(TitleChoice::Mr) + int(caption));
    } else {
        entry.titleChoice = TitleChoice::Other;
        entry.otherTitle = payee.GetTitle();
    }
    entry.surname = payee.GetSurname();
    entry.firstName = payee.GetFirstName();
    entry.secondName = payee.GetSecondName();
    entry.prevSurname = payee.GetPrevSurname();
    entry.prevFirstName = payee.GetPrevFirstName();
    entry.prevSecondName = payee.GetPrevSecondName();
    entry.nameChanged = answerFrom(payee.GetNameChanged());
    entry.dobDay = payee.GetDobDay();
    entry.dobMonth = payee.GetDobMonth();
    entry.dobYear = payee.GetDobYear();
    entry.address1 = payee.GetAddress1();
    entry.address2 = payee.GetAddress2();
    entry.suburb = payee.GetSuburb();
    entry.postcode = payee.GetPostcode();
    entry.state = payee.GetState();
    entry.country = payee.GetCountry();
    entry.email = payee.GetEmail();
    entry.payrollNumber = payee.GetPayrollNumber();
    entry.basisOfPayment = payee.GetBasisOfPayment();
    entry.residency = payee.GetResidency();
    entry.taxFreeThreshold = answerFrom(payee.GetTaxFreeThreshold());
    entry.helpDebt = answerFrom(payee.GetHelpDebt());
    entry.signaturePresent = payee.GetSignaturePresent() == u"1";
    entry.signedDay = payee.GetSignedDay();
    entry.signedMonth = payee.GetSignedMonth();
    entry.signedYear = payee.GetSignedYear();
    entry.ignoreWarnings = payee.GetWarningsIgnored() == u"Yes";
    return entry;
}

CCards EntryAsRecord(const PayeeEntry& entry, int payeeId)
{
    CCards record(payeeId);
    record.SetTfn(entry.tfn);
    record.SetTitle(EntryTitle(entry));
    record.SetSurname(entry.surname);
    record.SetFirstName(entry.firstName);
    record.SetSecondName(entry.secondName);
    record.SetPrevSurname(entry.prevSurname);
    record.SetPrevFirstName(entry.prevFirstName);
    record.SetPrevSecondName(entry.prevSecondName);
    record.SetNameChanged(answerText(entry.nameChanged));
    record.SetDobDay(entry.dobDay);
    record.SetDobMonth(entry.dobMonth);
    record.SetDobYear(entry.dobYear);
    record.SetAddress1(entry.address1);
    record.SetAddress2(entry.address2);
    record.SetSuburb(entry.suburb);
    record.SetPostcode(entry.postcode);
    record.SetState(entry.state);
    record.SetCountry(entry.country);
    record.SetEmail(entry.email);
    record.SetPayrollNumber(entry.payrollNumber);
    record.SetBasisOfPayment(entry.basisOfPayment);
    record.SetResidency(entry.residency);
    record.SetTaxFreeThreshold(answerText(entry.taxFreeThreshold));
    record.SetHelpDebt(answerText(entry.helpDebt));
    record.SetSignaturePresent(entry.signaturePresent ? u"1"_s : u"0"_s);
    record.SetSignedDay(entry.signedDay);
    record.SetSignedMonth(entry.signedMonth);
    record.SetSignedYear(entry.signedYear);
    record.SetWarningsIgnored(entry.ignoreWarnings ? u"Yes"_s : u"No"_s);
    return record;
}

CCards BuildPayeeRecord(const PayeeEntry& entry, int payeeId, int warningCount)
{
    CCards record = PayeeRules::CleanPayee(EntryAsRecord(entry, payeeId));
    record.SetTfn(TfnCodes::Normalise(record.GetTfn()));
    // Stored as the rules read them, so the lodgement file carries what was checked.
    record.SetPostcode(RemoveSpaces(record.GetPostcode()));
    record.SetEmail(RemoveSpaces(record.GetEmail()));
    const PayeeDates::DateParts dob =
        PayeeDates::Normalise(record.GetDobDay(), record.GetDobMonth(), record.GetDobYear());
    record.SetDobDay(dob.day);
    record.SetDobMonth(dob.month);
    record.SetDobYear(dob.year);
    const PayeeDates::DateParts signedOn = PayeeDates::Normalise(
        record.GetSignedDay(), record.GetSignedMonth(), record.GetSignedYear());
    record.SetSignedDay(signedOn.day);
    record.SetSignedMonth(signedOn.month);
    record.SetSignedYear(signedOn.year);
    record.setText(F::Spare1, {});
    record.SetLegacyAnswer1({});
    record.SetLegacyAnswer2({});
    record.SetLegacyAnswer3({});
    record.SetFinancialSupplement({});
    record.SetChecked(u"Yes"_s);
    record.SetWarningCount(IntToText(warningCount));
    record.SetWarningsIgnored(entry.ignoreWarnings ? u"Yes"_s : u"No"_s);
    return record;
}
