#pragma once

#include "core/validation/fieldmarkers.h"
#include "core/validation/payeeentry.h"
#include "core/validation/payeerules.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The check the Payee Details dialog runs when Save or PDF is pressed: every rule of the rule
// book over the values on screen, all failing fields marked together.

enum class SaveButton { Save, Pdf };

inline const QString SaveBlockedMessage =
    QStringLiteral("Please correct all highlighted entries and press Save again.");
inline const QString PdfBlockedMessage =
    QStringLiteral("Please correct all highlighted entries and press PDF again.");
// The message (exclamation icon) for a refused Save or PDF.
const QString& BlockedMessage(SaveButton button);

// One failing rule as the dialog sees it, for a tooltip or a status line.
struct PayeeFinding {
    int rule = 0;
    PayeeField field = PayeeField::Tfn;
    MarkerKind kind = MarkerKind::None; // Error or Warning
    QString reason;

    bool operator==(const PayeeFinding&) const = default;
};

struct ScreenCheck {
    FieldMarkers markers;        // includes the W beside "Ignore Warnings" when showIgnoreWarnings
    int errorCount = 0;          // failing error rules
    int warningCount = 0;        // warning groups with a warning, at most 7; stored as WarningCount
    bool ignoreWarnings = false; // the box as it was ticked
    // Refused: an error, or a warning while "Ignore Warnings" is not ticked. Show
    // BlockedMessage() and store nothing.
    bool blocked = false;
    // Unignored warnings: make "Ignore Warnings" visible and show its W marker.
    bool showIgnoreWarnings = false;
    // Failing rules in rule order, withdrawn warnings left out.
    std::vector<PayeeFinding> findings;
};

// Runs the rule book over the dialog's values. now is the local date and time the date signed
// must not be later than.
ScreenCheck CheckPayeeOnScreen(const PayeeEntry& entry, const QDateTime& now);

// "Ignore Warnings" is shown when the dialog opens on a payee saved with warnings ignored.
bool ShowIgnoreWarningsAtOpen(const CCards& payee);
