#pragma once

#include "core/messageicon.h"
#include "core/payers/payerentry.h"
#include "core/payers/payerlist.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

class Report;

enum class PayerSaveVerdict {
    Accepted,     // every rule passed: the record may be stored
    DuplicateKey, // add only: the ABN/Branch combination is in the list; the other rules did not
                  // run
    FieldsMarked  // at least one field failed its rule
};

// The outcome of pressing Save in the add or edit payer dialog.
struct PayerEntryCheck {
    PayerSaveVerdict verdict = PayerSaveVerdict::Accepted;
    // The cleaned values to write back into the dialog's fields, the ABN/WPN in its grouped
    // display form. After a duplicate key only the first clean-up has been applied (trimmed,
    // runs of blanks collapsed); state, country and e-mail are adjusted by the later rules.
    PayerEntry cleaned;
    // The fields whose error marker is shown.
    std::set<PayerEntry::Field> marked;
    // The messages to show, in order: the ABN format message of the check digit test, then the
    // duplicate key message or the summary "Please correct all fields marked with an 'E' and
    // press Save again." (shown with a warning icon).
    QStringList messages;
    // The icon of each message, in the same order: the summary with a warning icon, the others
    // as information.
    std::vector<MessageIcon> messageIcons;
    // Why each marked field was marked, in the clerk's words (what a screen reader says of it).
    std::map<PayerEntry::Field, QString> reasons;
    // Add: the new payer's key (ABN/WPN digits followed by the branch). Edit: the existing key.
    QString key;

    bool accepted() const { return verdict == PayerSaveVerdict::Accepted; }
    bool isMarked(PayerEntry::Field field) const { return marked.count(field) != 0; }
    // The reasons of a marked field, or nothing.
    QString reasonFor(PayerEntry::Field field) const
    {
        const auto found = reasons.find(field);
        return found == reasons.end() ? QString() : found->second;
    }
};

// The Save rules of the add payer dialog, including the duplicate key check against the list.
PayerEntryCheck CheckNewPayer(const PayerEntry& typed, const PayerList& list);
// The Save rules of the edit payer dialog: the same rules without the duplicate key check.
PayerEntryCheck CheckEditedPayer(const PayerEntry& typed);

// A new record from accepted values: the ABN/WPN without blanks, the reserved texts empty.
CPayers NewPayerRecord(const PayerEntry& cleaned);
// Writes accepted values into an existing record: reserved text 5 keeps its value, reserved
// texts 6 and 7 become empty.
void UpdatePayerRecord(CPayers& record, const PayerEntry& cleaned);

// Save in the add dialog: checks, and when accepted stores the new record under its key.
// The caller then saves the live list and remembers the key as the one just added.
PayerEntryCheck AddPayer(const PayerEntry& typed, PayerList& list);
// Save in the edit dialog: checks, and when accepted updates the record under its existing
// key, which never changes even when the ABN/WPN or branch did. The caller then saves the live
// list and, once it is saved, calls ShowEditedPayerInReport.
PayerEntryCheck EditPayer(const QString& key, const PayerEntry& typed, PayerList& list);
// When the edited payer is the report's, the report's copy of it is refreshed (and the report
// marked modified when the copy changed). Only after the list is saved: a list that could not be
// saved leaves the report as it was.
void ShowEditedPayerInReport(const QString& key, const CPayers& record, Report& report);
