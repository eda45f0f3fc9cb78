#pragma once

#include "core/lodgement/lodgementstream.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// A lodgement file built whole, with what the user is told about it and the summary that
// describes it.
class LodgementFile {
public:
    LodgementFile(QByteArray bytes, qsizetype characterCount, int payeeCount, QString generatedAt,
                  QString summaryBody);

    // The joined records as UTF-8 without a byte-order mark: exactly what goes into the file.
    const QByteArray& bytes() const { return m_bytes; }
    // The joined records as text (decoded from bytes(); for display and checks).
    QString records() const;
    // Length of the joined records in characters. One character is one byte for the ASCII
    // text the tax office expects; anything else takes more bytes than characters.
    qsizetype characterCount() const { return m_plan.characterCount; }
    int payeeCount() const { return m_plan.payeeCount; }
    // The generation time as written in the summary, "DD/MM/YYYY HH:MM".
    const QString& generatedAt() const { return m_plan.generatedAt; }

    // What LodgementStream::Plan tells of a file of this size.
    bool hasSizeProblem() const { return m_plan.hasSizeProblem(); }
    QString sizeWarning() const { return m_plan.sizeWarning(); }
    QString countMessage() const { return m_plan.countMessage(); }

    // Supplier, payer and payee parts of the summary, without the heading.
    QStringView summaryBody() const { return QStringView(m_summary).sliced(m_headingLength); }
    // Puts the heading (file name and generation time) in front of the body and returns the
    // whole summary, the text stored as the report's last summary. Calling it again with
    // another path replaces the heading.
    const QString& completeSummary(const QString& lodgementPath);

private:
    QByteArray m_bytes;
    LodgementStream::Plan m_plan;
    QString m_summary;
    qsizetype m_headingLength = 0;
};
