#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// Reads the program's archive files from bytes held in memory. Every length is checked against
// the bytes actually left before anything is allocated; after the first failure every read
// fails, and failureDetail() says what was wrong and at which offset.
class ArchiveReader {
public:
    explicit ArchiveReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<qint32> readInt32();
    std::optional<quint32> readUInt32();
    std::optional<qint64> readInt64();
    // Accepts the UTF-16 form (after the FF FE FF marker) and the older single-byte form,
    // whose characters are Windows-1252.
    std::optional<QString> readString();

    // A string's characters as they stand in the file, for readers that want to compare them
    // before building a text: UTF-16 little-endian code units when `wide`, else Windows-1252.
    struct StringBytes {
        QByteArrayView bytes;
        bool wide = true;
    };
    std::optional<StringBytes> readStringBytes();
    static QString decode(StringBytes raw);

    qsizetype offset() const { return m_offset; }
    qsizetype bytesLeft() const { return m_bytes.size() - m_offset; }
    bool failed() const { return !m_failure.isEmpty(); }
    const QString& failureDetail() const { return m_failure; }

private:
    bool need(qsizetype count, const char* what);
    std::optional<quint8> readByte();
    std::optional<quint16> readUInt16();

    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
    QString m_failure;
};
