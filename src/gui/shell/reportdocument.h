#pragma once

#include "core/io/filelock.h"
#include "core/io/filestamp.h"
#include "core/model/report.h"

#include <QObject>
#include <QString>
#include <memory>

// The one open report with what the window shows about it: the file it came from (if the
// program remembers one) and its title.
//
// changed() is the one signal that the report or its document has changed: a payee stored,
// imported or deleted, Check All, the payer chosen, the date, the supplier, the file reference,
// the counts the payee list publishes, a report read, rebuilt or started anew, its title or its
// modified mark. The main window listens to it alone to show the report again. The document's
// own setters emit it; whoever changes report() in place calls notifyChanged() afterwards.
class ReportDocument final : public QObject {
    Q_OBJECT

public:
    ReportDocument();
    ~ReportDocument() override;

    Report& report() { return m_report; }
    const Report& report() const { return m_report; }
    // Says that report() has been changed in place: emits changed().
    void notifyChanged() { emit changed(); }

    // Takes the report read from a file or rebuilt from another, in place of the one open.
    void replaceReport(Report report);
    // The modified mark: set by a change, cleared by Save (or by leaving the changes).
    void setModified(bool modified);

    // An empty report with no file: "untitled".
    void startNew();

    // The file the report is saved to by Save; empty when Save must ask for a name.
    QString path() const { return m_path; }
    // Remembers the file and takes its name as the title.
    void setPath(const QString& path);
    void forgetPath();

    // The password the report was opened or saved with, kept while it is open so that Save
    // seals it again; empty for a plain report.
    const QString& password() const { return m_password; }
    void setPassword(const QString& password);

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
    std::unique_ptr<FileLock> takeOpenFileLock();

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // "<title> - Parvane", as the main window's caption.
    QString windowTitle() const;

    static QString untitled();

signals:
    void changed();

private:
    Report m_report;
    QString m_path;
    QString m_password;
    QString m_title = untitled();
    QString m_openFile;
    std::unique_ptr<FileLock> m_lock;
    FileStamp m_stamp;
};
