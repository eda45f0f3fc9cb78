#pragma once

#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder in which no file can be created because the system denies access. An ordinary
// folder without write permission serves, except for the superuser, who may write anywhere
// on disk; for it a folder of the kernel's own file system (which refuses even it) is used.
// Empty when neither works: the test then cannot run here.
class UnwritableFolder {
public:
    UnwritableFolder()
    {
        const QString locked = m_parent.filePath(QStringLiteral("locked"));
        QDir(m_parent.path()).mkpath(QStringLiteral("locked"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (deniesAccess(locked)) {
            m_path = locked;
            m_byPermissions = true;
        } else if (deniesAccess(QStringLiteral("/sys/kernel")))
            m_path = QStringLiteral("/sys/kernel");
    }
    ~UnwritableFolder()
    {
        QFile::setPermissions(m_parent.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    QString path() const { return m_path; }
    bool isUsable() const { return !m_path.isEmpty(); }
    // An ordinary folder whose permissions refuse new files (not the superuser's fallback).
    bool deniesByPermissions() const { return m_byPermissions; }
    QString filePath(const QString& name) const { return QDir(m_path).filePath(name); }

private:
    static bool deniesAccess(const QString& folder)
    {
        QFile probe(QDir(folder).filePath(QStringLiteral("parvane-probe.tmp")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return probe.error() == QFileDevice::OpenError &&
               probe.errorString().contains(QStringLiteral("ermission"));
    }

    QTemporaryDir m_parent;
    QString m_path;
    bool m_byPermissions = false;
};
