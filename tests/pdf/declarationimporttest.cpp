/*
 * Checks how DeclarationImport turns a DeclarationRead into a CCards payee, and how importFile and
 * importFiles add payees to a Report. Some tests build a read by hand with declarationWith, so one
 * import rule is tested on its own. Others pass a fixture PDF through DeclarationReader::read
 * first, which tests the reader and the import together. The round-trip test feeds FormFieldPlan's
 * prefilled output back in, which ties the writer's field names and marks to the import's. The
 * DeclarationImportFiles fixture starts each test with payee 41 and an unmodified report, so added
 * IDs, counts and the modified flag can be checked exactly.
 */
#include "pdf/declarationimport.h"

#include "pdf/declarationboxes.h"
#include "pdf/declarationreader.h"
#include "pdf/formfieldplan.h"
#include "pdf/pdfformsaver.h"
#include "pdf/pdftexts.h"
#include "pdftestsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace PdfTestSupport;
using DeclarationFields::Field;

namespace {

// Builds a read with status Read, storing each value at its field's index and counting it in
// fieldsRead. Unlisted fields stay empty and buttonOnStates is not touched, so every box is judged
// by its text alone. A field listed twice keeps its last value but is counted twice.
DeclarationRead declarationWith(std::initializer_list<std::pair<Field, QString>> values)
{
    DeclarationRead read;
    read.status = DeclarationRead::Status::Read;
    for (const auto& [field, value] : values) {
        read.values[std::size_t(field)] = value;
        ++read.fieldsRead;
    }
    return read;
}

// Two payees that differ in every choice question are each written with prefilledDeclaration. Each
// written value goes to the field whose DeclarationFields name equals it, and written names that
// match no field are dropped. toPayee must then return every boxed record unchanged, which keeps
// the writer's and the importer's names and marks in step.
TEST(DeclarationImport, WhatThePrefilledFormWritesReadsBackAsThePayee)
{
    CCards other = samplePayee();
    other.SetTitle(u"Dr"_s);
    other.SetBasisOfPayment(PayeeAnswers::LabourHire);
    other.SetResidency(PayeeAnswers::WorkingHolidayMaker);
    other.SetTaxFreeThreshold(PayeeAnswers::No);
    other.SetHelpDebt(PayeeAnswers::Yes);
    for (const CCards& payee : {samplePayee(), other}) {
        DeclarationRead read;
        read.status = DeclarationRead::Status::Read;
        for (const FormFieldValue& value : FormFieldPlan::prefilledDeclaration({}, payee)) {
            // A linear search over every field for each written value, matched by exact name.
            for (int i = 0; i < DeclarationFields::Count; ++i) {
                if (DeclarationFields::name(Field(i)) == value.name)
                    read.values[std::size_t(i)] = value.value;
            }
        }
        // Passing the payee's own ID means the ID cannot differ between the two records.
        const CCards back = DeclarationImport::toPayee(read, payee.GetPayeeId());
        // Only the records listed in DeclarationBoxes::Boxes are compared, and each failure is
        // labelled with the form field's name.
        for (const DeclarationBoxes::Box& box : DeclarationBoxes::Boxes)
            EXPECT_EQ(back.text(box.record), payee.text(box.record))
                << DeclarationFields::name(box.field).toStdString();
    }
}

// Compares the whole record, so any field that toPayee sets and that is not listed here fails the
// test.
TEST(DeclarationImport, PayeeFromAFormCompletedWithPypdf)
{
    const CCards payee =
        DeclarationImport::toPayee(DeclarationReader::read(fixture(u"completed_pypdf.pdf"_s)), 12);
    // The ID given to the expected record matches the 12 passed to toPayee.
    CCards expected(12);
    expected.SetTfn(u"123456782"_s);
    expected.SetTitle(u"Ms"_s);
    expected.SetSurname(u"Nguyễn"_s);
    expected.SetFirstName(u"Thị Mai"_s);
    expected.SetSecondName(u"Anne"_s);
    expected.SetPrevSurname(u"O'Brien"_s);
    expected.SetPrevFirstName(u"Mai"_s);
    expected.SetPrevSecondName(u"Anne-Marie"_s);
    expected.SetDobDay(u"05"_s);
    expected.SetDobMonth(u"11"_s);
    expected.SetDobYear(u"1985"_s);
    expected.SetAddress1(u"Unit 4"_s);
    expected.SetAddress2(u"12 Kangaroo Road"_s);
    expected.SetSuburb(u"Glenelg"_s);
    expected.SetState(u"SA"_s);
    expected.SetPostcode(u"5045"_s);
    expected.SetEmail(u"mai.nguyen@example.com"_s);
    expected.SetBasisOfPayment(u"Casual employment"_s);
    expected.SetResidency(u"An Australian resident for tax purposes"_s);
    expected.SetTaxFreeThreshold(u"1"_s);
    expected.SetHelpDebt(u"0"_s);
    // SignaturePresent comes from the form's Hardcopy field, which this fixture holds as "Yes".
    // NameChanged is "1" because a previous surname was filled in.
    expected.SetSignaturePresent(u"1"_s);
    expected.SetSignedDay(u"02"_s);
    expected.SetSignedMonth(u"01"_s);
    expected.SetSignedYear(u"2021"_s);
    expected.SetNameChanged(u"1"_s);
    expected.SetChecked(u"No"_s);
    EXPECT_EQ(payee, expected);
}

// The fixture fills the typed title and the super box, and answers Hardcopy "No". That answer
// gives SignaturePresent "0".
TEST(DeclarationImport, PayeeFromAFormCompletedWithPdftk)
{
    const CCards payee =
        DeclarationImport::toPayee(DeclarationReader::read(fixture(u"completed_pdftk.pdf"_s)), 3);
    EXPECT_EQ(payee.GetTitle(), u"Dr"_s);
    EXPECT_EQ(payee.GetTfn(), u"I am not providing a TFN"_s);
    EXPECT_EQ(payee.GetBasisOfPayment(), u"Superannuation or annuity income stream"_s);
    EXPECT_EQ(payee.GetResidency(), u"A foreign resident for tax purposes"_s);
    EXPECT_EQ(payee.GetTaxFreeThreshold(), u"0"_s);
    EXPECT_EQ(payee.GetHelpDebt(), u"1"_s);
    EXPECT_EQ(payee.GetSignaturePresent(), u"0"_s);
    EXPECT_EQ(payee.GetNameChanged(), u"0"_s);
    // The fixture gives no country, so the country stays a null string.
    EXPECT_EQ(payee.GetCountry(), QString());
    EXPECT_EQ(payee.GetChecked(), u"No"_s);
}

// When both boxes of a yes/no or choice question are marked, the question is left empty rather
// than one mark being picked.
TEST(DeclarationImport, ContradictoryAnswersStayUnanswered)
{
    const CCards payee =
        DeclarationImport::toPayee(DeclarationReader::read(fixture(u"contradictions.pdf"_s)), 1);
    EXPECT_EQ(payee.GetTitle(), u"Miss"_s) << "a marked title wins over a typed one";
    EXPECT_EQ(payee.GetBasisOfPayment(), QString());
    EXPECT_EQ(payee.GetResidency(), QString());
    EXPECT_EQ(payee.GetTaxFreeThreshold(), QString());
    EXPECT_EQ(payee.GetHelpDebt(), QString());
    EXPECT_EQ(payee.GetSignaturePresent(), QString());
}

// The reader returns "australia" as typed on the form, and the upper-casing happens in the import.
TEST(DeclarationImport, CountryIsUpperCased)
{
    const CCards payee = DeclarationImport::toPayee(
        DeclarationReader::read(fixture(u"other_form_country.pdf"_s)), 1);
    EXPECT_EQ(payee.GetCountry(), u"AUSTRALIA"_s);
    EXPECT_EQ(payee.GetTitle(), u"Mr"_s);
    EXPECT_EQ(payee.GetBasisOfPayment(), u"Labour Hire"_s);
}

// Worked cases: Mrs and Ms both marked gives "Mrs", the earlier box. A marked Miss beats a typed
// "Dr". A typed title is kept exactly, spaces included. No title at all gives a null string.
TEST(DeclarationImport, TitleTakesTheFirstMarkedBoxThenTheTypedTitle)
{
    const struct {
        std::initializer_list<std::pair<Field, QString>> values;
        QString title;
    } cases[] = {
        {{{Field::Mrs, u"x"_s}, {Field::Ms, u"x"_s}}, u"Mrs"_s},
        {{{Field::Miss, u"x"_s}, {Field::OtherTitle, u"Dr"_s}}, u"Miss"_s},
        {{{Field::OtherTitle, u"Dr"_s}}, u"Dr"_s},
        {{{Field::OtherTitle, u" Rev "_s}}, u" Rev "_s},
        {{}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclarationImport::toPayee(declarationWith(c.values), 1).GetTitle(), c.title);
}

// Each box marked alone with "x" sets its question. Basis and residency take their full answer
// text, and the yes/no pairs take "1" or "0".
TEST(DeclarationImport, OneMarkedBoxAnswersItsQuestion)
{
    const struct {
        Field box;
        CCards::Field field;
        QString answer;
    } cases[] = {
        {Field::FullTime, CCards::Field::BasisOfPayment, u"Full-time employment"_s},
        {Field::PartTime, CCards::Field::BasisOfPayment, u"Part-time employment"_s},
        {Field::LabourHire, CCards::Field::BasisOfPayment, u"Labour Hire"_s},
        {Field::Super, CCards::Field::BasisOfPayment, u"Superannuation or annuity income stream"_s},
        {Field::Casual, CCards::Field::BasisOfPayment, u"Casual employment"_s},
        {Field::Resident, CCards::Field::Residency, u"An Australian resident for tax purposes"_s},
        {Field::ForeignResident, CCards::Field::Residency,
         u"A foreign resident for tax purposes"_s},
        {Field::WorkingHolidayMaker, CCards::Field::Residency, u"A working holiday maker"_s},
        {Field::ThresholdNo, CCards::Field::TaxFreeThreshold, u"0"_s},
        {Field::ThresholdYes, CCards::Field::TaxFreeThreshold, u"1"_s},
        {Field::HelpNo, CCards::Field::HelpDebt, u"0"_s},
        {Field::HelpYes, CCards::Field::HelpDebt, u"1"_s},
    };
    for (const auto& c : cases) {
        const CCards payee = DeclarationImport::toPayee(declarationWith({{c.box, u"x"_s}}), 1);
        EXPECT_EQ(payee.text(c.field), c.answer) << DeclarationFields::name(c.box).toStdString();
    }
}

// A single space counts as no mark, so ThresholdNo is the only mark of its pair and gives "0"
// instead of a contradiction. The same rule makes Ms the only marked title.
TEST(DeclarationImport, BoxHoldingOnlySpaceIsNotAMark)
{
    const CCards payee = DeclarationImport::toPayee(declarationWith({{Field::ThresholdYes, u" "_s},
                                                                     {Field::ThresholdNo, u"x"_s},
                                                                     {Field::Mr, u" "_s},
                                                                     {Field::Ms, u"x"_s}}),
                                                    1);
    EXPECT_EQ(payee.GetTaxFreeThreshold(), u"0"_s);
    EXPECT_EQ(payee.GetTitle(), u"Ms"_s);
}

// A text box, with no on-states, counts as marked when its trimmed text is non-empty and is not
// "off" in any letter case. A button counts only when its value is one of its own on-states, so
// "On" fails for a box whose on-state is "Yes".
TEST(DeclarationImport, MarkedMeansVisibleAndForABoxOneOfItsOnStates)
{
    const std::optional<QStringList> textBox;
    const std::optional<QStringList> checkBox = QStringList{u"Yes"_s};
    const struct {
        QString value;
        std::optional<QStringList> onStates;
        bool marked;
    } cases[] = {
        {u"x"_s, textBox, true},
        {u"  "_s, textBox, false},
        {u" oFF "_s, textBox, false},
        {u"Yes"_s, checkBox, true},
        {u"Off"_s, checkBox, false},
        {u"On"_s, checkBox, false},                  // ticked-looking, but not this box's own state
        {u"1"_s, QStringList{u"0"_s, u"1"_s}, true}, // a radio button
    };
    for (const auto& c : cases) {
        DeclarationRead read = declarationWith({{Field::ThresholdYes, c.value}});
        // Set after declarationWith, which leaves on-states untouched.
        read.buttonOnStates[std::size_t(Field::ThresholdYes)] = c.onStates;
        EXPECT_EQ(DeclarationImport::toPayee(read, 1).GetTaxFreeThreshold(),
                  c.marked ? u"1"_s : QString())
            << c.value.toStdString();
    }
}

TEST(DeclarationImport, FormWithCheckBoxesFromAnotherProgram)
{
    // Today's unticked boxes hold "Off": read as marks they made every payee "Mr" and left
    // every question unanswered.
    const CCards payee =
        DeclarationImport::toPayee(DeclarationReader::read(fixture(u"checkbox_form.pdf"_s)), 1);
    EXPECT_EQ(payee.GetTitle(), u"Ms"_s);
    EXPECT_EQ(payee.GetBasisOfPayment(), u"Casual employment"_s);
    EXPECT_EQ(payee.GetResidency(), u"An Australian resident for tax purposes"_s);
    EXPECT_EQ(payee.GetTaxFreeThreshold(), u"1"_s);
    EXPECT_EQ(payee.GetHelpDebt(), u"0"_s);
    EXPECT_EQ(payee.GetDobYear(), u"1992"_s);
    EXPECT_EQ(payee.GetState(), u"TAS"_s);
}

// Hardcopy gives SignaturePresent "1" only for exactly "Yes" and "0" only for exactly "No".
// Lower-case "yes" or an empty value leaves it empty. NameChanged is "1" whenever PrevSurname is
// non-empty, even when it is a single space.
TEST(DeclarationImport, HardcopyAndNameChange)
{
    const struct {
        QString hardcopy;
        QString prevSurname;
        QString signature;
        QString nameChanged;
    } cases[] = {
        {u"Yes"_s, u"Smith"_s, u"1"_s, u"1"_s},
        {u"No"_s, QString(), u"0"_s, u"0"_s},
        {u"yes"_s, u" "_s, QString(), u"1"_s},
        {QString(), QString(), QString(), u"0"_s},
    };
    for (const auto& c : cases) {
        const CCards payee = DeclarationImport::toPayee(
            declarationWith({{Field::Hardcopy, c.hardcopy}, {Field::PrevSurname, c.prevSurname}}),
            1);
        EXPECT_EQ(payee.GetSignaturePresent(), c.signature) << c.hardcopy.toStdString();
        EXPECT_EQ(payee.GetNameChanged(), c.nameChanged) << c.prevSurname.toStdString();
    }
}

// Holds one existing payee so tests can check that imports take IDs after it and never replace it.
class DeclarationImportFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the highest ID at 41 and payee 41 present, the first imported payee is expected to
        // get 42.
        m_report.SetHighestPayeeId(41);
        m_report.PutPayee(CCards(41));
        // Cleared so that a test can tell whether an import marked the report as changed.
        m_report.SetModified(false);
    }
    Report m_report;
};

// The middle file is not a PDF. The files on either side are still imported, in order, as 42 and
// 43.
TEST_F(DeclarationImportFiles, FileThatIsNotAPdfIsNamedAndTheOthersAreAdded)
{
    const DeclarationImport::Summary summary = DeclarationImport::importFiles(
        m_report, {fixture(u"completed_pypdf.pdf"_s), fixture(u"not_a_pdf.pdf"_s),
                   fixture(u"completed_pdftk.pdf"_s)});
    EXPECT_EQ(summary.addedPayeeIds, (QList<int>{42, 43}));
    // The message names the failing file by its file name only and is compared character for
    // character.
    EXPECT_EQ(summary.messages,
              QStringList{u"The Payee in not_a_pdf.pdf could not imported due to an error in "
                          u"the pdf."_s});
    EXPECT_EQ(m_report.GetHighestPayeeId(), 43);
    ASSERT_TRUE(m_report.FindPayee(42));
    EXPECT_EQ(m_report.FindPayee(42)->GetSurname(), u"Nguyễn"_s);
    EXPECT_EQ(m_report.FindPayee(42)->GetPayeeId(), 42);
    EXPECT_EQ(m_report.FindPayee(43)->GetSurname(), u"Papadopoulos"_s);
    // One payee from the fixture plus the two imported ones.
    EXPECT_EQ(m_report.PayeeCount(), 3);
    EXPECT_TRUE(m_report.IsModified());
    // The count is 1 although two payees were added, so the batch counts as one change.
    EXPECT_EQ(m_report.GetPayeesChanged(), 1);
}

// Each file fails in a different way. All must return the importFailed message for that file name
// and a non-empty detail, and leave the report exactly as SetUp left it.
TEST_F(DeclarationImportFiles, BrokenFilesAddNoPayee)
{
    for (const QString& name :
         {u"no_form.pdf"_s, u"password.pdf"_s, u"truncated.pdf"_s, u"not_a_pdf.pdf"_s,
          u"broken_xref.pdf"_s, u"cut_in_last_save.pdf"_s}) {
        const Result<int> imported = DeclarationImport::importFile(m_report, fixture(name));
        ASSERT_FALSE(imported.ok()) << name.toStdString();
        EXPECT_EQ(imported.message(), PdfTexts::importFailed(name));
        EXPECT_FALSE(imported.failure().detail.isEmpty());
    }
    EXPECT_EQ(m_report.PayeeCount(), 1);
    EXPECT_EQ(m_report.GetHighestPayeeId(), 41);
    EXPECT_FALSE(m_report.IsModified());
    EXPECT_EQ(m_report.GetPayeesChanged(), 0);
}

// A declaration saved by PdfFormSaver is read back with one field failed (its form has no Country
// field, as the reader tests show). The import must still succeed.
TEST_F(DeclarationImportFiles, OwnDeclarationImportsDespiteItsMissingCountry)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"TFN_Declaration.pdf"_s);
    CCards written(1);
    written.SetSurname(u"Citizen"_s);
    written.SetTitle(u"Mr"_s);
    written.SetTaxFreeThreshold(PayeeAnswers::Yes);
    ASSERT_TRUE(PdfFormSaver::savePrefilledDeclaration({u"Acme"_s, {}}, written, path).ok());
    const Result<int> imported = DeclarationImport::importFile(m_report, path);
    // On failure the reader's detail is printed to help diagnose it.
    ASSERT_TRUE(imported.ok()) << imported.failure().detail.toStdString();
    const CCards* payee = m_report.FindPayee(*imported);
    ASSERT_TRUE(payee);
    EXPECT_EQ(payee->GetSurname(), u"Citizen"_s);
    EXPECT_EQ(payee->GetTitle(), u"Mr"_s);
    EXPECT_EQ(payee->GetTaxFreeThreshold(), u"1"_s);
    // HelpDebt was never set, so neither of its boxes is written and the question comes back
    // unanswered.
    EXPECT_EQ(payee->GetHelpDebt(), QString());
}

TEST_F(DeclarationImportFiles, NextIdStepsOverAPayeeAlreadyHoldingIt)
{
    // A report whose highest ID fell behind its payees must not lose one to the import.
    m_report.PutPayee(CCards(42));
    const Result<int> imported =
        DeclarationImport::importFile(m_report, fixture(u"completed_pdftk.pdf"_s));
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(*imported, 43);
    EXPECT_EQ(m_report.GetHighestPayeeId(), 43);
    // The surname of the payee already holding 42 stays empty, which shows the imported payee did
    // not overwrite it.
    EXPECT_EQ(m_report.FindPayee(42)->GetSurname(), QString());
}

} // namespace
