/*
 * Builds the snapshot a pre-filled declaration shows from a stored payee record. Each field is
 * copied through its getter unchanged, except the two yes/no answers, which are turned from the
 * record's stored codes into the dialog's answer texts.
 */
#include "pdf/declarationsnapshot.h"

#include "pdf/declarationanswers.h"

namespace {

// RecordYes gives Yes and RecordNo gives No. Any other stored value, including empty, gives an
// empty string, so that question reads as unanswered rather than guessed.
QString yesNo(const QString& recordAnswer)
{
    if (recordAnswer == DeclarationAnswers::RecordYes)
        return DeclarationAnswers::Yes;
    if (recordAnswer == DeclarationAnswers::RecordNo)
        return DeclarationAnswers::No;
    return {};
}

} // namespace

DeclarationSnapshot DeclarationSnapshot::fromPayee(const CCards& payee)
{
    DeclarationSnapshot snapshot;
    snapshot.tfn = payee.GetTfn();
    snapshot.surname = payee.GetSurname();
    snapshot.firstName = payee.GetFirstName();
    snapshot.otherGivenNames = payee.GetSecondName();
    snapshot.prevSurname = payee.GetPrevSurname();
    snapshot.prevFirstName = payee.GetPrevFirstName();
    snapshot.prevOtherGivenNames = payee.GetPrevSecondName();
    snapshot.email = payee.GetEmail();
    snapshot.dobDay = payee.GetDobDay();
    snapshot.dobMonth = payee.GetDobMonth();
    snapshot.dobYear = payee.GetDobYear();
    snapshot.signedDay = payee.GetSignedDay();
    snapshot.signedMonth = payee.GetSignedMonth();
    snapshot.signedYear = payee.GetSignedYear();
    snapshot.address1 = payee.GetAddress1();
    snapshot.address2 = payee.GetAddress2();
    snapshot.suburb = payee.GetSuburb();
    snapshot.state = payee.GetState();
    snapshot.postcode = payee.GetPostcode();
    snapshot.country = payee.GetCountry();
    snapshot.basisOfPayment = payee.GetBasisOfPayment();
    snapshot.residency = payee.GetResidency();
    // Only these two fields need translating; the others already hold the texts the dialog shows.
    snapshot.taxFreeThreshold = yesNo(payee.GetTaxFreeThreshold());
    snapshot.helpDebt = yesNo(payee.GetHelpDebt());
    snapshot.title = payee.GetTitle();
    return snapshot;
}
