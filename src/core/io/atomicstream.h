#pragma once

#include "core/io/bytesink.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>

class QIODevice;
class QTemporaryFile;

// Who may read a file the program writes.
enum class FileSecrecy {
    // It holds tax file numbers: a new file is its owner's only; one that replaces a file keeps
    // that file's owner and group permissions, but never gives anything to other users.
    Private,
    // The payer list, which an office may share: it keeps the permissions and group of the file
    // it replaces; a new one gets the user's usual permissions.
    Shared,
    // It holds tax file numbers and replaces a file that did not (a report protected with a
    // password, written plain again): its owner's only, whatever that file allowed.
    OwnerOnly,
};

// Writes a user file so that a failure, a cancel or destruction without commit leaves the file
// that was there as it was. The bytes go to a temporary file beside the target, readable by its
// owner only from the moment it exists; commit() makes it durable, gives it its permissions and
// puts it in place. Pieces are gathered in a buffer of about a megabyte, so that writing many
// small pieces costs what writing the whole file at once does.
//
// Failures carry the system's reason as the message ("the disk is full", "Permission denied")
// and the file with it as the detail; callers put the words the user is shown in front.
class AtomicStream final : public ByteSink {
public:
    explicit AtomicStream(const QString& path, FileSecrecy secrecy = FileSecrecy::Private);
    ~AtomicStream() override;
    AtomicStream(const AtomicStream&) = delete;
    AtomicStream& operator=(const AtomicStream&) = delete;

    // Creates the temporary file beside the target (beside a symbolic link's target: the link
    // stays). Refuses a folder, and a link to a file of another user.
    Status open();
    // Whether open() made the temporary file: a failure after that came while writing.
    bool created() const { return m_created; }

    // False once anything has failed; the failure is kept for commit() to report.
    bool write(QByteArrayView bytes);
    // The space of the buffer to fill directly: append to it, then call flushIfFull().
    QByteArray& buffer() override { return m_buffer; }
    bool flushIfFull() override;
    // The temporary file itself, for writers that need a device (the buffer is written first).
    QIODevice& device();

    // Writes what is left, forces it onto the disk and puts the file in place of the old one.
    Status commit();
    // commit() in two halves, for files that are put in place together (placeTogether()).
    Status finish();
    Status place();
    // Drops the temporary file; the old file stays.
    void cancel();

    bool failed() const { return m_failure.has_value(); }
    const QString& path() const { return m_path; }
    // The file that is written (after open()): the path, or the target of a link at the path.
    const QString& target() const { return m_target; }

private:
    bool fail(FailureKind kind, const QString& reason);
    bool flushBuffer();
    void givePermissions();

    QString m_path;
    QString m_target; // the file really written: a symbolic link's target
    FileSecrecy m_secrecy;
    std::unique_ptr<QTemporaryFile> m_file; // until finished
    QString m_temporary;                    // its name, until it is put in place
    QByteArray m_buffer;
    bool m_created = false;
    bool m_finished = false;
    std::optional<Failure> m_failure;
};

// Puts finished streams in place, all or none: when one cannot be put in place, the files the
// ones before it replaced are brought back.
Status placeTogether(std::initializer_list<AtomicStream*> streams);
