#pragma once

#include "core/model/report.h"

#include <QString>

// The one open report with what the window shows about it: the file it came from (if the
// program remembers one) and its title.
class ReportDocument {
public:
    ReportDocument() = default;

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
};
