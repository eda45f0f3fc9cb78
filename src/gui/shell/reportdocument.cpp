/*
 * Holds the one open report together with what the window shows about it: the saved-to path, the
 * password, the title and the file this copy has open, with its lock and stamp. Every setter
 * stores its value and then emits changed(), so the main window redraws from a single signal.
 * startNew clears everything and lets holdOpenFile release the lock and emit the signal. Releasing
 * the lock through takeOpenFileLock leaves the open file read-only until holdOpenFile is given a
 * lock again.
 */
#include "gui/shell/reportdocument.h"

#include "gui/shell/productinfo.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

ReportDocument::ReportDocument() = default;

ReportDocument::~ReportDocument() = default;

void ReportDocument::replaceReport(Report report)
{
    m_report = std::move(report);
    emit changed();
}

void ReportDocument::setModified(bool modified)
{
    m_report.SetModified(modified);
    emit changed();
}

void ReportDocument::startNew()
{
    // None of these clearing steps emits changed(); the holdOpenFile call below emits it once,
    // after everything is cleared.
    m_report.reset();
    m_path.clear();
    m_password.clear();
    m_title = untitled();
    holdOpenFile({}, nullptr);
}

void ReportDocument::holdOpenFile(const QString& path, std::unique_ptr<FileLock> lock)
{
    m_openFile = path;
    // The stamp is taken after the path is stored, so an empty path stamps no file.
    m_lock = std::move(lock); // the lock held so far, if any, is let go
    stampOpenFile();
    emit changed();
}

std::unique_ptr<FileLock> ReportDocument::takeOpenFileLock()
{
    std::unique_ptr<FileLock> lock = std::move(m_lock);
    emit changed(); // read-only until the lock is held again
    return lock;
}

void ReportDocument::setPath(const QString& path)
{
    m_path = path;
    // Only the file name becomes the title: "C:/data/june.rpt" gives "june.rpt".
    m_title = QFileInfo(path).fileName();
    emit changed();
}

void ReportDocument::forgetPath()
{
    // The title keeps the old file name.
    m_path.clear();
    emit changed();
}

void ReportDocument::setPassword(const QString& password)
{
    m_password = password;
    emit changed();
}

void ReportDocument::setTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

QString ReportDocument::windowTitle() const
{
    // With the title "june.rpt" and no lock on an open file, this gives "june.rpt (read-only) - "
    // followed by the application title.
    const QString readOnly = isReadOnly() ? u" (read-only)"_s : QString();
    return m_title + readOnly + u" - "_s + ProductInfo::applicationTitle();
}

QString ReportDocument::untitled()
{
    return u"untitled"_s;
}
