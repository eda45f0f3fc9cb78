#include "pdf/formfieldplan.h"

#include "core/model/payeeanswers.h"
#include "pdf/declarationanswers.h"
#include "pdf/declarationfields.h"

#include <utility>

using namespace Qt::StringLiterals;
using DeclarationFields::Field;

namespace FormFieldPlan {

namespace {

struct MarkOption {
    const QString& answer;
    Field field;
};

void add(FormFieldValues& values, Field field, QString value)
{
    values.append({DeclarationFields::name(field), std::move(value)});
}

// Marks the box whose answer equals the given one exactly; nothing when none does.
template <std::size_t N>
void markMatching(FormFieldValues& values, const QString& answer, const MarkOption (&options)[N])
{
    for (const MarkOption& option : options) {
        if (answer == option.answer)
            add(values, option.field, DeclarationFields::Mark);
    }
}

} // namespace

QString displayAbn(const QString& abn)
{
    if (abn.size() != 11)
        return abn;
    return abn.left(2) + u' ' + abn.mid(2, 3) + u' ' + abn.mid(5, 3) + u' ' + abn.mid(8, 3);
}

FormFieldValues blankDeclaration(const PayerOnForm& payer)
{
    FormFieldValues values;
    if (payer.name.size() < LongPayerNameLength)
        values.append({DeclarationFields::PayerName, payer.name});
    else
        values.append({DeclarationFields::PayerLongName, payer.name});
    values.append({DeclarationFields::PayerAbn, displayAbn(payer.abn)});
    return values;
}

FormFieldValues prefilledDeclaration(const PayerOnForm& payer, const DeclarationSnapshot& payee)
{
    FormFieldValues values = blankDeclaration(payer);
    add(values, Field::Tfn, payee.tfn);

    const MarkOption titles[] = {{DeclarationAnswers::Mr, Field::Mr},
                                 {DeclarationAnswers::Mrs, Field::Mrs},
                                 {DeclarationAnswers::Miss, Field::Miss},
                                 {DeclarationAnswers::Ms, Field::Ms}};
    markMatching(values, payee.title, titles);
    const bool standardTitle =
        payee.title == DeclarationAnswers::Mr || payee.title == DeclarationAnswers::Mrs ||
        payee.title == DeclarationAnswers::Miss || payee.title == DeclarationAnswers::Ms;
    if (!standardTitle)
        add(values, Field::OtherTitle, payee.title);

    add(values, Field::Surname, payee.surname);
    add(values, Field::FirstName, payee.firstName);
    add(values, Field::GivenNames, payee.otherGivenNames);
    add(values, Field::PrevSurname, payee.prevSurname);
    add(values, Field::PrevFirstName, payee.prevFirstName);
    add(values, Field::PrevGivenNames, payee.prevOtherGivenNames);
    add(values, Field::DobDay, payee.dobDay);
    add(values, Field::DobMonth, payee.dobMonth);
    add(values, Field::DobYear, payee.dobYear);
    add(values, Field::Address1, payee.address1);
    add(values, Field::Address2, payee.address2);
    add(values, Field::Suburb, payee.suburb);
    add(values, Field::State, payee.state);
    add(values, Field::Postcode, payee.postcode);
    // The declaration has no country box; writing one is harmless and keeps the field list
    // the same for any template that has it.
    add(values, Field::Country, payee.country);
    add(values, Field::Email, payee.email);

    const MarkOption bases[] = {{PayeeAnswers::FullTime, Field::FullTime},
                                {PayeeAnswers::PartTime, Field::PartTime},
                                {PayeeAnswers::Casual, Field::Casual},
                                {PayeeAnswers::LabourHire, Field::LabourHire},
                                {PayeeAnswers::Superannuation, Field::Super}};
    markMatching(values, payee.basisOfPayment, bases);
    const MarkOption residencies[] = {
        {PayeeAnswers::AustralianResident, Field::Resident},
        {PayeeAnswers::ForeignResident, Field::ForeignResident},
        {PayeeAnswers::WorkingHolidayMaker, Field::WorkingHolidayMaker}};
    markMatching(values, payee.residency, residencies);
    const MarkOption thresholds[] = {{DeclarationAnswers::Yes, Field::ThresholdYes},
                                     {DeclarationAnswers::No, Field::ThresholdNo}};
    markMatching(values, payee.taxFreeThreshold, thresholds);
    const MarkOption helpAnswers[] = {{DeclarationAnswers::Yes, Field::HelpYes},
                                      {DeclarationAnswers::No, Field::HelpNo}};
    markMatching(values, payee.helpDebt, helpAnswers);

    add(values, Field::SignedDay, payee.signedDay);
    add(values, Field::SignedMonth, payee.signedMonth);
    add(values, Field::SignedYear, payee.signedYear);
    return values;
}

FormFieldValues mediaForm(const MediaFormDetails& details)
{
    const bool fullAbn = details.supplierAbn.size() == 11;
    const auto abnPart = [&](qsizetype from, qsizetype length) {
        return fullAbn ? details.supplierAbn.mid(from, length) : QString();
    };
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
        {u"WPN1"_s, abnPart(0, 2)},
        {u"WPN2"_s, abnPart(2, 3)},
        {u"WPN3"_s, abnPart(5, 3)},
        {u"WPN4"_s, abnPart(8, 3)},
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
