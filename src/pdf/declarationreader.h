#pragma once

#include "declarationread.h"

#include <QByteArrayView>
#include <QString>

// Reads the fields of a completed declaration by their fully qualified names, whatever program
// the payee filled it in with. Damaged files are recovered where the PDF library can (a file
// whose last save was cut short still gives the values of that save); a file that is not a PDF,
// is protected by a password or cannot be recovered reads as Failed.
namespace DeclarationReader {

DeclarationRead read(const QString& path);
DeclarationRead read(QByteArrayView bytes);

} // namespace DeclarationReader
