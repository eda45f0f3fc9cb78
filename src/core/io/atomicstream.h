#pragma once

#include "core/io/atomicfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Writes a user file piece by piece as it is made, with the same promise as AtomicFile::write:
// until commit() succeeds the file that was there stays as it was, and a failure, a cancel or
// destruction without commit leaves it untouched. Pieces are gathered in a buffer of about a
// megabyte, so that writing many small pieces costs what writing the whole file at once does.
class AtomicStream {
public:
    explicit AtomicStream(const QString& path);
    ~AtomicStream();
    AtomicStream(const AtomicStream&) = delete;
    AtomicStream& operator=(const AtomicStream&) = delete;

    // Creates the temporary file beside the target. On failure `created` is false.
    AtomicFile::WriteOutcome open();
    // False once anything has failed; the failure is kept for commit() to report.
    bool write(QByteArrayView bytes);
    // The space of the buffer to fill directly: append to it, then call flushIfFull().
    QByteArray& buffer() { return m_buffer; }
    bool flushIfFull();
    // Writes what is left, flushes and puts the file in place of the old one.
    AtomicFile::WriteOutcome commit();
    // Drops the temporary file; the old file stays.
    void cancel();

    bool failed() const { return m_failed; }
    const QString& path() const { return m_path; }

private:
    bool flushBuffer();

    QString m_path;
    QSaveFile m_file;
    QByteArray m_buffer;
    bool m_open = false;
    bool m_failed = false;
};
