#pragma once

#include "core/lodgement/recordbuilder.h"

#include <QString>

// The readable summary of a lodgement file: supplier, payer and every payee, one labelled value
// per line (CR LF line ends), each value quoted from the record it went into. The body is built
// while the records are; the heading with the file name is added once the user has chosen
// where the lodgement file goes.
class LodgementSummary {
public:
    // `payeeCount` sizes the text once, so that a large report is not copied as it grows.
    explicit LodgementSummary(int payeeCount);
    // A summary handed on in pieces as it is built: nothing is reserved and no room is kept
    // for the heading, which the caller writes first.
    struct InPieces {};
    explicit LodgementSummary(InPieces) {}

    // The supplier and payer parts, quoted from the four header records, and the
    // "Payee Details." heading.
    void addSupplierAndPayer(const RecordBuilder& register1, const RecordBuilder& register2,
                             const RecordBuilder& register3, const RecordBuilder& identity);
    // One payee's block; `number` counts 1, 2, 3 … (it is not the payee ID).
    void addPayee(int number, const RecordBuilder& data);
    void addPayeeCount(int payeeCount);

    // The body built so far; the object is empty afterwards.
    QString takeBody();
    // The text built since the last clearPiece(), for a summary built in pieces.
    QStringView piece() const { return QStringView(m_body).sliced(m_headingRoom); }
    void clearPiece() { m_body.truncate(m_headingRoom); }

    // The whole summary: heading, file name, generation time ("DD/MM/YYYY HH:MM"), then the
    // body. Pass the body by move to have the heading written in place, without a copy.
    static QString complete(QString body, const QString& lodgementPath, const QString& generatedAt);

private:
    void addLine(QStringView label, QStringView value);

    QString m_body;
    qsizetype m_headingRoom = 0;
};
