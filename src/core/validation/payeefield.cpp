/*
 * Gives each PayeeField the name used in rule reasons, from a table built on first call.
 */
#include "core/validation/payeefield.h"

#include <array>

using namespace Qt::StringLiterals;

QString PayeeFieldName(PayeeField field)
{
    // Entries are in PayeeField order because the enum's value is the index. A field added to the
    // enum needs its name at the same place, and the field passed must be one of the enumerators.
    static const std::array<QString, PayeeFieldCount> names = {
        u"TFN"_s,
        u"Title"_s,
        u"Surname"_s,
        u"First Given Name"_s,
        u"2nd Given Name"_s,
        u"Previous Surname"_s,
        u"Previous First Given Name"_s,
        u"Previous 2nd Given Name"_s,
        u"Name changed answer"_s,
        u"Date of Birth"_s,
        u"Address Line 1"_s,
        u"Address Line 2"_s,
        u"Suburb"_s,
        u"Postcode"_s,
        u"State"_s,
        u"Country"_s,
        u"Email"_s,
        u"Basis of payment"_s,
        u"Payee Signature Present"_s,
        u"Date Signed"_s,
        u"Employee/Payroll No"_s,
        u"Residency"_s,
        u"Tax-free threshold answer"_s,
        u"HELP debt answer"_s,
        u"Ignore Warnings"_s,
    };
    return names[std::size_t(field)];
}
