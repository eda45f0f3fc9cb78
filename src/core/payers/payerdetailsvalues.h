#pragma once

#include "core/payers/payerfields.h"

#include <QString>
#include <array>
#include <cstddef>
#include <utility>

class Report;

// The fourteen texts of the report's payer that the payer details dialog shows, as stored (the
// ABN/WPN without blanks). The dialog compares what it shows with the snapshot taken when it
// opened, to ask before closing whether a newly selected payer should be kept.
class PayerDetailsValues {
public:
    using Field = PayerField;
    static constexpr int FieldCount = PayerFieldCount;
    // The texts in the order the report file keeps the snapshot.
    using SnapshotTexts = std::array<QString, FieldCount>;

    // The report's payer copy.
    static PayerDetailsValues fromReport(const Report& report);
    // The snapshot the report carries for the dialog.
    static PayerDetailsValues fromSnapshot(const Report& report);

    const QString& text(Field field) const { return m_texts[std::size_t(field)]; }
    void setText(Field field, QString value) { m_texts[std::size_t(field)] = std::move(value); }

    // "Update", or Yes to the question on closing: the values become the report's payer copy,
    // the ABN/WPN with its blanks removed.
    void writeTo(Report& report) const;
    // Keeps the values as the dialog's snapshot (in the report's payer dialog texts).
    void storeAsSnapshot(Report& report) const;
    SnapshotTexts inSnapshotOrder() const;

    // Equal after removing the blanks of both ABN/WPN values, as the dialog compares them.
    bool sameAs(const PayerDetailsValues& other) const;

private:
    std::array<QString, FieldCount> m_texts;
};
