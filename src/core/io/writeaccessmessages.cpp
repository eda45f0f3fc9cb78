/*
 * Picks or builds the text shown when a folder cannot be written to, choosing the Sorry1 or Sorry3
 * wording from whether access was denied.
 */
#include "core/io/writeaccessmessages.h"

using namespace Qt::StringLiterals;

namespace WriteAccessMessages {

const QString& ForFolder(bool accessDenied)
{
    return accessDenied ? AccessDenied : CannotWrite;
}

QString ForFolderSetting(bool accessDenied, const QString& folderName, int browseButton)
{
    return u"%1 - you do not seem to have write access to the %2 folder, Click Browse %3 to "
           u"select a different location."_s
               .arg(accessDenied ? u"Sorry1"_s : u"Sorry3"_s, folderName)
               .arg(browseButton);
}

} // namespace WriteAccessMessages
