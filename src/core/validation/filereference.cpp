#include "core/validation/filereference.h"

#include "core/validation/fieldchecks.h"

namespace FileReference {

QString normalise(const QString& entered)
{
    return CleanText(entered);
}

bool isAcceptable(const QString& normalised)
{
    // The permitted set is exactly the address class.
    return normalised.isEmpty() || CheckAddressChars(normalised) == 0;
}

} // namespace FileReference
