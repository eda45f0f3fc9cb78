#pragma once

#include "core/model/report.h"

#include <QString>

// The payer as both declaration forms show it.
struct PayerOnForm {
    QString name; // the report's payer name
    QString abn;  // the report's payer ABN as stored, 11 digits when complete

    static PayerOnForm fromReport(const Report& report)
    {
        return {report.GetPayerName(), report.GetPayerAbn()};
    }
};
