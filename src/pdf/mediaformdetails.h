/*
 * Holds what the media form prints, copied from the report by fromReport. Dates and ABN stay as
 * the report stores them; FormFieldPlan::mediaForm splits them into boxes.
 */
#pragma once

#include "core/model/report.h"

#include <QString>

// What the media form shows: the supplier who posts the lodgement file and the report's
// fortnight, dates as DD/MM/YYYY.
struct MediaFormDetails {
    QString supplierName;
    QString supplierAbn;
    QString street1;
    QString street2;
    QString suburb;
    QString state;
    QString postcode;
    QString contactName;
    QString contactPhone;
    QString fax;
    QString email;
    QString startDate;
    QString endDate;

    // Brace initialisation follows member order, so reordering or inserting a member shifts every
    // value after it without a compile error.
    static MediaFormDetails fromReport(const Report& report)
    {
        return {report.GetSupplierName(),
                report.GetSupplierAbn(),
                report.GetSupplierStreet1(),
                report.GetSupplierStreet2(),
                report.GetSupplierSuburb(),
                report.GetSupplierState(),
                report.GetSupplierPostcode(),
                report.GetSupplierContactName(),
                report.GetSupplierContactPhone(),
                report.GetSupplierFax(),
                report.GetSupplierEmail(),
                report.GetStartDate(),
                report.GetEndDate()};
    }
};
