#pragma once

#include <QString>

// Whether two names lead to one file, judged as the file system sees them rather than as they
// are spelled: through symbolic links, hard links, "..", and for a file that does not exist yet
// by the place it would be made.
namespace FileIdentity {

bool same(const QString& first, const QString& second);

} // namespace FileIdentity
