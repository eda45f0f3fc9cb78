/*
 * Checks DeclarationReader::read on fixture PDFs and raw byte buffers. It covers the status
 * returned (Read, NothingRead or Failed), the values indexed by DeclarationFields, the counts of
 * fields read and failed, the tab-separated listing and the detail text. In every case shown,
 * fieldsRead plus fieldsFailed is 38: 37+1, 5+33, 0+38. Damaged files, including saves that were
 * cut short or have bytes appended, must fail outright with a detail mentioning damage, and must
 * never yield partial values.
 */
#include "pdf/declarationreader.h"

#include "pdf/formtemplates.h"
#include "pdf/pdfformsaver.h"
#include "pdftestsupport.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace PdfTestSupport;
using DeclarationFields::Field;

namespace {

TEST(DeclarationReader, ReadsAFormCompletedWithPypdfIncludingUtf16Choices)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"completed_pypdf.pdf"_s));
    ASSERT_EQ(read.status, DeclarationRead::Status::Read) << read.detail.toStdString();
    // The one failed field is Country, which the listing below shows with a name and no value.
    EXPECT_EQ(read.fieldsRead, 37);
    EXPECT_EQ(read.fieldsFailed, 1);
    const std::pair<Field, QString> expected[] = {
        {Field::Tfn, u"123456782"_s},
        {Field::Ms, u"x"_s},
        {Field::Mr, QString()},
        {Field::Surname, u"Nguyễn"_s},
        {Field::FirstName, u"Thị Mai"_s},
        {Field::GivenNames, u"Anne"_s},
        {Field::PrevSurname, u"O'Brien"_s},
        {Field::PrevGivenNames, u"Anne-Marie"_s},
        {Field::DobDay, u"05"_s},
        {Field::DobMonth, u"11"_s},
        {Field::DobYear, u"1985"_s},
        {Field::State, u"SA"_s},
        {Field::Postcode, u"5045"_s},
        {Field::Casual, u"x"_s},
        {Field::Resident, u"x"_s},
        {Field::ThresholdYes, u"x"_s},
        {Field::HelpNo, u"x"_s},
        {Field::SignedDay, u"02"_s},
        {Field::SignedMonth, u"01"_s},
        {Field::SignedYear, u"2021"_s},
        {Field::Hardcopy, u"Yes"_s},
        {Field::Email, u"mai.nguyen@example.com"_s},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(read.value(field), value) << DeclarationFields::name(field).toStdString();
}

TEST(DeclarationReader, ReadsAFormCompletedWithPdftk)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"completed_pdftk.pdf"_s));
    ASSERT_EQ(read.status, DeclarationRead::Status::Read) << read.detail.toStdString();
    EXPECT_EQ(read.value(Field::Tfn), u"I am not providing a TFN"_s);
    EXPECT_EQ(read.value(Field::OtherTitle), u"Dr"_s);
    EXPECT_EQ(read.value(Field::Address1), u"1/200 Smith & Sons Lane"_s);
    EXPECT_EQ(read.value(Field::State), u"NT"_s);
    EXPECT_EQ(read.value(Field::Postcode), u"0800"_s);
    EXPECT_EQ(read.value(Field::DobDay), u"31"_s);
    EXPECT_EQ(read.value(Field::Super), u"x"_s);
    EXPECT_EQ(read.value(Field::Hardcopy), u"No"_s);
}

// The listing has one "name = value" entry per field in DeclarationFields order, each followed by
// a tab, including the last.
TEST(DeclarationReader, ListsEveryFieldForDiagnosis)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"completed_pypdf.pdf"_s));
    EXPECT_TRUE(read.listing.startsWith(u"TFN1 = 123456782\tMr = \tMrs = \t"_s))
        << read.listing.left(60).toStdString();
    // A field the form lacks gets its name and nothing more.
    EXPECT_TRUE(read.listing.contains(u"PCode1 = 5045\tCountry = Fulltime = "_s));
    EXPECT_TRUE(read.listing.endsWith(u"email = mai.nguyen@example.com\t"_s));
}

// Reads the embedded blank template: 37 fields are found and all are empty.
TEST(DeclarationReader, OwnBlankTemplateReadsEveryFieldButCountry)
{
    const DeclarationRead read =
        DeclarationReader::read(QByteArrayView(FormTemplates::bytes(FormTemplate::Declaration)));
    EXPECT_EQ(read.status, DeclarationRead::Status::Read);
    EXPECT_EQ(read.fieldsRead, 37);
    EXPECT_EQ(read.fieldsFailed, 1);
    for (const QString& value : read.values)
        EXPECT_TRUE(value.isEmpty());
}

// Only the five names shared with the declaration are read, and their values are left raw, so the
// country keeps its lower case.
TEST(DeclarationReader, AnotherFormSharingSomeNamesReadsThoseOnly)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"other_form_country.pdf"_s));
    EXPECT_EQ(read.status, DeclarationRead::Status::Read);
    EXPECT_EQ(read.fieldsRead, 5);
    EXPECT_EQ(read.fieldsFailed, 33);
    EXPECT_EQ(read.value(Field::Country), u"australia"_s);
}

// Unlike password.pdf in BrokenInputs, this file opens and its fields are read.
TEST(DeclarationReader, FormWithAnOwnerPasswordOnlyIsRead)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"owner_password.pdf"_s));
    ASSERT_EQ(read.status, DeclarationRead::Status::Read) << read.detail.toStdString();
    EXPECT_EQ(read.value(Field::Surname), u"Papadopoulos"_s);
}

// A Failed read counts no fields as read or failed. NothingRead, for a PDF without a form, counts
// all 38 as failed. Every Failed case must explain itself in detail.
TEST(DeclarationReader, BrokenInputs)
{
    const struct {
        QString file;
        DeclarationRead::Status status;
        int fieldsFailed;
    } cases[] = {
        {u"not_a_pdf.pdf"_s, DeclarationRead::Status::Failed, 0},
        {u"truncated.pdf"_s, DeclarationRead::Status::Failed, 0},
        {u"password.pdf"_s, DeclarationRead::Status::Failed, 0},
        {u"no_form.pdf"_s, DeclarationRead::Status::NothingRead, 38},
        {u"no such file.pdf"_s, DeclarationRead::Status::Failed, 0},
    };
    for (const auto& c : cases) {
        const DeclarationRead read = DeclarationReader::read(fixture(c.file));
        EXPECT_EQ(read.status, c.status) << c.file.toStdString();
        EXPECT_EQ(read.fieldsRead, 0) << c.file.toStdString();
        EXPECT_EQ(read.fieldsFailed, c.fieldsFailed) << c.file.toStdString();
        for (const QString& value : read.values)
            EXPECT_TRUE(value.isEmpty()) << c.file.toStdString();
        if (c.status == DeclarationRead::Status::Failed) {
            EXPECT_FALSE(read.detail.isEmpty()) << c.file.toStdString();
        }
    }
}

// An empty buffer, a bare header and a single NUL byte must all fail rather than be read as an
// empty form.
TEST(DeclarationReader, EmptyAndTinyInputsFail)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("%PDF-1.4\n"), QByteArray(1, '\0')})
        EXPECT_EQ(DeclarationReader::read(QByteArrayView(bytes)).status,
                  DeclarationRead::Status::Failed);
}

TEST(DeclarationReader, SaveCutShortIsDamaged)
{
    // A payee's program that stopped while appending its changes: the new values are in the
    // file but the table that finds them is missing. What the PDF library recovers from such a
    // file cannot be trusted to be the whole declaration, so none of it is taken.
    QTemporaryDir folder;
    const QString output = folder.filePath(u"declaration.pdf"_s);
    CCards payee(1);
    payee.SetSurname(u"Citizen"_s);
    payee.SetState(u"VIC"_s);
    ASSERT_TRUE(PdfFormSaver::savePrefilledDeclaration({u"Acme"_s, {}}, payee, output).ok());
    QByteArray bytes = readAll(output);
    // The last "xref" belongs to the save appended by PdfFormSaver, as the next assert checks,
    // because it lies past the length of the blank template.
    const qsizetype lastTable = bytes.lastIndexOf("xref");
    ASSERT_GT(lastTable, FormTemplates::bytes(FormTemplate::Declaration).size());
    // Keeps "xref" and the six bytes after it, so the table starts but is cut off.
    bytes.truncate(lastTable + 10);

    const DeclarationRead read = DeclarationReader::read(QByteArrayView(bytes));
    EXPECT_EQ(read.status, DeclarationRead::Status::Failed);
    EXPECT_EQ(read.fieldsRead, 0);
    EXPECT_TRUE(read.detail.contains(u"damaged"_s)) << read.detail.toStdString();
}

// Fields changed in the later save take its values, and fields it left alone keep their earlier
// ones.
TEST(DeclarationReader, DeclarationSavedTwiceReadsItsLastSave)
{
    const DeclarationRead read = DeclarationReader::read(fixture(u"saved_twice.pdf"_s));
    ASSERT_EQ(read.status, DeclarationRead::Status::Read) << read.detail.toStdString();
    EXPECT_EQ(read.value(Field::Surname), u"Pappas"_s);     // the second save
    EXPECT_EQ(read.value(Field::DobYear), u"1961"_s);       // the first save
    EXPECT_EQ(read.value(Field::FirstName), u"Nikolaos"_s); // as first completed
}

TEST(DeclarationReader, DamagedFilesAreNeverTakenForWhole)
{
    const QByteArray whole = readAll(fixture(u"saved_twice.pdf"_s));
    ASSERT_TRUE(whole.endsWith("%%EOF\n"));
    // The search starts before the final "%%EOF\n", so it finds the previous save's marker. Adding
    // 6 steps past that marker and its newline, giving the first byte of the last save.
    const qsizetype lastSave = whole.lastIndexOf("%%EOF", whole.size() - 7) + 6;
    const struct {
        const char* what;
        QByteArray bytes;
        bool damaged;
    } cases[] = {
        {"broken cross-reference table", readAll(fixture(u"broken_xref.pdf"_s)), true},
        {"cut inside its last save", readAll(fixture(u"cut_in_last_save.pdf"_s)), true},
        {"cut in the middle", whole.left(whole.size() / 2), true},
        {"cut one byte into the last save", whole.left(lastSave + 1), true},
        {"something appended after the end", whole + "1 0 obj\n<<", true},
        {"blank lines after the end", whole + "\r\n\r\n \0", false},
        {"whole", whole, false},
    };
    for (const auto& c : cases) {
        const DeclarationRead read = DeclarationReader::read(QByteArrayView(c.bytes));
        if (!c.damaged) {
            EXPECT_EQ(read.status, DeclarationRead::Status::Read) << c.what;
            EXPECT_EQ(read.value(Field::Surname), u"Pappas"_s) << c.what;
            continue;
        }
        EXPECT_EQ(read.status, DeclarationRead::Status::Failed) << c.what;
        EXPECT_EQ(read.fieldsRead, 0) << c.what;
        EXPECT_TRUE(read.detail.contains(u"damaged"_s)) << c.what;
    }
}

} // namespace
