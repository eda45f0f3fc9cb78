#pragma once

#include <QByteArray>
#include <QStringView>
#include <QtGlobal>

// Builds the bytes of the program's archive files: little-endian integers and length-prefixed
// UTF-16 strings, the layout the report and payer list files have always used. It appends to
// its own buffer, or to one a stream drains as it fills (AtomicStream::buffer()).
class ArchiveWriter {
public:
    ArchiveWriter() : m_bytes(m_own) {}
    explicit ArchiveWriter(QByteArray& out) : m_bytes(out) {}
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void writeInt32(qint32 value);
    void writeUInt32(quint32 value);
    void writeInt64(qint64 value);
    // Always the UTF-16 form: FF FE FF, the length in code units, the code units.
    void writeString(QStringView text);
    // A string in pieces, for a long one that is made or sent on a piece at a time: its length
    // first, then its code units, which must come to that length.
    void writeStringLength(qsizetype length);
    void writeCodeUnits(QStringView units);

    // How many bytes writeString() writes for a text of `length` code units.
    static qsizetype stringSize(qsizetype length);

    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    void writeByte(quint8 value) { m_bytes.append(char(value)); }
    void writeUInt16(quint16 value);

    QByteArray m_own;
    QByteArray& m_bytes;
};
