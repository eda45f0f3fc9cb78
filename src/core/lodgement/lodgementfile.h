#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// What the user is told about a lodgement file of so many payees and characters, however it
// was made.
namespace LodgementCounts {
bool hasSizeProblem(qsizetype characterCount);
QString sizeWarning(qsizetype characterCount);
QString countMessage(int payeeCount, qsizetype characterCount);
} // namespace LodgementCounts

// A generated lodgement file, ready to be written, with what the user is told about it and
// the summary that describes it.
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
    qsizetype characterCount() const { return m_characterCount; }
    int payeeCount() const { return m_payeeCount; }
    // The generation time as written in the summary, "DD/MM/YYYY HH:MM".
    const QString& generatedAt() const { return m_generatedAt; }

    // True when the length is not a whole number of 996-character records.
    bool hasSizeProblem() const;
    // The size warning to show before the count message, or an empty text when the size is
    // right. A warning only: the file may still be saved.
    QString sizeWarning() const;
    // The record count message, always shown (information icon) before the file is saved.
    QString countMessage() const;

    // Supplier, payer and payee parts of the summary, without the heading.
    QStringView summaryBody() const { return QStringView(m_summary).sliced(m_headingLength); }
    // Puts the heading (file name and generation time) in front of the body and returns the
    // whole summary, the text stored as the report's last summary. Calling it again with
    // another path replaces the heading.
    const QString& completeSummary(const QString& lodgementPath);

private:
    QByteArray m_bytes;
    qsizetype m_characterCount = 0;
    int m_payeeCount = 0;
    QString m_generatedAt;
    QString m_summary;
    qsizetype m_headingLength = 0;
};
