#pragma once

#include "core/io/filelock.h"
#include "core/io/filestamp.h"
#include "core/model/report.h"

#include <QString>
#include <memory>

// The one open report with what the window shows about it: the file it came from (if the
// program remembers one) and its title.
class ReportDocument {
public:
    ReportDocument();
    ~ReportDocument();

    Report& report() { return m_report; }
    const Report& report() const { return m_report; }

    // An empty report with no file: "untitled".
    void startNew();

    // The file the report is saved to by Save; empty when Save must ask for a name.
    QString path() const { return m_path; }
    // Remembers the file and takes its name as the title.
    void setPath(const QString& path);
    void forgetPath() { m_path.clear(); }

    // The password the report was opened or saved with, kept while it is open so that Save
    // seals it again; empty for a plain report.
    const QString& password() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }

    // The report file this copy of the program has open: read from or last saved to, kept
    // also after Open (which does not remember it for Save). Its lock tells other copies; a
    // report opened while another copy held it has no lock and is read-only (Save asks for
    // another name). The stamp is the file as read or written, to notice another program's
    // change before Save replaces it.
    const QString& openFile() const { return m_openFile; }
    bool isReadOnly() const { return !m_openFile.isEmpty() && !m_lock; }
    bool holdsLock() const { return m_lock != nullptr; }
    const FileStamp& openFileStamp() const { return m_stamp; }
    void holdOpenFile(const QString& path, std::unique_ptr<FileLock> lock);
    void stampOpenFile() { m_stamp = FileStamp::of(m_openFile); }
    // Hands the lock on the open file over, to whoever reads that file again.
    std::unique_ptr<FileLock> takeOpenFileLock() { return std::move(m_lock); }

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // "<title> - Parvane", as the main window's caption.
    QString windowTitle() const;

    static QString untitled();

private:
    Report m_report;
    QString m_path;
    QString m_password;
    QString m_title = untitled();
    QString m_openFile;
    std::unique_ptr<FileLock> m_lock;
    FileStamp m_stamp;
};
