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

void ArchiveWriter::writeString(const QString& text)
{
    writeByte(0xFF);
    writeUInt16(0xFFFE);
    const auto length = quint32(text.size());
    if (length < 0xFF) {
        writeByte(quint8(length));
    } else if (length < 0xFFFE) {
        writeByte(0xFF);
        writeUInt16(quint16(length));
    } else {
        writeByte(0xFF);
        writeUInt16(0xFFFF);
        writeUInt32(length);
    }
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + 2 * text.size());
    char* out = m_bytes.data() + start;
    for (const QChar c : text) {
        qToLittleEndian(c.unicode(), out);
        out += 2;
    }
}
