#pragma once

#include <QByteArray>
#include <QString>
#include <bitset>

// A set of allowed characters. Only 8-bit values can be added, and a character is compared as
// its whole 16-bit value, so every accented or non-Latin character falls outside every set.
class CCharCheck {
public:
    virtual ~CCharCheck() = default;

    // Adds every value from first to last not yet present; refuses when first is not below last.
    bool AddRange(unsigned char first, unsigned char last);
    void AddChar(unsigned char c);
    bool Contains(QChar c) const;

    // The 1-based position of the first character from start (0 or less means 1) that is not
    // allowed, or 0 when every one is.
    int FindInvalidChar(QStringView text, int start = 1) const;

    // The allowed characters in the order they were added.
    const QByteArray& allowed() const { return m_allowed; }

private:
    QByteArray m_allowed;
    std::bitset<256> m_lookup;
};
