#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QString>
#include <map>

// Every field of a PDF form by its fully qualified name, with its value as text. Reads forms
// filled by any program (values stored as PDFDocEncoding or UTF-16 text, choices stored as
// names), recovers damaged files where that is possible, and never writes to stderr.
namespace PdfFormFields {

struct Field {
    QString value;
    bool readable = true; // false when the field's value could not be read
    QString problem;      // why not, for diagnosis
};

using Fields = std::map<QString, Field>;

// Fails (with the reason as the failure's detail and no message) when the bytes are not a PDF
// that can be opened without a password. A PDF without a form gives no fields.
Result<Fields> read(QByteArrayView bytes);

} // namespace PdfFormFields
