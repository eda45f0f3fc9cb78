#pragma once

#include "core/payers/cpayers.h"
#include "core/payers/payerfields.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <utility>

// The values of the add and edit payer dialogs, as typed or as the Save rules cleaned them:
// one text per edit field and the first report date of the date picker.
class PayerEntry {
public:
    // One per field that the dialogs show; the error markers are keyed by it too.
    using Field = PayerField;
    static constexpr int FieldCount = PayerFieldCount;

    // What the add dialog opens with: branch "001", the given date (now), all else empty.
    static PayerEntry forNewPayer(qint64 nowSecondsSinceEpoch);
    // What the edit dialog opens with: the record's values, the ABN/WPN in its grouped display
    // form when it has 11 characters.
    static PayerEntry fromRecord(const CPayers& record);
    // Writes the values into a record: the ABN/WPN without blanks, the reserved texts left as
    // they are.
    void writeTo(CPayers& record) const;

    const QString& text(Field field) const { return m_texts[std::size_t(field)]; }
    void setText(Field field, QString value) { m_texts[std::size_t(field)] = std::move(value); }

    qint64 firstReportDate() const { return m_firstReportDate; }
    void setFirstReportDate(qint64 secondsSinceEpoch) { m_firstReportDate = secondsSinceEpoch; }

    bool operator==(const PayerEntry& other) const = default;

private:
    std::array<QString, FieldCount> m_texts;
    qint64 m_firstReportDate = 0;
};
