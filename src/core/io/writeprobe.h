#pragma once

#include <QString>

// Whether the program can create files in a folder: creates a scratch file of a unique name
// there and removes it again. A user's own file is never touched.
namespace WriteProbe {
bool canWrite(const QString& folder);
}
