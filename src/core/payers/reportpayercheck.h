#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>
#include <optional>

class Clock;
class LivePayerList;
class Report;

struct ReportPayerCheck {
    // False when the report names no payer (empty PayerKey): nothing else was done.
    bool hasPayer = false;
    // The messages to show, in order (information boxes).
    QStringList messages;
    // Why loading the payer list failed, when it did. A list that is there but cannot be read
    // says nothing about the payer; one that breaks off part-way still holds the payers read.
    std::optional<Failure> loadFailure;
};

// The check that runs after a report has been opened: reloads the live payer list, looks the
// report's payer up by its key and
// - sets PayerStatus to 0, or to 2 when the payer list could not be read or the payer is not
//   in it (generation refuses such a report);
// - copies the list's ABN/WPN into the report when it differs ("The Payer's ABN has been
//   changed as per the current Payer List"); no other field of the report's copy changes.
// The report is not marked modified: the check runs again whenever the report is opened.
ReportPayerCheck CheckReportPayer(Report& report, LivePayerList& payers);

// The same against the live payer list of the given folder, for callers that hold no payer
// list of their own (parvane-cli lodge).
ReportPayerCheck CheckReportPayerInFolder(Report& report, const QString& payerListFolder,
                                          const Clock& clock);
