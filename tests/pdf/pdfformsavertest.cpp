/*
 * Tests PdfFormSaver's three saves (blank declaration, prefilled declaration and media form) and
 * PdfFormWriter::fill. Each test works in a fresh temporary folder and reads its output back with
 * PdfFormFields or DeclarationReader. A saved form must start with the bytes of its embedded
 * template, showing it was appended to rather than rewritten. It must carry the expected values
 * and leave nothing in the folder but the output. Failure cases cover a missing payer, a missing
 * or read-only folder, an output path that is a folder, and templates that are not PDFs or need a
 * password. Each failure case checks the form's own message and that no file is left.
 */
#include "pdf/pdfformsaver.h"

#include "pdf/declarationreader.h"
#include "pdf/formfieldplan.h"
#include "pdf/formtemplates.h"
#include "pdf/pdfformwriter.h"
#include "pdf/pdftexts.h"
#include "pdftestsupport.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PdfTestSupport;

namespace {

// The payer most tests save with; its 11-digit ABN reads back spaced as "53 004 085 616".
const PayerOnForm Payer{u"Orrindale Bakery & Cafe Pty Ltd"_s, u"53004085616"_s};

// The sample payee with other answers to every multiple-choice question, and a name the
// form's standard font cannot show.
CCards otherPayee()
{
    // Starting from samplePayee keeps every other answer set, so each change below picks a
    // different box in its group than the sample does.
    CCards s = samplePayee();
    s.SetSurname(u"Nguyễn-Smith"_s);
    s.SetBasisOfPayment(u"Labour Hire"_s);
    s.SetResidency(u"A working holiday maker"_s);
    s.SetTaxFreeThreshold(PayeeAnswers::No);
    s.SetHelpDebt(PayeeAnswers::Yes);
    s.SetTitle(u"Mrs"_s);
    return s;
}

class PdfFormSaverTest : public ::testing::Test {
protected:
    // Stops the test before it runs when the temporary folder could not be made, since every path
    // below lies inside it.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QStringList files() const
    {
        // Hidden files are listed too, so a leftover dot-named temporary file would still show;
        // sorting by name lets the result be compared with a sorted list.
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Removed with its contents when the test ends, so files never carry over from one test to the
    // next.
    QTemporaryDir m_folder;
};

TEST_F(PdfFormSaverTest, BlankDeclarationIsTheTemplateWithThePayerAppended)
{
    const QString output = path(u"TFNDeclaration.pdf"_s);
    const Result<QString> saved = PdfFormSaver::saveBlankDeclaration(Payer, output);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
    EXPECT_EQ(*saved, PdfTexts::BlankSaved);

    const QByteArray bytes = readAll(output);
    const QByteArray templateBytes = FormTemplates::bytes(FormTemplate::Declaration);
    // A tiny or empty template would make the startsWith check below pass whatever was written, so
    // its size is checked first.
    ASSERT_GT(templateBytes.size(), 1000);
    ASSERT_GT(bytes.size(), templateBytes.size());
    EXPECT_TRUE(bytes.startsWith(templateBytes)) << "not an incremental update";

    const PdfFormFields::Fields fields = fieldsOf(output);
    EXPECT_EQ(valueOf(fields, u"Payer"_s), Payer.name);
    // A short name fills Payer and leaves PayerLong empty; the next test shows the reverse.
    EXPECT_EQ(valueOf(fields, u"PayerLong"_s), QString());
    EXPECT_EQ(valueOf(fields, u"ABN"_s), u"53 004 085 616"_s);
    EXPECT_EQ(valueOf(fields, u"Surname"_s), QString());
    // The saver writes the template to a file beside the output, and that file must be gone after
    // a successful save.
    EXPECT_EQ(files(), QStringList{u"TFNDeclaration.pdf"_s}) << "temporary template left behind";
}

TEST_F(PdfFormSaverTest, LongPayerNameGoesToTheLongBox)
{
    const QString name =
        u"The Trustee for the Orrindale Family Trust trading as Orrindale Bakery"_s;
    const QString output = path(u"long.pdf"_s);
    // The 10-digit ABN is not grouped into spaces; it reads back exactly as given.
    ASSERT_TRUE(PdfFormSaver::saveBlankDeclaration({name, u"5300408561"_s}, output).ok());
    const PdfFormFields::Fields fields = fieldsOf(output);
    EXPECT_EQ(valueOf(fields, u"Payer"_s), QString());
    EXPECT_EQ(valueOf(fields, u"PayerLong"_s), name);
    EXPECT_EQ(valueOf(fields, u"ABN"_s), u"5300408561"_s);
}

TEST_F(PdfFormSaverTest, BlankDeclarationWithoutPayerIsRefused)
{
    const QString output = path(u"TFNDeclaration.pdf"_s);
    // A payer with an empty name is refused before any file is made, even though the ABN is
    // present.
    const Result<QString> saved =
        PdfFormSaver::saveBlankDeclaration({{}, u"53004085616"_s}, output);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(), PdfTexts::SelectPayerFirst);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PdfFormSaverTest, PrefilledDeclarationReadsBackAsEntered)
{
    const QString output = path(u"TFN_Declaration.pdf"_s);
    const CCards payee = otherPayee();
    const Result<QString> saved = PdfFormSaver::savePrefilledDeclaration(Payer, payee, output);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
    EXPECT_EQ(*saved, PdfTexts::PrefilledSaved);
    EXPECT_TRUE(readAll(output).startsWith(FormTemplates::bytes(FormTemplate::Declaration)));

    using DeclarationFields::Field;
    const DeclarationRead read = DeclarationReader::read(output);
    ASSERT_EQ(read.status, DeclarationRead::Status::Read);
    // 37 read plus 1 failed covers the 38 fields listed below; the one failure is Country.
    EXPECT_EQ(read.fieldsRead, 37);
    EXPECT_EQ(read.fieldsFailed, 1) << "the declaration has no Country box";
    // Each multiple-choice answer becomes "x" in one box of its group and leaves the rest empty.
    // The title "Mrs" marks only Mrs, "Labour Hire" marks LabourHire, and the "No" threshold
    // answer marks ThresholdNo. Country reads empty although samplePayee sets it.
    const std::pair<Field, QString> expected[] = {
        {Field::Tfn, payee.GetTfn()},
        {Field::Mr, QString()},
        {Field::Mrs, u"x"_s},
        {Field::Miss, QString()},
        {Field::Ms, QString()},
        {Field::OtherTitle, QString()},
        {Field::Surname, payee.GetSurname()},
        {Field::FirstName, payee.GetFirstName()},
        {Field::GivenNames, payee.GetSecondName()},
        {Field::PrevSurname, payee.GetPrevSurname()},
        {Field::PrevFirstName, payee.GetPrevFirstName()},
        {Field::PrevGivenNames, payee.GetPrevSecondName()},
        {Field::DobDay, u"05"_s},
        {Field::DobMonth, u"11"_s},
        {Field::DobYear, u"1985"_s},
        {Field::Address1, payee.GetAddress1()},
        {Field::Address2, payee.GetAddress2()},
        {Field::Suburb, payee.GetSuburb()},
        {Field::State, u"SA"_s},
        {Field::Postcode, u"5045"_s},
        {Field::Country, QString()},
        {Field::FullTime, QString()},
        {Field::PartTime, QString()},
        {Field::LabourHire, u"x"_s},
        {Field::Super, QString()},
        {Field::Casual, QString()},
        {Field::Resident, QString()},
        {Field::ForeignResident, QString()},
        {Field::WorkingHolidayMaker, u"x"_s},
        {Field::ThresholdNo, u"x"_s},
        {Field::ThresholdYes, QString()},
        {Field::HelpNo, QString()},
        {Field::HelpYes, u"x"_s},
        {Field::SignedDay, u"02"_s},
        {Field::SignedMonth, u"01"_s},
        {Field::SignedYear, u"2021"_s},
        {Field::Hardcopy, QString()},
        {Field::Email, payee.GetEmail()},
    };
    // The field's name is streamed with each failure so a mismatch names its box.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(read.value(field), value) << DeclarationFields::name(field).toStdString();
}

TEST_F(PdfFormSaverTest, EditableListsTakeAnyTextAndDropDownsOnlyTheirOptions)
{
    CCards payee = otherPayee();
    payee.SetTfn(u"I am claiming an exemption because I am under 18 years of age and do not "
                 u"earn enough to pay tax"_s);
    payee.SetState(u"XYZ"_s);   // not an option: the list stays unset
    payee.SetDobDay(u"00"_s);   // "00" is an option, as in the payee details dialog
    payee.SetDobMonth(u"13"_s); // not an option
    const QString output = path(u"TFN_Declaration.pdf"_s);
    ASSERT_TRUE(PdfFormSaver::savePrefilledDeclaration({u"Acme"_s, u"A1"_s}, payee, output).ok());
    const PdfFormFields::Fields fields = fieldsOf(output);
    // The TFN box is an editable list, so a whole sentence given in place of a number is kept as
    // typed.
    EXPECT_EQ(valueOf(fields, u"TFN1"_s), payee.GetTfn());
    EXPECT_EQ(valueOf(fields, u"ABN"_s), u"A1"_s);
    EXPECT_EQ(valueOf(fields, u"State"_s), QString());
    EXPECT_EQ(valueOf(fields, u"DOB1"_s), u"00"_s);
    // Month "13" is not among the options, so the box stays empty rather than holding the text.
    EXPECT_EQ(valueOf(fields, u"DOB2"_s), QString());
}

TEST_F(PdfFormSaverTest, ValuesADropDownDoesNotOfferAreNamedInTheMessage)
{
    const QString note = u"\n\nThe form does not offer these values, so their boxes were left "
                         u"empty; complete them by hand:"_s;
    // Each case sets the state, month of birth and day signed, and gives the full message
    // expected. "Saved." stands alone when every value is offered or empty. Otherwise the note
    // follows it, then one line per refused value: its label, then the value in quotes. The last
    // case shows month of birth listed before day signed.
    const struct {
        QString state;
        QString dobMonth;
        QString signedDay;
        QString message;
    } cases[] = {
        {u"SA"_s, u"11"_s, u"02"_s, u"Saved."_s},
        {QString(), QString(), QString(), u"Saved."_s}, // nothing to write is nothing lost
        {u"VICTORIA"_s, u"11"_s, u"02"_s, u"Saved."_s + note + u"\nState: \"VICTORIA\""_s},
        {u"SA"_s, u"13"_s, u"32"_s,
         u"Saved."_s + note + u"\nMonth of birth: \"13\"\nDay signed: \"32\""_s},
    };
    for (const auto& c : cases) {
        CCards payee = otherPayee();
        payee.SetState(c.state);
        payee.SetDobMonth(c.dobMonth);
        payee.SetSignedDay(c.signedDay);
        // The same output path is reused for every case, so each save replaces the previous case's
        // file.
        const QString output = path(u"TFN_Declaration.pdf"_s);
        const Result<QString> saved = PdfFormSaver::savePrefilledDeclaration(Payer, payee, output);
        ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
        EXPECT_EQ(*saved, c.message);
        const PdfFormFields::Fields fields = fieldsOf(output);
        // Of the states used here only "SA" is an option, so any other state, and the empty one,
        // leaves the box empty.
        EXPECT_EQ(valueOf(fields, u"State"_s), c.state == u"SA" ? c.state : QString());
    }
}

TEST_F(PdfFormSaverTest, EveryDeclarationFieldTakesAValueAndGivesItBack)
{
    // Straight through the writer, so the fields the program never pre-fills (Hardcopy) are
    // covered as well: a payee's PDF program writes them the same way.
    FormFieldValues values;
    for (int i = 0; i < DeclarationFields::Count; ++i) {
        const auto field = DeclarationFields::Field(i);
        // Each field gets its own "v" plus index text, so two fields' values swapped in writing
        // would show. The day, month and state boxes take only their listed options, so they get
        // 31, 12 and TAS; Hardcopy gets "No".
        QString value = u"v%1"_s.arg(i);
        switch (field) {
        case DeclarationFields::Field::DobDay:
        case DeclarationFields::Field::SignedDay:
            value = u"31"_s;
            break;
        case DeclarationFields::Field::DobMonth:
        case DeclarationFields::Field::SignedMonth:
            value = u"12"_s;
            break;
        case DeclarationFields::Field::State:
            value = u"TAS"_s;
            break;
        case DeclarationFields::Field::Hardcopy:
            value = u"No"_s;
            break;
        default:
            break;
        }
        values.append({DeclarationFields::name(field), value});
    }
    const QString templatePath = path(u"template.pdf"_s);
    // fill reads its template from a path, so the embedded bytes are written out to a file first.
    ASSERT_TRUE(writeAll(templatePath, FormTemplates::bytes(FormTemplate::Declaration)));
    const QString output = path(u"all.pdf"_s);
    const auto filled = PdfFormWriter::fill(templatePath, values, output);
    ASSERT_TRUE(filled.ok()) << filled.failure().detail.toStdString();

    const DeclarationRead read = DeclarationReader::read(output);
    for (const FormFieldValue& value : values) {
        if (value.name == u"Country")
            continue; // the declaration has no Country box
        // Turns the name back into its Field by its position in DeclarationFields::Names. This
        // relies on Names listing the names in Field order, the same order the loop above built
        // the values in.
        const auto field =
            DeclarationFields::Field(std::find(DeclarationFields::Names.begin(),
                                               DeclarationFields::Names.end(), value.name) -
                                     DeclarationFields::Names.begin());
        EXPECT_EQ(read.value(field), value.value) << value.name.toStdString();
    }
}

TEST_F(PdfFormSaverTest, MediaFormCarriesTheSupplierAndDates)
{
    const MediaFormDetails details{
        u"Parvane Payroll"_s, u"51824753556"_s, u"Level 2"_s,        u"12 Main St"_s,
        u"Adelaide"_s,        u"SA"_s,          u"5000"_s,           u"Jo Citizen"_s,
        u"0882001234"_s,      u"0882001235"_s,  u"jo@example.com"_s, u"01/01/2021"_s,
        u"14/01/2021"_s};
    const QString output = path(u"MediaForm.pdf"_s);
    const Result<QString> saved = PdfFormSaver::saveMediaForm(details, output);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
    EXPECT_EQ(*saved, PdfTexts::MediaSaved);
    EXPECT_TRUE(readAll(output).startsWith(FormTemplates::bytes(FormTemplate::MediaForm)));

    const PdfFormFields::Fields fields = fieldsOf(output);
    // Every value the form is given reads back (the plan's own values are tested beside it).
    const FormFieldValues written = FormFieldPlan::mediaForm(details);
    // The plan gives 19 values for these details; a change in that count fails here before any
    // value is compared.
    ASSERT_EQ(written.size(), 19);
    for (const FormFieldValue& value : written)
        EXPECT_EQ(valueOf(fields, value.name), value.value) << value.name.toStdString();
    // WPN2 holds "824", the third to fifth digits of the ABN given in the details.
    EXPECT_EQ(valueOf(fields, u"WPN2"_s), u"824"_s);
    EXPECT_EQ(valueOf(fields, u"Suburb/town"_s), u"Adelaide"_s);
    // Left for the supplier to complete on paper.
    EXPECT_EQ(valueOf(fields, u"Media_type"_s), QString());
    EXPECT_EQ(valueOf(fields, u"File_name"_s), u"TFNDEC.N01"_s);
    // Only the output remains; the temporary template has been removed.
    EXPECT_EQ(files(), QStringList{u"MediaForm.pdf"_s});
}

TEST_F(PdfFormSaverTest, ExistingLargerOutputIsReplacedWhole)
{
    const QString output = path(u"TFNDeclaration.pdf"_s);
    // A 3 MiB file of 'z' sits where the output goes. The checks below show the save replaced it
    // whole: under 1 MiB, starting with the template and holding no leftover tail of 'z'.
    ASSERT_TRUE(writeAll(output, QByteArray(3 * 1024 * 1024, 'z')));
    ASSERT_TRUE(PdfFormSaver::saveBlankDeclaration(Payer, output).ok());
    const QByteArray bytes = readAll(output);
    EXPECT_LT(bytes.size(), 1024 * 1024);
    EXPECT_TRUE(bytes.startsWith(FormTemplates::bytes(FormTemplate::Declaration)));
    EXPECT_FALSE(bytes.contains("zzzz"));
    EXPECT_EQ(fieldsOf(output).at(u"Payer"_s).value, Payer.name);
}

TEST_F(PdfFormSaverTest, UsersOwnTemporaryNamedFilesAreLeftAlone)
{
    // Files with names a saver might pick for its own temporary copy must come through unchanged,
    // and no extra file may be left.
    for (const QString& name : {u"temp.pdf"_s, u"tempdec.pdf"_s, u"tempmedia.pdf"_s})
        ASSERT_TRUE(writeAll(path(name), "the user's own file"));

    ASSERT_TRUE(PdfFormSaver::saveBlankDeclaration(Payer, path(u"a.pdf"_s)).ok());
    ASSERT_TRUE(PdfFormSaver::savePrefilledDeclaration(Payer, otherPayee(), path(u"b.pdf"_s)).ok());
    // Empty media details are enough to save a form; only the files left behind matter here.
    ASSERT_TRUE(PdfFormSaver::saveMediaForm({}, path(u"c.pdf"_s)).ok());

    for (const QString& name : {u"temp.pdf"_s, u"tempdec.pdf"_s, u"tempmedia.pdf"_s})
        EXPECT_EQ(readAll(path(name)), QByteArray("the user's own file")) << name.toStdString();
    EXPECT_EQ(files(), (QStringList{u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s, u"temp.pdf"_s,
                                    u"tempdec.pdf"_s, u"tempmedia.pdf"_s}));
}

TEST_F(PdfFormSaverTest, MissingFolderGivesEachFormsNotSavedMessage)
{
    const QString output = path(u"no such folder/out.pdf"_s);
    // The path lies in a folder that does not exist, so each save fails before writing and gives
    // its own NotSaved message.
    EXPECT_EQ(PdfFormSaver::saveBlankDeclaration(Payer, output).message(), PdfTexts::BlankNotSaved);
    EXPECT_EQ(PdfFormSaver::savePrefilledDeclaration(Payer, otherPayee(), output).message(),
              PdfTexts::PrefilledNotSaved);
    EXPECT_EQ(PdfFormSaver::saveMediaForm({}, output).message(), PdfTexts::MediaNotSaved);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PdfFormSaverTest, ReadOnlyFolderGivesNotSavedAndNoFile)
{
    // On Windows the test is skipped at once with the shared reason.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    const QString folder = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Owner may read and enter the folder but not write into it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A superuser can still write, so write access is given back before skipping; otherwise the
    // temporary folder could not be removed.
    if (QFileInfo(folder).isWritable()) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only folders (root)";
    }
    const QString output = folder + u"/TFNDeclaration.pdf"_s;
    EXPECT_EQ(PdfFormSaver::saveBlankDeclaration(Payer, output).message(), PdfTexts::BlankNotSaved);
    EXPECT_EQ(PdfFormSaver::savePrefilledDeclaration(Payer, otherPayee(), output).message(),
              PdfTexts::PrefilledNotSaved);
    EXPECT_EQ(PdfFormSaver::saveMediaForm({}, output).message(), PdfTexts::MediaNotSaved);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Write access is restored so the temporary folder and its contents can be deleted when the
    // test ends.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PdfFormSaverTest, OutputThatCannotBeWrittenGivesEachFormsFailureAndRemovesTheTemplate)
{
    // A folder where the file should go: the template can be written beside it, the form not.
    const QString output = path(u"TFNDeclaration.pdf"_s);
    // A folder made at the output path means the final write must fail even though the folder
    // around it is writable.
    ASSERT_TRUE(QDir().mkpath(output));
    const Result<QString> blank = PdfFormSaver::saveBlankDeclaration(Payer, output);
    EXPECT_EQ(blank.message(), PdfTexts::BlankFailed);
    // A Failed result carries a detail beyond its message, unlike the NotSaved cases above.
    EXPECT_FALSE(blank.failure().detail.isEmpty());
    EXPECT_EQ(PdfFormSaver::savePrefilledDeclaration(Payer, otherPayee(), output).message(),
              PdfTexts::PrefilledFailed);
    EXPECT_EQ(PdfFormSaver::saveMediaForm({}, output).message(), PdfTexts::MediaFailed);
    // The template written beside the output is removed after each failed save.
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    // The folder standing at the output path is left as it was.
    EXPECT_TRUE(QFileInfo(output).isDir());
}

TEST_F(PdfFormSaverTest, WriterRefusesATemplateThatIsNotAPdf)
{
    const QString templatePath = path(u"template.pdf"_s);
    ASSERT_TRUE(writeAll(templatePath, "not a pdf at all"));
    const QString output = path(u"out.pdf"_s);
    // fill fails on reading the template and makes no output file.
    const auto filled = PdfFormWriter::fill(templatePath, {{u"Payer"_s, u"x"_s}}, output);
    EXPECT_FALSE(filled.ok());
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(PdfFormSaverTest, WriterRefusesAPasswordProtectedTemplate)
{
    const QString output = path(u"out.pdf"_s);
    const auto filled =
        PdfFormWriter::fill(fixture(u"password.pdf"_s), {{u"Payer"_s, u"x"_s}}, output);
    ASSERT_FALSE(filled.ok());
    // The failure detail mentions a password, so the user can tell why the template was refused.
    EXPECT_TRUE(filled.failure().detail.contains(u"password"_s));
    EXPECT_FALSE(QFileInfo::exists(output));
}

} // namespace
