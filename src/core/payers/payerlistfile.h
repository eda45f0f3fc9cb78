#pragma once

#include "core/payers/payerlist.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// The .mpl payer list file, used for the live list and for exports alike: an unsigned 32-bit
// record count, then per record the key, the seventeen texts (archive strings) and the first
// report date (signed 64-bit seconds), all little-endian. No magic number, no version.
namespace PayerListFile {

inline const QString LiveFileName = QStringLiteral("LiveTFNPayerList.mpl");

// The live file in the given payer list folder.
QString livePath(const QString& folder);

// The whole list in ascending key order. An empty list is the four bytes 00 00 00 00.
QByteArray write(const PayerList& list);

// Hands every complete record to the sink in file order. Reading stops at the first record
// that is cut short or malformed; the records before it have already reached the sink, and the
// failure carries "Unable to load Payer data from file" with the record and offset as detail.
// Bytes after the last counted record are ignored.
using RecordSink = std::function<void(QString key, CPayers record)>;
Status read(QByteArrayView bytes, const RecordSink& sink);

// Reads into a list, a later record replacing an earlier one with the same key. On failure the
// list holds the complete records read before the break.
Status readInto(QByteArrayView bytes, PayerList& list);

} // namespace PayerListFile
