#pragma once

#include <QString>

// The supplier's optional file reference for a report.
namespace FileReference {

inline const QString InvalidMessage =
    QStringLiteral("The File Ref contains invalid characters, please use alpha numerics only.");

// Trimmed, every run of spaces made one space: the form that is checked and stored.
QString normalise(const QString& entered);
// An empty reference, or one of letters, digits, spaces and ( ) & / ' " - # @ < > only.
bool isAcceptable(const QString& normalised);

} // namespace FileReference
