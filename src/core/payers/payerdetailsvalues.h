#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <utility>

class Report;

// The fourteen texts of the report's payer that the payer details dialog shows, in the order
// of its snapshot. The dialog compares what it shows with the snapshot taken when it opened, to
// ask before closing whether a newly selected payer should be kept.
class PayerDetailsValues {
public:
    enum class Field : int {
        LegalName,
        Abn,
        TradingName,
        Branch,
        Address1,
        Address2,
        Suburb,
        State,
        Postcode,
        Country,
        ContactName,
        ContactPhone,
        Email,
        Ref
    };
    static constexpr int FieldCount = 14;

    // The report's payer copy as stored (the ABN/WPN without blanks).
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

    // Equal after removing the blanks of both ABN/WPN values, as the dialog compares them.
    bool sameAs(const PayerDetailsValues& other) const;

private:
    std::array<QString, FieldCount> m_texts;
};
