#pragma once

#include "core/model/ccards.h"
#include "pdf/formfieldvalue.h"
#include "pdf/mediaformdetails.h"
#include "pdf/payeronform.h"

#include <QString>

// Which value goes into which field of the two templates, and in what order. Pure: the PDF
// work is PdfFormWriter's.
namespace FormFieldPlan {

// Payer names shorter than this fit the one-line "Payer" box; longer ones use "PayerLong".
inline constexpr int LongPayerNameLength = 56;

// The payer's name (in "Payer" or "PayerLong", never both) and ABN.
FormFieldValues blankDeclaration(const PayerOnForm& payer);

// The payer fields, then the payee's entries (DeclarationBoxes). A choice whose text matches
// none of its options marks nothing; a yes/no question answered neither "1" nor "0" leaves
// both of its boxes empty; a title other than the four with a box is written beside "Other".
FormFieldValues prefilledDeclaration(const PayerOnForm& payer, const CCards& payee);

// The supplier, its ABN in four groups and the fortnight's start and end dates split into day,
// month and year.
FormFieldValues mediaForm(const MediaFormDetails& details);

} // namespace FormFieldPlan
