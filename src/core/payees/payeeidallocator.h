#pragma once

#include <QStringView>

class Report;

// Gives imported payees their IDs without ever replacing a payee already in the report.
// An ID the file gives is kept when it is free; a taken ID (already in the report, or given
// twice in one file) and an unreadable one both end up as a fresh ID above every ID seen, and
// the report's HighestPayeeId follows every ID issued.
class PayeeIdAllocator {
public:
    // Payee IDs have at most nine digits.
    static constexpr int MaxPayeeId = 999'999'999;
    // What an ID column that is not a number reads as.
    static constexpr int UnreadableId = 100'000;

    explicit PayeeIdAllocator(Report& report) : m_report(report) {}

    // The ID the file's first column asks for: blanks removed, an empty value 0, anything that
    // is not a decimal number of at most nine digits UnreadableId.
    static int requestedId(QStringView column);

    // The ID to store the next imported payee under; raises HighestPayeeId. The caller stores
    // the payee under it before asking for the next one.
    int allocate(QStringView column);

private:
    int freshId() const;

    Report& m_report;
};
