#pragma once

#include "core/model/ccards.h"

#include <QString>

// What the pre-filled declaration shows: the payee's entries as the payee details dialog holds
// them when the user asks for the PDF. Answers are the dialog's own texts: the basis of payment
// and residency as listed, "Yes"/"No" (or empty when unanswered) for the threshold and HELP
// questions, and the title as chosen ("Mr", "Mrs", "Miss", "Ms" or the text typed for Other).
struct DeclarationSnapshot {
    QString tfn;
    QString surname;
    QString firstName;
    QString otherGivenNames;
    QString prevSurname;
    QString prevFirstName;
    QString prevOtherGivenNames;
    QString email;
    QString dobDay;
    QString dobMonth;
    QString dobYear;
    QString signedDay;
    QString signedMonth;
    QString signedYear;
    QString address1;
    QString address2;
    QString suburb;
    QString state;
    QString postcode;
    QString country;
    QString basisOfPayment;
    QString residency;
    QString taxFreeThreshold; // "Yes", "No" or empty
    QString helpDebt;         // "Yes", "No" or empty
    QString title;

    // The snapshot of a stored payee, for callers that have no dialog open (the command line):
    // yes/no answers "1"/"0" become "Yes"/"No", anything else leaves the question unanswered.
    static DeclarationSnapshot fromPayee(const CCards& payee);

    bool operator==(const DeclarationSnapshot&) const = default;
};
