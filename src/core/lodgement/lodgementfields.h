#pragma once

#include "core/lodgement/lodgementlayout.h"
#include "core/model/ccards.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Reading the fields of a lodgement record back into the values a report holds: the inverse of
// the filling rules and of the letters and codes the writer puts in.
namespace LodgementFields {

// A record's bytes as characters, one character a byte, so that columns are bytes. hasNonAscii,
// if given, tells whether any byte was outside ASCII. `into` is reused from record to record.
void decodeBytes(QByteArrayView bytes, QString& into, bool* hasNonAscii = nullptr);
// As decodeBytes for ASCII, the normal case; other bytes are read as UTF-8 (what the program
// writes), or one character a byte when they are not UTF-8.
void decode(QByteArrayView bytes, QString& into, bool* hasNonAscii = nullptr);

// The characters of a field; shorter, or empty, when the record is cut short.
QStringView raw(QStringView record, const LodgementLayout::Field& field);
// The value as the report held it: text fields without the spaces they were filled with.
QString value(QStringView record, const LodgementLayout::Field& field);
QString value(QStringView record, LodgementLayout::RecordType type, int number);

// "DDMMYYYY" as the report's date text "DD/MM/YYYY"; an empty text for anything else.
QString dateText(QStringView digits);

// The declaration answers behind the letters; an empty text for a letter the writer never puts.
QString residency(QStringView letter);
QString basisOfPayment(QStringView letter);
// "Y" → "1", "N" → "0"; the threshold's space (no answer) and anything else → "".
QString answer(QStringView letter);

// One DATA record as the payee it was written from, with every field the record carries. The
// fields the file does not carry (title, name-changed answer, legacy answers) stay empty, and the
// payee is marked not yet checked, as an imported one is.
CCards payee(QStringView record, int payeeId);

} // namespace LodgementFields
