/*
 * Keeps an error bit and a warning bit for each payee field, as two bitsets indexed by the field's
 * enum value, so one field can hold both. Rules set the bits through mark, and the dialog reads
 * them back for one field or as lists.
 */
#include "core/validation/fieldmarkers.h"

void FieldMarkers::mark(PayeeField field, MarkerKind kind)
{
    // MarkerKind::None sets neither bit, so marking with it changes nothing.
    if (kind == MarkerKind::Error)
        m_errors.set(std::size_t(field));
    else if (kind == MarkerKind::Warning)
        m_warnings.set(std::size_t(field));
}

MarkerKind FieldMarkers::kind(PayeeField field) const
{
    // An error outranks a warning on the same field.
    if (hasError(field))
        return MarkerKind::Error;
    if (hasWarning(field))
        return MarkerKind::Warning;
    return MarkerKind::None;
}

std::vector<PayeeField> FieldMarkers::errorFields() const
{
    std::vector<PayeeField> fields;
    // Fields come out in PayeeField order, not in the order they were marked.
    for (int i = 0; i < PayeeFieldCount; ++i) {
        if (m_errors.test(std::size_t(i)))
            fields.push_back(PayeeField(i));
    }
    return fields;
}

std::vector<PayeeField> FieldMarkers::warningFields() const
{
    std::vector<PayeeField> fields;
    for (int i = 0; i < PayeeFieldCount; ++i) {
        if (m_warnings.test(std::size_t(i)))
            fields.push_back(PayeeField(i));
    }
    return fields;
}
