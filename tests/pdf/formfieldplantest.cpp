/*
 * Checks FormFieldPlan, which turns payer details and a payee record into ordered name/value lists
 * for the declaration form and the media form. The helpers find and names read those lists. find
 * returns nullopt for a name that was never written, which lets tests tell an untouched field from
 * one written empty. The declaration tests fix the payer-name length limit, ABN grouping, field
 * order, title handling and choice marks. The media-form tests fix field order, WPN splitting,
 * address joining, date splitting and values taken from a Report.
 */
#include "pdf/formfieldplan.h"

#include "core/model/payeeanswers.h"
#include "pdf/declarationanswers.h"
#include "pdftestsupport.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using PdfTestSupport::samplePayee;

namespace {

// Returns the value of the first entry with this name, or nullopt when none was written.
std::optional<QString> find(const FormFieldValues& values, const QString& name)
{
    for (const FormFieldValue& value : values) {
        if (value.name == name)
            return value.value;
    }
    return std::nullopt;
}

QStringList names(const FormFieldValues& values)
{
    QStringList list;
    for (const FormFieldValue& value : values)
        list.append(value.name);
    return list;
}

// 55 characters is the longest name that still goes to the one-line Payer box.
TEST(FormFieldPlan, PayerNameOf55CharactersGoesToTheOneLineBox)
{
    const QString name(55, u'N');
    const FormFieldValues values = FormFieldPlan::blankDeclaration({name, u"53004085616"_s});
    EXPECT_EQ(names(values), (QStringList{u"Payer"_s, u"ABN"_s}));
    EXPECT_EQ(find(values, u"Payer"_s), name);
}

// At 56 characters only PayerLong is written, and Payer is left out entirely.
TEST(FormFieldPlan, PayerNameOf56CharactersGoesToTheLongBoxOnly)
{
    const QString name(56, u'N');
    const FormFieldValues values = FormFieldPlan::blankDeclaration({name, u"53004085616"_s});
    EXPECT_EQ(names(values), (QStringList{u"PayerLong"_s, u"ABN"_s}));
    EXPECT_EQ(find(values, u"PayerLong"_s), name);
}

// Only an 11-character ABN is grouped 2-3-3-3. Ten, twelve or no characters are written exactly as
// stored.
TEST(FormFieldPlan, OnlyAnElevenCharacterAbnIsGrouped)
{
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {u"5300408561"_s, u"5300408561"_s},
        {u"53004085616"_s, u"53 004 085 616"_s},
        {u"530040856161"_s, u"530040856161"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        const FormFieldValues values = FormFieldPlan::blankDeclaration({u"Acme"_s, c.stored});
        EXPECT_EQ(find(values, u"ABN"_s), c.shown) << c.stored.toStdString();
    }
}

// Only the marked box of each question is written, so the unmarked title, basis and residency
// boxes do not appear in the list.
TEST(FormFieldPlan, PrefilledDeclarationWritesTheFieldsInOrder)
{
    const FormFieldValues values =
        FormFieldPlan::prefilledDeclaration({u"Acme"_s, u"53004085616"_s}, samplePayee());
    const QStringList expected = {
        u"Payer"_s,       u"ABN"_s,        u"TFN1"_s,     u"Ms"_s,         u"Surname"_s,
        u"FirstName"_s,   u"GivenNames"_s, u"PSurname"_s, u"PFirstName"_s, u"pGivenNames"_s,
        u"DOB1"_s,        u"DOB2"_s,       u"DOB3"_s,     u"AddLine1"_s,   u"AddLine2"_s,
        u"AddSuburb"_s,   u"State"_s,      u"PCode1"_s,   u"Country"_s,    u"email"_s,
        u"Casual"_s,      u"Resident"_s,   u"TFTYes"_s,   u"HELPNo"_s,     u"SignedDay"_s,
        u"SignedMonth"_s, u"SignedYear"_s};
    EXPECT_EQ(names(values), expected);
    EXPECT_EQ(find(values, u"Ms"_s), u"x"_s);
    EXPECT_EQ(find(values, u"DOB3"_s), u"1985"_s);
    EXPECT_EQ(find(values, u"Country"_s), u"AUSTRALIA"_s);
}

TEST(FormFieldPlan, OtherTitleIsTypedAndMarksNoBox)
{
    CCards payee = samplePayee();
    payee.SetTitle(u"Dr"_s);
    const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
    EXPECT_EQ(find(values, u"Other1"_s), u"Dr"_s);
    for (const QString& box : {u"Mr"_s, u"Mrs"_s, u"Miss"_s, u"Ms"_s})
        EXPECT_FALSE(find(values, box)) << box.toStdString();
}

TEST(FormFieldPlan, StandardTitleLeavesOtherUntouched)
{
    CCards payee = samplePayee();
    payee.SetTitle(u"Mr"_s);
    const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
    EXPECT_EQ(find(values, u"Mr"_s), u"x"_s);
    EXPECT_FALSE(find(values, u"Other1"_s));
}

// Unlike a standard title, an empty title still writes Other1, as an empty string.
TEST(FormFieldPlan, EmptyTitleIsWrittenAsAnEmptyOtherTitle)
{
    CCards payee = samplePayee();
    payee.SetTitle(QString());
    const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
    EXPECT_EQ(find(values, u"Other1"_s), QString());
}

// An unanswered yes/no question writes neither box, not even an empty one.
TEST(FormFieldPlan, UnansweredQuestionsLeaveBothBoxesEmpty)
{
    CCards payee = samplePayee();
    payee.SetTaxFreeThreshold(QString());
    payee.SetHelpDebt(QString());
    const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
    for (const QString& box : {u"TFTYes"_s, u"TFTNo"_s, u"HELPYes"_s, u"HELPNo"_s})
        EXPECT_FALSE(find(values, box)) << box.toStdString();
}

// Choices must match the stored answer exactly. A lower-case letter, a trailing space, or "yes" or
// "Yes" in place of "1" marks no box at all.
TEST(FormFieldPlan, ChoicesAreMatchedExactly)
{
    CCards payee = samplePayee();
    payee.SetBasisOfPayment(u"full-time employment"_s);
    payee.SetResidency(u"An Australian resident for tax purposes "_s);
    payee.SetTaxFreeThreshold(u"yes"_s);
    payee.SetHelpDebt(u"Yes"_s); // the record holds "1" or "0"
    const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
    for (const QString& box :
         {u"Fulltime"_s, u"Parttime"_s, u"Casual"_s, u"Labourhire"_s, u"Super"_s, u"Resident"_s,
          u"ForeignResident"_s, u"WorkingHolidayMaker"_s, u"TFTYes"_s, u"TFTNo"_s, u"HELPYes"_s,
          u"HELPNo"_s})
        EXPECT_FALSE(find(values, box)) << box.toStdString();
}

TEST(FormFieldPlan, EveryBasisAndResidencyMarksItsOwnBox)
{
    const struct {
        QString answer;
        QString box;
        bool basis;
    } cases[] = {
        {PayeeAnswers::FullTime, u"Fulltime"_s, true},
        {PayeeAnswers::PartTime, u"Parttime"_s, true},
        {PayeeAnswers::Casual, u"Casual"_s, true},
        {PayeeAnswers::LabourHire, u"Labourhire"_s, true},
        {PayeeAnswers::Superannuation, u"Super"_s, true},
        {PayeeAnswers::AustralianResident, u"Resident"_s, false},
        {PayeeAnswers::ForeignResident, u"ForeignResident"_s, false},
        {PayeeAnswers::WorkingHolidayMaker, u"WorkingHolidayMaker"_s, false},
    };
    for (const auto& c : cases) {
        CCards payee = samplePayee();
        payee.setText(c.basis ? CCards::Field::BasisOfPayment : CCards::Field::Residency, c.answer);
        const FormFieldValues values = FormFieldPlan::prefilledDeclaration({u"Acme"_s, {}}, payee);
        EXPECT_EQ(find(values, c.box), u"x"_s) << c.answer.toStdString();
    }
}

// Positional initialisation, so it depends on the member order of MediaFormDetails. The next
// test's expected values show which slot feeds which field.
MediaFormDetails completeMediaDetails()
{
    return {u"Parvane Payroll"_s, u"51824753556"_s, u"Level 2"_s,        u"12 Main St"_s,
            u"Adelaide"_s,        u"SA"_s,          u"5000"_s,           u"Jo Citizen"_s,
            u"0882001234"_s,      u"0882001235"_s,  u"jo@example.com"_s, u"01/01/2021"_s,
            u"14/01/2021"_s};
}

// Each date "dd/mm/yyyy" is split into Day, Month and Year. The 11-digit ABN is split 2-3-3-3 into
// WPN1 to WPN4. The two street lines are joined with ", ".
TEST(FormFieldPlan, MediaFormWritesItsFieldsInOrder)
{
    const FormFieldValues values = FormFieldPlan::mediaForm(completeMediaDetails());
    const FormFieldValues expected = {
        {u"Day1"_s, u"01"_s},
        {u"Month1"_s, u"01"_s},
        {u"Year1"_s, u"2021"_s},
        {u"Day2"_s, u"14"_s},
        {u"Month2"_s, u"01"_s},
        {u"Year2"_s, u"2021"_s},
        {u"Supplier_name"_s, u"Parvane Payroll"_s},
        {u"WPN1"_s, u"51"_s},
        {u"WPN2"_s, u"824"_s},
        {u"WPN3"_s, u"753"_s},
        {u"WPN4"_s, u"556"_s},
        {u"Business_address"_s, u"Level 2, 12 Main St"_s},
        {u"Suburb/town"_s, u"Adelaide"_s},
        {u"State"_s, u"SA"_s},
        {u"Postcode"_s, u"5000"_s},
        {u"Contact_name"_s, u"Jo Citizen"_s},
        {u"Email_address"_s, u"jo@example.com"_s},
        {u"Phone_number"_s, u"0882001234"_s},
        {u"Fax_number"_s, u"0882001235"_s},
    };
    EXPECT_EQ(values, expected);
}

// When either street line is empty, the other is written alone with no ", ".
TEST(FormFieldPlan, MediaFormAddressOfOneLineHasNoSeparator)
{
    MediaFormDetails details = completeMediaDetails();
    details.street2.clear();
    EXPECT_EQ(find(FormFieldPlan::mediaForm(details), u"Business_address"_s), u"Level 2"_s);
    details.street1.clear();
    details.street2 = u"12 Main St"_s;
    EXPECT_EQ(find(FormFieldPlan::mediaForm(details), u"Business_address"_s), u"12 Main St"_s);
}

// A 10-digit ABN leaves all four WPN parts empty. A date with a one-digit day, or no date, leaves
// all three of its parts empty. Each of these fields is still written, as an empty string.
TEST(FormFieldPlan, MediaFormLeavesShortAbnAndDatesEmpty)
{
    MediaFormDetails details = completeMediaDetails();
    details.supplierAbn = u"5182475355"_s;
    details.startDate = u"1/01/2021"_s;
    details.endDate = QString();
    const FormFieldValues values = FormFieldPlan::mediaForm(details);
    for (const QString& name : {u"WPN1"_s, u"WPN2"_s, u"WPN3"_s, u"WPN4"_s, u"Day1"_s, u"Month1"_s,
                                u"Year1"_s, u"Day2"_s, u"Month2"_s, u"Year2"_s})
        EXPECT_EQ(find(values, name), QString()) << name.toStdString();
}

TEST(FormFieldPlan, MediaDetailsComeFromTheReport)
{
    Report report;
    report.SetSupplierName(u"Supplier"_s);
    report.SetSupplierAbn(u"51824753556"_s);
    report.SetSupplierFax(u"0882001235"_s);
    report.SetEndDate(u"14/01/2021"_s);
    const MediaFormDetails details = MediaFormDetails::fromReport(report);
    EXPECT_EQ(details.supplierName, u"Supplier"_s);
    EXPECT_EQ(details.fax, u"0882001235"_s);
    EXPECT_EQ(details.endDate, u"14/01/2021"_s);
    // No start date is set on the report, yet "01/01/2021" is expected.
    EXPECT_EQ(details.startDate, u"01/01/2021"_s);
}

} // namespace
