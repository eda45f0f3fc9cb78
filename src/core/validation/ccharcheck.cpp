/*
 * Keeps a character set both as a 256-bit lookup for membership tests and as a byte list in the
 * order added.
 */
#include "core/validation/ccharcheck.h"

bool CCharCheck::AddRange(unsigned char first, unsigned char last)
{
    if (first >= last)
        return false;
    // An int counter, so a range ending at 255 stops instead of wrapping.
    for (int c = first; c <= last; ++c)
        AddChar(static_cast<unsigned char>(c));
    return true;
}

void CCharCheck::AddChar(unsigned char c)
{
    if (m_lookup.test(c))
        return;
    m_lookup.set(c);
    m_allowed.append(static_cast<char>(c));
}

bool CCharCheck::Contains(QChar c) const
{
    return c.unicode() < 256 && m_lookup.test(c.unicode());
}

int CCharCheck::FindInvalidChar(QStringView text, int start) const
{
    for (qsizetype i = qMax(start, 1) - 1; i < text.size(); ++i) {
        if (!Contains(text[i]))
            return int(i + 1);
    }
    return 0;
}
