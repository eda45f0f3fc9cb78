#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

class QIODevice;

// Reads the program's archive files, from bytes held in memory or from a device piece by piece.
// Every length is checked against the bytes actually left before anything is allocated; after
// the first failure every read fails, and failureDetail() says what was wrong and at which
// offset (counted from the start of the file).
class ArchiveReader {
public:
    explicit ArchiveReader(QByteArrayView bytes) : m_bytes(bytes), m_size(bytes.size()) {}
    // Reads the `size` bytes of the device from where it stands, fetching them a piece at a
    // time, so that only the piece being read is held.
    ArchiveReader(QIODevice& device, qint64 size);

    std::optional<qint32> readInt32();
    std::optional<quint32> readUInt32();
    std::optional<qint64> readInt64();
    // Accepts the UTF-16 form (after the FF FE FF marker) and the older single-byte form,
    // whose characters are Windows-1252.
    std::optional<QString> readString();

    // A string's characters as they stand in the file, for readers that want to compare them
    // or place them before building a text: UTF-16 little-endian code units when `wide`, else
    // Windows-1252. Read from a device, the view lasts until the reader fetches the next piece.
    struct StringBytes {
        QByteArrayView bytes;
        bool wide = true;
    };
    std::optional<StringBytes> readStringBytes();
    static QString decode(StringBytes raw);

    // For readers that take several views before they use them: the reader keeps every byte
    // from the mark on when it fetches the next piece, and counts its fetches, so that a reader
    // whose views were moved goes back to the mark and reads them again (they are all at hand
    // then).
    void mark() { m_mark = m_offset; }
    void backToMark() { m_offset = m_mark; }
    int fetches() const { return m_fetches; }

    qsizetype offset() const { return m_offset; }
    qsizetype bytesLeft() const { return m_size - m_offset; }
    bool failed() const { return !m_failure.isEmpty(); }
    // The device failed to give its bytes (rather than the bytes being wrong or cut short).
    bool deviceFailed() const { return m_deviceFailed; }
    const QString& failureDetail() const { return m_failure; }

private:
    bool need(qsizetype count, const char* what);
    bool fetch(qsizetype count, const char* what);
    const char* at() const { return m_bytes.data() + (m_offset - m_windowStart); }
    std::optional<quint8> readByte();
    std::optional<quint16> readUInt16();

    QIODevice* m_device = nullptr;
    QByteArray m_window;    // read from the device: the bytes from m_windowStart on
    QByteArrayView m_bytes; // the bytes at hand: all of them, or the window
    qsizetype m_windowStart = 0;
    qsizetype m_size = 0;
    qsizetype m_offset = 0;
    qsizetype m_mark = -1;
    int m_fetches = 0;
    bool m_deviceFailed = false;
    QString m_failure;
};
