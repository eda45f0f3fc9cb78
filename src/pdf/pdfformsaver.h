#pragma once

#include "core/model/ccards.h"
#include "core/result.h"
#include "pdf/mediaformdetails.h"
#include "pdf/payeronform.h"

#include <QString>

// The three PDFs the program writes from its templates. Each takes the file the user chose
// and returns the message to show: on success the form's "Saved." text (followed by the boxes
// left empty, when a drop-down of the form offers none of a value given), on failure the exact
// message of the step that failed (with a diagnosis in the detail). The chosen file is replaced
// whole and only when the new form is complete. While it works, the template is written to a
// uniquely named temporary file beside the output, which is always removed afterwards; a
// user's own files in that folder are never touched.
namespace PdfFormSaver {

// The blank declaration a new payee completes: the payer's name and ABN only.
// Refuses with "Please select a Payer first." when the payer has no name.
Result<QString> saveBlankDeclaration(const PayerOnForm& payer, const QString& outputPath);

// The declaration filled in with the payee's details as the payee details dialog shows them
// (CleanedEntry).
Result<QString> savePrefilledDeclaration(const PayerOnForm& payer, const CCards& payee,
                                         const QString& outputPath);

// The media form that goes with a lodgement file posted on physical media.
Result<QString> saveMediaForm(const MediaFormDetails& details, const QString& outputPath);

} // namespace PdfFormSaver
