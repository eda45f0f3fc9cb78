#include "core/io/writeprobe.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace WriteProbe {

bool canWrite(const QString& folder)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("mytemp-XXXXXX.foo")));
    if (!probe.open())
        return false;
    const bool written = probe.write("probe", 5) == 5 && probe.flush();
    probe.close();
    return written; // QTemporaryFile removes the file
}

bool accessDenied(const QString& folder)
{
    const QFileInfo info(folder);
    return info.exists() && info.isDir() && !info.isWritable();
}

} // namespace WriteProbe
