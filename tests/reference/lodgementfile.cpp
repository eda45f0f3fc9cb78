/*
 * Holds a lodgement file built whole: its bytes, the counts and generation time kept in a
 * LodgementStream::Plan, and the summary text.
 */
#include "reference/lodgementfile.h"

#include "core/lodgement/lodgementsummary.h"

LodgementFile::LodgementFile(QByteArray bytes, qsizetype characterCount, int payeeCount,
                             QString generatedAt, QString summaryBody)
    : m_bytes(std::move(bytes)), m_plan{payeeCount, characterCount, std::move(generatedAt)},
      m_summary(std::move(summaryBody))
{
}

QString LodgementFile::records() const
{
    return QString::fromUtf8(m_bytes);
}

const QString& LodgementFile::completeSummary(const QString& lodgementPath)
{
    // The old heading is removed first, so calls never stack headings. At construction its length
    // is 0 and nothing is removed. The new length is whatever complete put in front of the body.
    m_summary.remove(0, m_headingLength);
    const qsizetype bodyLength = m_summary.size();
    m_summary = LodgementSummary::complete(std::move(m_summary), lodgementPath, m_plan.generatedAt);
    m_headingLength = m_summary.size() - bodyLength;
    return m_summary;
}
