/*
 * Reads little-endian integers and length-prefixed strings from a device through a sliding window,
 * so an archive is never held whole in memory. Each read asks need() whether its bytes are in the
 * window, and fetch() refills the window when they are not. When the window is refilled, bytes
 * from the mark onward are kept and bytes before it are dropped. need() refuses every read after a
 * failure, so callers can test failed() once after a run of reads.
 */
#include "core/io/archivereader.h"

#include "core/io/ansitext.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// What is fetched from a device at a time, unless a value needs more.
constexpr qsizetype PieceSize = qsizetype(1) << 20;

} // namespace

// The size is taken once, and every bounds check uses it rather than asking the device.
ArchiveReader::ArchiveReader(QIODevice& device, qint64 size)
    : m_device(&device), m_size(qsizetype(size))
{
}

bool ArchiveReader::need(qsizetype count, const char* what)
{
    if (failed())
        return false;
    // Checks against the stated size first, so a request past the end fails without any read being
    // tried.
    if (count > bytesLeft()) {
        m_failure = QStringLiteral("%1 needs %2 bytes at offset %3, only %4 left")
                        .arg(QLatin1StringView(what))
                        .arg(count)
                        .arg(m_offset)
                        .arg(bytesLeft());
        return false;
    }
    // Fast path: m_bytes holds the file from m_windowStart on, so the request fits when offset
    // plus count lies within it.
    if (m_offset - m_windowStart + count <= m_bytes.size())
        return true;
    return fetch(count, what);
}

bool ArchiveReader::fetch(qsizetype count, const char* what)
{
    // The bytes before the mark (or before the offset, when the mark is behind the window) are
    // done with.
    // They are moved down within the window's own room: a window made anew for each piece
    // would have the system hand over and clear fresh memory every time.
    const qsizetype keep = m_mark >= m_windowStart ? std::min(m_mark, m_offset) : m_offset;
    const qsizetype done = keep - m_windowStart;
    if (done > 0) {
        std::memmove(m_window.data(), m_window.constData() + done, m_window.size() - done);
        m_window.truncate(m_window.size() - done);
    }
    m_windowStart = keep;
    // target is at least wanted, and normally one piece more than the bytes kept, but never past
    // the stated size. For example, 10 kept bytes, count 4 and offset at window start plus 10 give
    // wanted 14 and target min(10 + 1 MiB, size - start).
    const qsizetype wanted = m_offset - m_windowStart + count;
    const qsizetype target =
        std::min(std::max(wanted, m_window.size() + PieceSize), m_size - m_windowStart);
    qsizetype filled = m_window.size();
    m_window.resize(target);
    // Loops because read may return fewer bytes than asked; 0 means the end and a negative value a
    // failure.
    while (filled < target) {
        const qint64 got = m_device->read(m_window.data() + filled, target - filled);
        if (got <= 0) {
            m_deviceFailed = got < 0;
            break;
        }
        filled += qsizetype(got);
    }
    m_window.truncate(filled);
    // need() and readStringBytes measure the bytes at hand from m_bytes, so it must follow every
    // change to the window.
    m_bytes = m_window;
    ++m_fetches;
    if (filled < wanted) {
        // A file cut short since its size was taken ends early; a failing disk says why.
        m_failure = m_deviceFailed ? QStringLiteral("%1 at offset %2 could not be read: %3")
                                         .arg(QLatin1StringView(what))
                                         .arg(m_offset)
                                         .arg(m_device->errorString())
                                   : QStringLiteral("%1 needs %2 bytes at offset %3, the file "
                                                    "ends %4 bytes later")
                                         .arg(QLatin1StringView(what))
                                         .arg(count)
                                         .arg(m_offset)
                                         .arg(m_windowStart + filled - m_offset);
        return false;
    }
    return true;
}

std::optional<quint8> ArchiveReader::readByte()
{
    if (!need(1, "a length byte"))
        return std::nullopt;
    // Converting through quint8 keeps bytes above 0x7f from becoming negative.
    const auto value = quint8(*at());
    ++m_offset;
    return value;
}

std::optional<quint16> ArchiveReader::readUInt16()
{
    if (!need(2, "a 16-bit value"))
        return std::nullopt;
    // qFromLittleEndian reads the bytes in file order, so the value is the same on any host.
    const auto value = qFromLittleEndian<quint16>(at());
    m_offset += 2;
    return value;
}

std::optional<qint32> ArchiveReader::readInt32()
{
    if (!need(4, "an integer"))
        return std::nullopt;
    const auto value = qFromLittleEndian<qint32>(at());
    m_offset += 4;
    return value;
}

std::optional<quint32> ArchiveReader::readUInt32()
{
    if (!need(4, "an unsigned integer"))
        return std::nullopt;
    const auto value = qFromLittleEndian<quint32>(at());
    m_offset += 4;
    return value;
}

std::optional<qint64> ArchiveReader::readInt64()
{
    if (!need(8, "a time value"))
        return std::nullopt;
    const auto value = qFromLittleEndian<qint64>(at());
    m_offset += 8;
    return value;
}

std::optional<ArchiveReader::StringBytes> ArchiveReader::readStringBytes()
{
    // Nearly every string is a short UTF-16 one whose bytes are all at hand: FF FE FF, a length
    // byte, the code units.
    const qsizetype atHand = m_bytes.size() - (m_offset - m_windowStart);
    // The fast path needs the four header bytes at hand. head[3] of 0xFF announces a longer length
    // and goes to the slow path. FF FE FF 05 followed by 10 bytes moves the offset by 14 and
    // returns the 10 bytes just before it.
    if (!failed() && atHand >= 4) {
        const auto* head = reinterpret_cast<const uchar*>(at());
        const qsizetype byteCount = 2 * qsizetype(head[3]);
        if (head[0] == 0xFF && head[1] == 0xFE && head[2] == 0xFF && head[3] < 0xFF &&
            4 + byteCount <= atHand) {
            m_offset += 4 + byteCount;
            return StringBytes{QByteArrayView(at() - byteCount, byteCount), true};
        }
    }
    const qsizetype start = m_offset;
    bool wide = false;
    quint64 length = 0;
    // A first byte below 0xFF is the length. After 0xFF comes a 16-bit word: FFFE marks UTF-16 and
    // loops back for the length (allowed once), FFFF means a 32-bit length follows, and any other
    // word is the length itself.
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

    // Computed in quint64 so that doubling a 32-bit length cannot overflow. The check comes before
    // need(), so a huge claim fails with its own message and the window never grows for it.
    const quint64 byteCount = wide ? 2 * length : length;
    if (byteCount > quint64(bytesLeft())) {
        m_failure = QStringLiteral("string at offset %1 claims %2 bytes, only %3 left")
                        .arg(start)
                        .arg(byteCount)
                        .arg(bytesLeft());
        return std::nullopt;
    }
    if (!need(qsizetype(byteCount), "a string"))
        return std::nullopt;
    const char* data = at();
    m_offset += qsizetype(byteCount);
    return StringBytes{QByteArrayView(data, qsizetype(byteCount)), wide};
}

QString ArchiveReader::decode(StringBytes raw)
{
    // 8-bit strings are Windows-1252 text.
    if (!raw.wide)
        return AnsiText::decode(raw.bytes);
    const qsizetype length = raw.bytes.size() / 2;
    // An empty string returns early, so no buffer is made for zero units.
    if (length == 0)
        return {};
    QString text(length, Qt::Uninitialized);
    // Converts length code units from little-endian to host order directly into the string's
    // buffer.
    qFromLittleEndian<quint16>(raw.bytes.data(), length, text.data());
    return text;
}

std::optional<QString> ArchiveReader::readString()
{
    const auto raw = readStringBytes();
    if (!raw)
        return std::nullopt;
    return decode(*raw);
}
