/*
 * Implements the escaping filter and the device that writes through it. TerminalOutput is an
 * unbuffered, write-only QIODevice: each write is fed to its TerminalEscaper, and the result goes
 * straight to the C stream and is flushed. The escaper copies runs of plain bytes with one append
 * and decides the rest byte by byte, carrying a held CR or 0xC2 across calls in two flags. The
 * destructor writes out whatever finish() still holds.
 */
#include "cli/terminaloutput.h"

namespace {

// Writes the byte as "\x" and two lowercase hex digits, high nibble first; 0x1b becomes "\x1b".
void appendEscape(QByteArray& out, unsigned char byte)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0x0f];
}

constexpr unsigned char C1Lead = 0xc2; // UTF-8 of U+0080 to U+009F starts with it

} // namespace

namespace {

// A byte that goes out as it is whatever comes before or after it.
bool passes(unsigned char byte)
{
    // 0xC2 never passes, because whether it is escaped depends on the byte after it. Other bytes
    // from 0x80 up pass as parts of UTF-8 sequences.
    return byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7f && byte != C1Lead);
}

} // namespace

QByteArray TerminalEscaper::feed(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Plain text, nearly all of it, goes out a run at a time.
        if (!m_pendingC2 && !m_pendingCr) {
            qsizetype end = i;
            while (end < utf8.size() && passes(static_cast<unsigned char>(utf8[end])))
                ++end;
            out.append(utf8.sliced(i, end - i));
            i = end;
            if (i == utf8.size())
                break;
        }
        const char character = utf8[i];
        const auto byte = static_cast<unsigned char>(character);
        if (m_pendingC2) {
            m_pendingC2 = false;
            // 0xC2 followed by 0x80 to 0x9F is a UTF-8 C1 control, and both bytes are escaped.
            // Otherwise the held 0xC2 goes out as it is and the current byte is handled below, so
            // 0xC2 0xA9 passes unchanged.
            if (byte >= 0x80 && byte <= 0x9f) {
                appendEscape(out, C1Lead);
                appendEscape(out, byte);
                continue;
            }
            out += char(C1Lead);
        }
        if (m_pendingCr) {
            m_pendingCr = false;
            // CR LF becomes LF. A CR not followed by LF is shown escaped, and the current byte is
            // then handled normally.
            if (byte == '\n') {
                out += '\n';
                continue;
            }
            appendEscape(out, '\r');
        }
        // The byte after a held one can itself be held: CR CR LF gives "\x0d" and then LF.
        if (byte == '\r')
            m_pendingCr = true;
        else if (byte == C1Lead)
            m_pendingC2 = true;
        else if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7f))
            out += character;
        else
            appendEscape(out, byte);
    }
    return out;
}

QByteArray TerminalEscaper::finish()
{
    QByteArray out;
    if (m_pendingC2)
        out += char(C1Lead);
    if (m_pendingCr)
        appendEscape(out, '\r');
    // Both flags are cleared, so the escaper can be fed again.
    m_pendingC2 = m_pendingCr = false;
    return out;
}

TerminalOutput::TerminalOutput(std::FILE* stream) : m_stream(stream)
{
    // Unbuffered, so QIODevice keeps no write buffer of its own and every write reaches writeData
    // at once.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TerminalOutput::~TerminalOutput()
{
    put(m_escaper.finish());
}

void TerminalOutput::put(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream);
    // A question waits for its answer: what was written must show now.
    std::fflush(m_stream);
}

qint64 TerminalOutput::writeData(const char* data, qint64 size)
{
    put(m_escaper.feed(QByteArrayView(data, size)));
    // Reports every input byte as written, because escaping changes the output length.
    return size;
}
