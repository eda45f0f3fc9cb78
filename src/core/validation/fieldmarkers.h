#pragma once

#include "core/validation/payeefield.h"

#include <bitset>
#include <vector>

enum class MarkerKind { None, Error, Warning };

// Which markers the Payee Details dialog shows: an "E" and/or a "W" beside each field. A field
// can carry both at once (a one-letter surname with a comma in it), so the two are kept apart.
class FieldMarkers {
public:
    void mark(PayeeField field, MarkerKind kind);
    void clearWarning(PayeeField field) { m_warnings.reset(std::size_t(field)); }

    bool hasError(PayeeField field) const { return m_errors.test(std::size_t(field)); }
    bool hasWarning(PayeeField field) const { return m_warnings.test(std::size_t(field)); }
    // Error when the field has an error marker, else Warning when it has a warning marker.
    MarkerKind kind(PayeeField field) const;

    std::vector<PayeeField> errorFields() const;
    std::vector<PayeeField> warningFields() const;
    bool empty() const { return m_errors.none() && m_warnings.none(); }

    bool operator==(const FieldMarkers&) const = default;

private:
    std::bitset<PayeeFieldCount> m_errors;
    std::bitset<PayeeFieldCount> m_warnings;
};
