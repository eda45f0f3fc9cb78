/*
 * Maps a system error code to the program's failure kinds and to the words the user is shown;
 * describe() goes through kindOf(), so both agree on what counts as a full disk.
 */
#include "core/io/filesystemerror.h"

namespace FileSystemError {

FailureKind kindOf(const std::error_code& error)
{
    // Comparing portable conditions rather than raw codes lets system-category codes match the
    // std::errc values they correspond to.
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::no_space_on_device || condition == std::errc::file_too_large)
        return FailureKind::DiskFull;
#ifdef EDQUOT
    // EDQUOT, a spent disk quota, exists only on some platforms, hence the guard; the user is told
    // of it as a full disk.
    if (condition == std::error_condition(EDQUOT, std::generic_category()))
        return FailureKind::DiskFull;
#endif
    if (condition == std::errc::permission_denied ||
        condition == std::errc::operation_not_permitted ||
        condition == std::errc::read_only_file_system)
        return FailureKind::AccessDenied;
    if (condition == std::errc::no_such_file_or_directory)
        return FailureKind::NotFound;
    if (condition == std::errc::device_or_resource_busy || condition == std::errc::text_file_busy)
        return FailureKind::InUse;
    return FailureKind::FileError;
}

QString describe(const std::error_code& error)
{
    if (kindOf(error) == FailureKind::DiskFull)
        return DiskFull;
    return QString::fromStdString(error.message());
}

} // namespace FileSystemError
