#pragma once

#include "core/model/report.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Rebuilds a report from a lodgement file: the supplier, the payer, the report dates and file
// reference, and one payee per DATA record with every field the record carries, the letters
// and codes turned back into the program's answers. What the file cannot say keeps the
// report's default and is listed. Lodging the rebuilt report again gives the file it was read
// from, byte for byte, when this program wrote it.
namespace LodgementReader {

struct ReadReport {
    Report report;
    QStringList leftOut; // what the file could not say, in plain words
};

inline const QString NotALodgementFileMessage = QStringLiteral(
    "This file is not a lodgement file that can be read. Verify it to see what is wrong.");

// Refuses (NotALodgementFileMessage, the detail naming the record) a file whose records cannot
// be told apart: a record of the wrong length, an unknown identifier, the header records
// missing or out of order. Faults within fields are carried into the report as they are.
Result<ReadReport> read(QByteArrayView bytes);
Result<ReadReport> readFile(const QString& path);

} // namespace LodgementReader
