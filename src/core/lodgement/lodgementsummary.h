#pragma once

#include "core/lodgement/recordbuilder.h"

#include <QString>

// The readable summary of a lodgement file: supplier, payer and every payee, one labelled value
// per line (CR LF line ends), each value quoted from the record it went into. The body is built
// while the records are and handed on in pieces as it grows; the heading with the file name
// comes first, once the user has chosen where the lodgement file goes.
class LodgementSummary {
public:
    // The supplier and payer parts, quoted from the four header records, and the
    // "Payee Details." heading.
    void addSupplierAndPayer(const RecordBuilder& register1, const RecordBuilder& register2,
                             const RecordBuilder& register3, const RecordBuilder& identity);
    // One payee's block; `number` counts 1, 2, 3 … (it is not the payee ID).
    void addPayee(int number, const RecordBuilder& data);
    void addPayeeCount(int payeeCount);

    // The text built since the last clearPiece().
    QStringView piece() const { return m_body; }
    void clearPiece() { m_body.truncate(0); } // keeps the room for the next piece

    // The whole summary: heading, file name, generation time ("DD/MM/YYYY HH:MM"), then the
    // body (empty for the heading alone).
    static QString complete(QString body, const QString& lodgementPath, const QString& generatedAt);

private:
    void addLine(QStringView label, QStringView value);

    QString m_body;
};
