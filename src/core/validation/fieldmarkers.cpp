#include "core/validation/fieldmarkers.h"

void FieldMarkers::mark(PayeeField field, MarkerKind kind)
{
    if (kind == MarkerKind::Error)
        m_errors.set(std::size_t(field));
    else if (kind == MarkerKind::Warning)
        m_warnings.set(std::size_t(field));
}

MarkerKind FieldMarkers::kind(PayeeField field) const
{
    if (hasError(field))
        return MarkerKind::Error;
    if (hasWarning(field))
        return MarkerKind::Warning;
    return MarkerKind::None;
}
