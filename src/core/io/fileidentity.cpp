#include "core/io/fileidentity.h"

#include <QFileInfo>
#include <filesystem>

namespace FileIdentity {

namespace {

// Where a write to the name would land: a symbolic link that points nowhere yet is followed
// too, since the file would be made at its target.
std::filesystem::path landing(const QString& name)
{
    QFileInfo info(name);
    for (int depth = 0; depth < 16 && info.isSymLink(); ++depth)
        info = QFileInfo(info.symLinkTarget());
    std::error_code error;
    std::filesystem::path path =
        std::filesystem::weakly_canonical(info.filesystemAbsoluteFilePath(), error);
    return error ? info.filesystemAbsoluteFilePath() : path;
}

} // namespace

bool same(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const std::filesystem::path a = landing(first);
    const std::filesystem::path b = landing(second);
    std::error_code error;
    // Both there: one file is one file, however many names it has (hard links too).
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error) && !error;
    return a == b;
}

} // namespace FileIdentity
