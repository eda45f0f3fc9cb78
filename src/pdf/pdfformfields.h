#pragma once

#include "core/result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <map>

// Every field of a PDF form by its fully qualified name, with its value as text. Reads forms
// filled by any program (values stored as PDFDocEncoding or UTF-16 text, choices stored as
// names, numbers stored as numbers), recovers damaged files where that is possible and says
// when it had to, and never writes to stderr.
namespace PdfFormFields {

struct Field {
    QString value;
    bool readable = true; // false when the field's value could not be read
    QString problem;      // why not, for diagnosis
    // Check boxes and radio buttons: the value is the name of the state the box shows, and
    // only the names in onStates (the widgets' appearance states other than "Off") tick it.
    bool isButton = false;
    QStringList onStates;
};

using Fields = std::map<QString, Field>;

struct Form {
    Fields fields;
    // Empty when the file was read as written. Otherwise what the PDF library had to repair
    // (a broken cross-reference table, objects that are not where the file says) or what is
    // missing (a save cut short): the values may then be those of an older save, or none.
    QString damage;
};

// Fails (with the reason as the failure's detail and no message) when the bytes are not a PDF
// that can be opened without a password. A PDF without a form gives no fields.
Result<Form> readForm(QByteArrayView bytes);

// readForm() without the word on damage, for forms the program wrote itself.
Result<Fields> read(QByteArrayView bytes);

} // namespace PdfFormFields
