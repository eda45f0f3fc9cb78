/*
 * Works out how an imported file's bytes are encoded and turns them into text. detect() tries
 * byte-order marks first, then a strict UTF-8 check on content that is not pure ASCII, and falls
 * back to Windows-1252. decode() drops the mark by slicing off its bytes and hands the rest to a
 * Qt decoder or to AnsiText. encodingName() gives the name shown to the user for each encoding.
 */
#include "core/payees/importtext.h"

#include "core/io/ansitext.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace ImportText {

namespace {

bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> mark)
{
    // Input shorter than the mark cannot start with it; this test also keeps the loop from reading
    // past the end.
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char byte : mark) {
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut sequence.
bool isValidUtf8(QByteArrayView bytes)
{
    // The bytes are read as unsigned, so comparisons with 0x80 and above hold whatever the
    // signedness of char.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Lead bytes 0xC0 and 0xC1 only start overlong two-byte forms, and 0xF5 to 0xFF lie beyond
        // U+10FFFF. These, and continuation bytes 0x80 to 0xBF met as a lead, fall to the final
        // else and fail.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the data fails here, before any continuation byte is
        // read.
        if (end - p < length)
            return false;
        // Only the second byte has the narrowed range. E0 80 80 fails because 0x80 is below 0xA0,
        // while E0 A0 80 passes.
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
    }
    return true;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // The first mark is already sliced off, and with ConvertInitialBom any further mark at the
    // start is kept as U+FEFF instead of being skipped silently.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

Encoding detect(QByteArrayView bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return Encoding::Utf8WithBom;
    if (startsWith(bytes, {0xFF, 0xFE}))
        return Encoding::Utf16LittleEndian;
    if (startsWith(bytes, {0xFE, 0xFF}))
        return Encoding::Utf16BigEndian;
    // Pure ASCII goes to Windows-1252, which reads it the same. Only data holding a byte of 0x80
    // or above, and valid as UTF-8 throughout, is taken as UTF-8.
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return Encoding::Utf8;
    return Encoding::Windows1252;
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return decodeWith(QStringConverter::Utf8, bytes);
    case Encoding::Utf8WithBom:
        // These cases take the mark as present, as detect() found it: three bytes are dropped for
        // UTF-8, two for UTF-16.
        return decodeWith(QStringConverter::Utf8, bytes.sliced(3));
    case Encoding::Utf16LittleEndian:
        return decodeWith(QStringConverter::Utf16LE, bytes.sliced(2));
    case Encoding::Utf16BigEndian:
        return decodeWith(QStringConverter::Utf16BE, bytes.sliced(2));
    case Encoding::Windows1252:
        break;
    }
    // Windows1252 breaks out of the switch to here, and AnsiText does the decoding.
    return AnsiText::decode(bytes);
}

QString decode(QByteArrayView bytes)
{
    return decode(bytes, detect(bytes));
}

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return u"UTF-8"_s;
    case Encoding::Utf8WithBom:
        return u"UTF-8 with byte-order mark"_s;
    case Encoding::Utf16LittleEndian:
        return u"UTF-16LE"_s;
    case Encoding::Utf16BigEndian:
        return u"UTF-16BE"_s;
    case Encoding::Windows1252:
        break;
    }
    return u"Windows-1252"_s;
}

} // namespace ImportText
