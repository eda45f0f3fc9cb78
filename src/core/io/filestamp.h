#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>

// A file's size and last change as the program last read or wrote it, to notice that another
// program changed it since.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        return {info.size(), info.lastModified()};
    }
    bool operator==(const FileStamp&) const = default;
};
