#pragma once

#include "pdf/declarationsnapshot.h"
#include "pdf/formfieldvalue.h"
#include "pdf/mediaformdetails.h"
#include "pdf/payeronform.h"

#include <QString>

// Which value goes into which field of the two templates, and in what order. Pure: the PDF
// work is PdfFormWriter's.
namespace FormFieldPlan {

// Payer names shorter than this fit the one-line "Payer" box; longer ones use "PayerLong".
inline constexpr int LongPayerNameLength = 56;

// An ABN of exactly 11 characters as NN NNN NNN NNN; any other length as stored.
QString displayAbn(const QString& abn);

// The payer's name (in "Payer" or "PayerLong", never both) and ABN.
FormFieldValues blankDeclaration(const PayerOnForm& payer);

// The payer fields, then the payee's entries. A choice whose text matches none of its options
// marks nothing; an unanswered yes/no question leaves both of its boxes empty.
FormFieldValues prefilledDeclaration(const PayerOnForm& payer, const DeclarationSnapshot& payee);

// The supplier, its ABN in four groups and the fortnight's start and end dates split into day,
// month and year.
FormFieldValues mediaForm(const MediaFormDetails& details);

} // namespace FormFieldPlan
