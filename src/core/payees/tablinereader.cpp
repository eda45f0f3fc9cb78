/*
 * Hands out successive LF-ended lines of the text as views, counting them and tracking the read
 * position.
 */
#include "core/payees/tablinereader.h"

bool TabLineReader::next(QStringView& line)
{
    if (m_position >= m_text.size())
        return false;
    const qsizetype end = m_text.indexOf(u'\n', m_position);
    if (end < 0) {
        line = m_text.sliced(m_position);
        m_position = m_text.size();
    } else {
        line = m_text.sliced(m_position, end - m_position);
        m_position = end + 1;
    }
    ++m_lineNumber;
    return true;
}
