#pragma once

#include "core/result.h"
#include "pdf/formfieldvalue.h"

#include <QString>

// Fills the fields of a PDF form and saves the result as an incremental update: the output
// starts with the template's bytes unchanged, followed by the new field values, and the form
// stays fillable.
namespace PdfFormWriter {

// Writes each value into every field of that fully qualified name, in order. A name the form
// does not have is passed over. A drop-down list takes one of the values it offers, or, when it
// accepts typed text, any value; a value it can take neither way leaves the field empty and is
// added to leftEmpty (when given), so that the caller can say so. The output is replaced
// whole, and only once it is complete; on failure it is left as it was. The failure carries no
// message of its own (the caller knows which form it was), only the diagnosis.
Status fill(const QString& templatePath, const FormFieldValues& values, const QString& outputPath,
            FormFieldValues* leftEmpty = nullptr);

} // namespace PdfFormWriter
