#include "core/io/archivereader.h"

#include "core/io/ansitext.h"

#include <QtEndian>

bool ArchiveReader::need(qsizetype count, const char* what)
{
    if (failed())
        return false;
    if (count <= bytesLeft())
        return true;
    m_failure = QStringLiteral("%1 needs %2 bytes at offset %3, only %4 left")
                    .arg(QLatin1StringView(what))
                    .arg(count)
                    .arg(m_offset)
                    .arg(bytesLeft());
    return false;
}

std::optional<quint8> ArchiveReader::readByte()
{
    if (!need(1, "a length byte"))
        return std::nullopt;
    return quint8(m_bytes[m_offset++]);
}

std::optional<quint16> ArchiveReader::readUInt16()
{
    if (!need(2, "a 16-bit value"))
        return std::nullopt;
    const auto value = qFromLittleEndian<quint16>(m_bytes.data() + m_offset);
    m_offset += 2;
    return value;
}

std::optional<qint32> ArchiveReader::readInt32()
{
    if (!need(4, "an integer"))
        return std::nullopt;
    const auto value = qFromLittleEndian<qint32>(m_bytes.data() + m_offset);
    m_offset += 4;
    return value;
}

std::optional<quint32> ArchiveReader::readUInt32()
{
    if (!need(4, "an unsigned integer"))
        return std::nullopt;
    const auto value = qFromLittleEndian<quint32>(m_bytes.data() + m_offset);
    m_offset += 4;
    return value;
}

std::optional<qint64> ArchiveReader::readInt64()
{
    if (!need(8, "a time value"))
        return std::nullopt;
    const auto value = qFromLittleEndian<qint64>(m_bytes.data() + m_offset);
    m_offset += 8;
    return value;
}

std::optional<ArchiveReader::StringBytes> ArchiveReader::readStringBytes()
{
    const qsizetype start = m_offset;
    bool wide = false;
    quint64 length = 0;
    for (;;) {
        const auto first = readByte();
        if (!first)
            return std::nullopt;
        if (*first < 0xFF) {
            length = *first;
            break;
        }
        const auto word = readUInt16();
        if (!word)
            return std::nullopt;
        if (*word == 0xFFFE) {
            if (wide) {
                m_failure =
                    QStringLiteral("string at offset %1 repeats its UTF-16 marker").arg(start);
                return std::nullopt;
            }
            wide = true;
            continue;
        }
        if (*word == 0xFFFF) {
            const auto longLength = readUInt32();
            if (!longLength)
                return std::nullopt;
            length = *longLength;
        } else {
            length = *word;
        }
        break;
    }

    const quint64 byteCount = wide ? 2 * length : length;
    if (byteCount > quint64(bytesLeft())) {
        m_failure = QStringLiteral("string at offset %1 claims %2 bytes, only %3 left")
                        .arg(start)
                        .arg(byteCount)
                        .arg(bytesLeft());
        return std::nullopt;
    }
    const char* data = m_bytes.data() + m_offset;
    m_offset += qsizetype(byteCount);
    return StringBytes{QByteArrayView(data, qsizetype(byteCount)), wide};
}

QString ArchiveReader::decode(StringBytes raw)
{
    if (!raw.wide)
        return AnsiText::decode(raw.bytes);
    const qsizetype length = raw.bytes.size() / 2;
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(raw.bytes.data() + 2 * i));
    return text;
}

std::optional<QString> ArchiveReader::readString()
{
    const auto raw = readStringBytes();
    if (!raw)
        return std::nullopt;
    return decode(*raw);
}
