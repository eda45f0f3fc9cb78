#include "pdf/formfieldplan.h"

#include "core/validation/fieldchecks.h"
#include "pdf/declarationboxes.h"

using namespace Qt::StringLiterals;

namespace FormFieldPlan {

FormFieldValues blankDeclaration(const PayerOnForm& payer)
{
    FormFieldValues values;
    if (payer.name.size() < LongPayerNameLength)
        values.append({DeclarationFields::PayerName, payer.name});
    else
        values.append({DeclarationFields::PayerLongName, payer.name});
    values.append({DeclarationFields::PayerAbn, FormatAbn(payer.abn)});
    return values;
}

FormFieldValues prefilledDeclaration(const PayerOnForm& payer, const CCards& payee)
{
    FormFieldValues values = blankDeclaration(payer);
    for (const DeclarationBoxes::Box& box : DeclarationBoxes::Boxes) {
        const QStringView text = payee.text(box.record);
        const QString name = DeclarationFields::name(box.field);
        if (box.answer) {
            if (text == *box.answer)
                values.append({name, DeclarationFields::Mark});
        } else if (!DeclarationBoxes::answerMarked(payee, box.record)) {
            values.append({name, text.toString()});
        }
    }
    return values;
}

FormFieldValues mediaForm(const MediaFormDetails& details)
{
    // An ABN of any other length than 11 leaves all four boxes empty.
    const QStringList abn = AbnGroups(details.supplierAbn);
    // DD/MM/YYYY: day, month and year; any other length leaves all three empty.
    const auto datePart = [](const QString& date, qsizetype from, qsizetype length) {
        return date.size() == 10 ? date.mid(from, length) : QString();
    };

    // The two address lines share one box. The lines are joined with ", " so the printed
    // address does not run the first line into the second.
    QString address = details.street1;
    if (!details.street1.isEmpty() && !details.street2.isEmpty())
        address += u", "_s;
    address += details.street2;

    return {
        {u"Day1"_s, datePart(details.startDate, 0, 2)},
        {u"Month1"_s, datePart(details.startDate, 3, 2)},
        {u"Year1"_s, datePart(details.startDate, 6, 4)},
        {u"Day2"_s, datePart(details.endDate, 0, 2)},
        {u"Month2"_s, datePart(details.endDate, 3, 2)},
        {u"Year2"_s, datePart(details.endDate, 6, 4)},
        {u"Supplier_name"_s, details.supplierName},
        {u"WPN1"_s, abn.value(0)},
        {u"WPN2"_s, abn.value(1)},
        {u"WPN3"_s, abn.value(2)},
        {u"WPN4"_s, abn.value(3)},
        {u"Business_address"_s, address},
        {u"Suburb/town"_s, details.suburb},
        {u"State"_s, details.state},
        {u"Postcode"_s, details.postcode},
        {u"Contact_name"_s, details.contactName},
        {u"Email_address"_s, details.email},
        {u"Phone_number"_s, details.contactPhone},
        {u"Fax_number"_s, details.fax},
    };
}

} // namespace FormFieldPlan
