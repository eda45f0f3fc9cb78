/*
 * Checks the PDF form templates built into the program. Both templates must begin with a PDF
 * header. The declaration template must hold exactly the expected field names, with every field
 * blank except Text1. The media form must hold every field that FormFieldPlan::mediaForm fills.
 * templateFields parses a template's bytes and returns an empty field map when parsing fails, so a
 * bad template shows up as failed expectations rather than a crash.
 */
#include "pdf/formtemplates.h"

#include "pdf/declarationfields.h"
#include "pdf/formfieldplan.h"
#include "pdf/pdfformfields.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

PdfFormFields::Fields templateFields(FormTemplate which)
{
    const QByteArray bytes = FormTemplates::bytes(which);
    Result<PdfFormFields::Fields> fields = PdfFormFields::read(QByteArrayView(bytes));
    EXPECT_TRUE(fields.ok());
    // An empty map on failure makes the callers' comparisons fail on their own, after the single
    // EXPECT above has already reported the parse error.
    return fields.ok() ? *fields : PdfFormFields::Fields{};
}

TEST(FormTemplates, BothAreBuiltIntoTheProgram)
{
    for (FormTemplate which : {FormTemplate::Declaration, FormTemplate::MediaForm})
        EXPECT_TRUE(FormTemplates::bytes(which).startsWith("%PDF-1."));
}

TEST(FormTemplates, DeclarationHasExactlyTheFieldsTheProgramAndPayeesUse)
{
    QStringList expected = {u"Text1"_s, u"Payer"_s, u"PayerLong"_s,
                            u"ABN"_s,   u"Text2"_s, u"Text3"_s};
    for (const char16_t* name : DeclarationFields::Names)
        expected.append(QString::fromUtf16(name));
    expected.removeAll(u"Country"_s); // the declaration asks for an address in Australia
    // The names are read back by iterating the fields, so this comparison expects them in sorted
    // order; sorting the expected list is what makes the two lists match.
    expected.sort();

    QStringList names;
    for (const auto& [name, field] : templateFields(FormTemplate::Declaration))
        names.append(name);
    EXPECT_EQ(names, expected);
}

TEST(FormTemplates, DeclarationStartsBlankButForItsNote)
{
    for (const auto& [name, field] : templateFields(FormTemplate::Declaration)) {
        // Text1 is the one field allowed to carry text in the untouched template; every other
        // field must read back as an empty string.
        if (name != u"Text1") {
            EXPECT_EQ(field.value, QString()) << name.toStdString();
        }
    }
}

TEST(FormTemplates, MediaFormHasEveryFieldTheProgramFills)
{
    const PdfFormFields::Fields fields = templateFields(FormTemplate::MediaForm);
    // Given empty details, the plan still names every field it would fill, so this checks names
    // only, not values.
    for (const FormFieldValue& value : FormFieldPlan::mediaForm({}))
        EXPECT_TRUE(fields.contains(value.name)) << value.name.toStdString();
}

} // namespace
