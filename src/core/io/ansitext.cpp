#include "core/io/ansitext.h"

#include <array>
#include <optional>

namespace {

// 0x80 to 0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which are taken through
// unchanged as C1 controls, as Windows itself does.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = HighControls[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

// The Windows-1252 byte of the unit, or nothing when it has none.
std::optional<char> encodeUnit(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit || (HighControls[i] == 0 && unit == 0x80 + i))
            return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

namespace AnsiText {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encodeUnit(text[i].unicode()).value_or('?');
    return bytes;
}

bool canEncode(const QString& text)
{
    for (const QChar c : text) {
        if (!encodeUnit(c.unicode()))
            return false;
    }
    return true;
}

} // namespace AnsiText
