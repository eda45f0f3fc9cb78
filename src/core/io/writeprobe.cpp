/*
 * Tests a folder by creating, writing and removing a uniquely named scratch file.
 */
#include "core/io/writeprobe.h"

#include <QDir>
#include <QTemporaryFile>

namespace WriteProbe {

bool canWrite(const QString& folder)
{
    // An empty or missing folder fails before any file is made.
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("mytemp-XXXXXX.foo")));
    if (!probe.open())
        return false;
    const bool written = probe.write("probe", 5) == 5 && probe.flush();
    probe.close();
    return written; // QTemporaryFile removes the file
}

} // namespace WriteProbe
