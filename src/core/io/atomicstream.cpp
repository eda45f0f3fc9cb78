#include "core/io/atomicstream.h"

#include <cerrno>

namespace {
constexpr qsizetype BufferSize = qsizetype(1) << 20;
}

AtomicStream::AtomicStream(const QString& path) : m_path(path), m_file(path)
{
    m_buffer.reserve(BufferSize + BufferSize / 4);
}

AtomicStream::~AtomicStream()
{
    cancel();
}

AtomicFile::WriteOutcome AtomicStream::open()
{
    errno = 0;
    if (!AtomicFile::openOwnerOnly(m_file)) {
        const int systemError = errno;
        m_failed = true;
        return {AtomicFile::classify(m_file.error(), m_path, systemError), m_file.errorString()};
    }
    m_open = true;
    return {};
}

bool AtomicStream::flushBuffer()
{
    if (m_failed || !m_open)
        return false;
    if (!m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
        m_failed = true;
    m_buffer.truncate(0);
    return !m_failed;
}

bool AtomicStream::flushIfFull()
{
    return m_buffer.size() < BufferSize ? !m_failed : flushBuffer();
}

bool AtomicStream::write(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    m_buffer.append(bytes);
    return flushIfFull();
}

AtomicFile::WriteOutcome AtomicStream::commit()
{
    if (!m_open)
        return {AtomicFile::Problem::Other, m_file.errorString()};
    // Flush before committing: QSaveFile::commit() does not notice a failed final flush (a
    // full disk, a size limit) and would put a cut-off file in place of the old one.
    if (!flushBuffer() || !m_file.flush() || m_file.error() != QFileDevice::NoError) {
        const AtomicFile::WriteOutcome outcome{AtomicFile::classify(m_file.error(), m_path),
                                               m_file.errorString(), true};
        cancel();
        return outcome;
    }
    m_open = false;
    if (!m_file.commit())
        return {AtomicFile::classify(m_file.error(), m_path), m_file.errorString(), true};
    return {};
}

void AtomicStream::cancel()
{
    if (m_open) {
        m_file.cancelWriting();
        m_file.commit(); // after cancelWriting, this only removes the temporary file
        m_open = false;
    }
    m_buffer.clear();
}
