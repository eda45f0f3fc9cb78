/*
 * Holds a written lodgement file with its character and payee counts, and derives the size checks
 * and the count summary from them. LodgementCounts does the arithmetic on plain counts, and the
 * member functions pass the stored counts through. completeSummary adds a heading to the stored
 * body and remembers the heading's length, so a later call replaces the heading rather than
 * stacking a second one.
 */
#include "core/lodgement/lodgementfile.h"

#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementsummary.h"

LodgementFile::LodgementFile(QByteArray bytes, qsizetype characterCount, int payeeCount,
                             QString generatedAt, QString summaryBody)
    : m_bytes(std::move(bytes)), m_characterCount(characterCount), m_payeeCount(payeeCount),
      m_generatedAt(std::move(generatedAt)), m_summary(std::move(summaryBody))
{
}

QString LodgementFile::records() const
{
    return QString::fromUtf8(m_bytes);
}

namespace LodgementCounts {

bool hasSizeProblem(qsizetype characterCount)
{
    // A size that is not a whole number of records is a problem; zero counts as whole.
    return characterCount % LodgementRecords::RecordLength != 0;
}

QString sizeWarning(qsizetype characterCount)
{
    return hasSizeProblem(characterCount) ? LodgementMessages::SizeProblem : QString();
}

QString countMessage(int payeeCount, qsizetype characterCount)
{
    // The division is done in double so that a partial record shows as a fraction rather than
    // being cut off.
    const double derived = double(characterCount) / double(LodgementRecords::RecordLength);
    return QStringLiteral("Summary of File: \r\n\r\nTotal Payees Count = ") +
           QString::number(payeeCount) + QStringLiteral("\r\n\r\nDerived Total Count = ") +
           QString::number(derived, 'f', 6) +
           QStringLiteral("\r\n\r\nThe Derived Total Count is the size of the \nfile divided "
                          "by 996. This should be exactly \n6 more than the Total Payees Count.");
}

} // namespace LodgementCounts

bool LodgementFile::hasSizeProblem() const
{
    return LodgementCounts::hasSizeProblem(m_characterCount);
}

QString LodgementFile::sizeWarning() const
{
    return LodgementCounts::sizeWarning(m_characterCount);
}

QString LodgementFile::countMessage() const
{
    return LodgementCounts::countMessage(m_payeeCount, m_characterCount);
}

const QString& LodgementFile::completeSummary(const QString& lodgementPath)
{
    // Dropping an old heading from the front moves the start of the text, not the text.
    m_summary.remove(0, m_headingLength);
    const qsizetype bodyLength = m_summary.size();
    m_summary = LodgementSummary::complete(std::move(m_summary), lodgementPath, m_generatedAt);
    // Measured as the growth over the body, so the next call removes exactly that much from the
    // front.
    m_headingLength = m_summary.size() - bodyLength;
    return m_summary;
}
