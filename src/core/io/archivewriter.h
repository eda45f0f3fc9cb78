#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Builds the bytes of the program's archive files: little-endian integers and length-prefixed
// UTF-16 strings, the layout the report and payer list files have always used.
class ArchiveWriter {
public:
    void writeInt32(qint32 value);
    void writeUInt32(quint32 value);
    void writeInt64(qint64 value);
    // Always the UTF-16 form: FF FE FF, the length in code units, the code units.
    void writeString(const QString& text);

    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    void writeByte(quint8 value) { m_bytes.append(char(value)); }
    void writeUInt16(quint16 value);

    QByteArray m_bytes;
};
