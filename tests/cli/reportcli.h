#pragma once

#include "core/model/reportfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the built parvane-cli, and reads and writes the report files its tests hand it.
namespace ReportCli {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run run(const QStringList& args, const QString& workingFolder = {})
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(PARVANE_CLI_PATH), args);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "parvane-cli did not finish normally";
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Absolute with its drive on Windows too, so that a command run in another folder finds it.
inline QString samplePath(const QString& name)
{
    return QFileInfo(QStringLiteral(PARVANE_SOURCE_DIR "/samples/") + name).absoluteFilePath();
}

inline Report sampleReport()
{
    auto report = ReportFile::load(samplePath(QStringLiteral("sample.tfnr")));
    EXPECT_TRUE(report.ok());
    return report.ok() ? std::move(report).value() : Report();
}

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ReportCli
