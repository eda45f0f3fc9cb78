#pragma once

#include <QString>
#include <map>

class Clock;
class Report;
struct CheckAllResult;

// Why a payee is marked "Error": the reason Check All found, in the clerk's words, so that the
// lists can say what to fix. The reasons of the last Check All are kept; a payee marked
// "Error" in an earlier session (or before this dialog opened) is asked of the rule book
// again on a copy, which gives the same answer because a payee only becomes "Error" through
// Check All and any later Save makes it "Yes". Nothing here changes the report.
class PayeeErrorReasons {
public:
    PayeeErrorReasons(const Report& report, const Clock& clock);

    // Keeps the reasons of a Check All just run.
    void remember(const CheckAllResult& result);
    // The reason the payee failed, or nothing when it is not marked "Error".
    QString reasonFor(int payeeId) const;

private:
    const Report& m_report;
    const Clock& m_clock;
    mutable std::map<int, QString> m_reasons;
};
