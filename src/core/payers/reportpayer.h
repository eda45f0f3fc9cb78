#pragma once

#include "core/payers/payerlist.h"
#include "core/result.h"

#include <QString>

class Report;

// The report's payer name as the PDF declaration dialog shows it: "Update Required" while
// the name has fewer than two characters (no payer chosen yet).
QString PayerNameOrUpdateRequired(const QString& payerName);

// Copies the payer's fields into the report's payer copy (PayerName … PayerFirstReportDate,
// and the reserved text the report carries for its payer). Returns whether any value changed.
bool CopyPayerToReport(const CPayers& payer, Report& report);

// "Select for Report": the payer becomes the report's payer. Sets PayerKey, copies the fields
// (again, even when it already was the report's payer, so that edits reach the report), sets
// PayerStatus to 0 and marks the report modified.
void SelectPayerForReport(const QString& key, const CPayers& payer, Report& report);
// The same for a key of the list; a key the list does not hold is refused with the message
// asking for a tick.
Status SelectPayerForReport(const PayerList& list, const QString& key, Report& report);
