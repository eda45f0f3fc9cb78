#pragma once

#include <QDialog>
#include <QVariant>

// How a child dialog ended: its result code (QDialog::Accepted or Rejected) and, for the few
// dialogs that hand something back beyond what they write into the report, a value. Such a
// dialog sets its "outcome" property before it closes.
struct DialogOutcome {
    int result = QDialog::Rejected;
    QVariant value;
    bool accepted() const { return result == QDialog::Accepted; }
};

inline constexpr char DialogOutcomeProperty[] = "outcome";
