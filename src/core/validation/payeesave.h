#pragma once

#include "core/messageicon.h"
#include "core/model/report.h"
#include "core/result.h"
#include "core/validation/payeeentry.h"
#include "core/validation/screencheck.h"

#include <QDateTime>
#include <QString>
#include <variant>

// Storing what the Payee Details dialog holds: the new-payee ID, the record, and the report's
// highest ID. The dialog shows the messages; nothing here shows anything.

// The new-payee ID messages. The first two go with the information icon.
inline const QString PayeeIdMissingMessage = QStringLiteral("You must provide a unique ID number.");
inline const QString PayeeIdTooLongMessage =
    QStringLiteral("The unique ID number must be less than 10 digits.");
inline const QString PayeeIdNotPositiveMessage =
    QStringLiteral("Unique ID number must be a valid positive integer, max 9 digits.");
inline const QString PayeeIdExistsMessage =
    QStringLiteral("This Unique ID already exists - please choose another.");

// The ID a new payee is offered: one above the highest the report has issued.
QString DefaultNewPayeeId(const Report& report);

// The "Payee ID:" text of a new payee, trimmed: 1 to 9 digits making a positive number that no
// payee of the report has yet. The failure's message is one of the four above.
Result<int> CheckNewPayeeId(const QString& text, const Report& report);

// Inserts a new payee under its ID, raises HighestPayeeId to it when it is higher, and marks
// the payees changed and the report modified.
void StoreNewPayee(Report& report, CCards payee);
// Overwrites the payee with the record's ID and marks the payees changed and the report
// modified.
void StoreEditedPayee(Report& report, CCards payee);

struct PayeeSaveOutcome {
    ScreenCheck check; // markers, counts and the "Ignore Warnings" decision
    bool stored = false;
    int payeeId = 0; // the ID stored under, when stored
    // When not stored: the message to show (the blocked message or an ID message).
    QString message;
    MessageIcon icon = MessageIcon::None;
};

// Who is saved: a new payee, under the ID typed in the "Payee ID:" box, or the payee of the
// report with that ID, overwritten.
struct NewPayee {
    QString payeeIdText;
};
struct ExistingPayee {
    int payeeId = 0;
};
using PayeeToSave = std::variant<NewPayee, ExistingPayee>;

// Save (or the save that PDF starts) in one call: the rule book over the entry, then, when it
// passes, the new payee's ID and the store.
PayeeSaveOutcome SavePayee(Report& report, const PayeeEntry& entry, const PayeeToSave& payee,
                           SaveButton button, const QDateTime& now);
