#pragma once

#include <QString>

// What the user is told when a file cannot be made in a folder: "Sorry1" when the system denies
// access, "Sorry3" for any other reason. Every file the program writes says it the same way.
namespace WriteAccessMessages {

inline const QString AccessDenied =
    QStringLiteral("Sorry1 - you do not seem to have write access to this \nfolder, please try a "
                   "different location.");
inline const QString CannotWrite =
    QStringLiteral("Sorry3 - you do not seem to have write access to this \nfolder, please try a "
                   "different location.");

// A folder cannot be written to: AccessDenied or CannotWrite.
const QString& ForFolder(bool accessDenied);
// A folder setting of the Preferences cannot be written to: names the folder ("Report",
// "TFNDEC.N01" …) and the Browse button (1 to 4) that chooses another.
QString ForFolderSetting(bool accessDenied, const QString& folderName, int browseButton);

} // namespace WriteAccessMessages
