#pragma once

#include "core/model/ccards.h"
#include "core/model/payeeanswers.h"
#include "pdf/declarationanswers.h"
#include "pdf/declarationfields.h"

#include <QString>

// Where each field of the payee record goes on the declaration, in the order the pre-filled
// form is written. Both the pre-filled form and the import of a completed one walk this list.
namespace DeclarationBoxes {

struct Box {
    CCards::Field record;
    DeclarationFields::Field field;
    // A box marked "x" for this answer of the record; nullptr for a box that holds the text. A
    // text box of a field that also has marked boxes (the title beside "Other") holds the text
    // only when no box of the field is marked for it.
    const QString* answer = nullptr;
};

using F = CCards::Field;
using D = DeclarationFields::Field;

inline constexpr Box Boxes[] = {
    {F::Tfn, D::Tfn},
    {F::Title, D::Mr, &DeclarationAnswers::Mr},
    {F::Title, D::Mrs, &DeclarationAnswers::Mrs},
    {F::Title, D::Miss, &DeclarationAnswers::Miss},
    {F::Title, D::Ms, &DeclarationAnswers::Ms},
    {F::Title, D::OtherTitle},
    {F::Surname, D::Surname},
    {F::FirstName, D::FirstName},
    {F::SecondName, D::GivenNames},
    {F::PrevSurname, D::PrevSurname},
    {F::PrevFirstName, D::PrevFirstName},
    {F::PrevSecondName, D::PrevGivenNames},
    {F::DobDay, D::DobDay},
    {F::DobMonth, D::DobMonth},
    {F::DobYear, D::DobYear},
    {F::Address1, D::Address1},
    {F::Address2, D::Address2},
    {F::Suburb, D::Suburb},
    {F::State, D::State},
    {F::Postcode, D::Postcode},
    // The declaration has no country box; writing one is harmless and keeps the field list the
    // same for any template that has it.
    {F::Country, D::Country},
    {F::Email, D::Email},
    {F::BasisOfPayment, D::FullTime, &PayeeAnswers::FullTime},
    {F::BasisOfPayment, D::PartTime, &PayeeAnswers::PartTime},
    {F::BasisOfPayment, D::Casual, &PayeeAnswers::Casual},
    {F::BasisOfPayment, D::LabourHire, &PayeeAnswers::LabourHire},
    {F::BasisOfPayment, D::Super, &PayeeAnswers::Superannuation},
    {F::Residency, D::Resident, &PayeeAnswers::AustralianResident},
    {F::Residency, D::ForeignResident, &PayeeAnswers::ForeignResident},
    {F::Residency, D::WorkingHolidayMaker, &PayeeAnswers::WorkingHolidayMaker},
    {F::TaxFreeThreshold, D::ThresholdYes, &PayeeAnswers::Yes},
    {F::TaxFreeThreshold, D::ThresholdNo, &PayeeAnswers::No},
    {F::HelpDebt, D::HelpYes, &PayeeAnswers::Yes},
    {F::HelpDebt, D::HelpNo, &PayeeAnswers::No},
    {F::SignedDay, D::SignedDay},
    {F::SignedMonth, D::SignedMonth},
    {F::SignedYear, D::SignedYear},
};

// Whether a box of the field is marked for the record's answer.
inline bool answerMarked(const CCards& payee, CCards::Field record)
{
    for (const Box& box : Boxes) {
        if (box.record == record && box.answer && payee.text(record) == *box.answer)
            return true;
    }
    return false;
}

} // namespace DeclarationBoxes
