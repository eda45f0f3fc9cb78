#pragma once

#include <QString>

// Whether the program can create files in a folder: creates a scratch file of a unique name
// there and removes it again. A user's own file is never touched.
namespace WriteProbe {
bool canWrite(const QString& folder);
// Why a folder cannot be written to: true when it is there but the system denies this user
// writing to it ("Sorry1"), false for any other reason ("Sorry3").
bool accessDenied(const QString& folder);
} // namespace WriteProbe
