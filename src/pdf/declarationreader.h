#pragma once

#include "pdf/declarationread.h"

#include <QByteArrayView>
#include <QString>

// Reads the fields of a completed declaration by their fully qualified names, whatever program
// the payee filled it in with. A file that is not a PDF, is protected by a password, or is
// damaged (the PDF library had to repair it, or its last save was cut short) reads as Failed:
// what a damaged file still gives may be an older save's values, never the declaration whole.
namespace DeclarationReader {

DeclarationRead read(const QString& path);
DeclarationRead read(QByteArrayView bytes);

} // namespace DeclarationReader
