#pragma once

#include <QString>

// What the program says when another copy of it, or another program, has the report too.
namespace ReportMessages {

using namespace Qt::StringLiterals;

// %1: who holds it and since when ("parvane, process 4242 on office-pc, since …").
inline const QString InUse = u"This report is open in another copy of Parvane: %1."_s;
inline const QString OpenReadOnlyQuestion =
    InUse + u"\n\nDo you want to open it read-only? You can then save it only under another "
            u"name, with Save As."_s;
inline const QString ChangedElsewhere =
    u"This report has been changed by another program since it was opened here.\n\nDo you "
    u"want to replace it with the report as it is here?"_s;

} // namespace ReportMessages
