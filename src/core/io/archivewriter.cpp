/*
 * Turns integers into little-endian bytes and strings into a marker, a code-unit count of one,
 * three or seven bytes and UTF-16 little-endian code units, all appended to the writer's buffer.
 * writeString() is writeStringLength() followed by writeCodeUnits(), and stringSize() adds up the
 * same bytes without writing them.
 */
#include "core/io/archivewriter.h"

#include <QtEndian>

void ArchiveWriter::writeUInt16(quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    m_bytes.append(raw, 2);
}

void ArchiveWriter::writeInt32(qint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    m_bytes.append(raw, 4);
}

void ArchiveWriter::writeUInt32(quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    m_bytes.append(raw, 4);
}

void ArchiveWriter::writeInt64(qint64 value)
{
    char raw[8];
    qToLittleEndian(value, raw);
    m_bytes.append(raw, 8);
}

qsizetype ArchiveWriter::stringSize(qsizetype length)
{
    // The three bytes FF FE FF, then the count: 300 units is at least 0xFF but below 0xFFFE, so FF
    // plus two count bytes make a prefix of 6, and 606 bytes in all.
    const qsizetype prefix = length < 0xFF ? 4 : length < 0xFFFE ? 6 : 10;
    return prefix + 2 * length;
}

void ArchiveWriter::writeStringLength(qsizetype length)
{
    writeByte(0xFF);
    writeUInt16(0xFFFE);
    const auto units = quint32(length);
    if (units < 0xFF) {
        writeByte(quint8(units));
    } else if (units < 0xFFFE) {
        writeByte(0xFF);
        writeUInt16(quint16(units));
    } else {
        writeByte(0xFF);
        // 0xFFFF in the two-byte slot says that a four-byte count follows.
        writeUInt16(0xFFFF);
        writeUInt32(units);
    }
}

void ArchiveWriter::writeCodeUnits(QStringView units)
{
    if (units.isEmpty())
        return;
    const qsizetype start = m_bytes.size();
    // Grows the buffer once and converts all the units straight into it, rather than appending
    // them one at a time.
    m_bytes.resize(start + 2 * units.size());
    qToLittleEndian<quint16>(units.utf16(), units.size(), m_bytes.data() + start);
}

void ArchiveWriter::writeString(QStringView text)
{
    writeStringLength(text.size());
    writeCodeUnits(text);
}
