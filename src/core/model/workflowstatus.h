#pragma once

#include <QString>

class Report;

// What the main window shows about the report, worked out from the report alone.
struct WorkflowStatus {
    // Status texts as they are shown; an ampersand in a name is shown as itself.
    QString payerText;
    QString supplierText;
    bool payerTextIsLong = false;
    bool supplierTextIsLong = false;
    QString payerName; // the large name under "Payer Name:" (the payer's label text)
    QString abn;       // grouped NN NNN NNN NNN when it has 11 characters
    QString endDate;
    QString payeesIncluded; // the payee count as the payee list or data review last showed it
    QString fileReference;
    QString payeesToCheck; // empty when no payees are listed
    // Payer, date and supplier all present.
    int completedSteps = 0;
    // Generate Files may be used: the three steps complete, payees listed, none left to check.
    bool generateEnabled = false;

    static WorkflowStatus of(const Report& report);

    // Status texts longer than this go into the long-text label.
    static constexpr int ShortTextLimit = 70;
    static QString missingText();
};
