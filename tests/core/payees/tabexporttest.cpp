/*
 * Tests the tab-separated payee export. The message texts must match exactly, and the bytes
 * written for a known report must match a fixture file byte for byte. The tests also cover the
 * choice between Windows-1252 and UTF-8 with a byte-order mark, the 19-line heading, 28 columns on
 * every payee line, and the refusal of an empty report. Saving is tested over an old file, into a
 * missing folder and into a read-only folder. The last test feeds the export to TabImport and
 * checks which columns come back unchanged, since the two layouts place the answer columns
 * differently.
 */
#include "core/payees/tabexport.h"

#include "core/model/payeeanswers.h"
#include "core/model/report.h"
#include "core/payees/payeecodes.h"
#include "core/payees/tabimport.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(PARVANE_FIXTURES_DIR "/payees/") + name);
    // A fixture that cannot be opened gives an empty array, which the byte-exact test asserts
    // against.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The report whose export tests/fixtures/payees/export_expected.txt holds.
Report exportReport()
{
    // Payee 3 has every field filled, the e-mail included although the export leaves it out. Payee
    // 12 has all-zero dates, a residency that is no PayeeAnswers code, and a surname letter
    // outside Latin-1.
    Report report;
    CCards first(3);
    first.SetPayrollNumber(u"E003"_s);
    first.SetTfn(u"123456782"_s);
    first.SetSurname(u"Citizen"_s);
    first.SetFirstName(u"Zo\u00EB"_s);
    first.SetSecondName(u"Anne"_s);
    first.SetTitle(u"Ms"_s);
    first.SetDobDay(u"07"_s);
    first.SetDobMonth(u"03"_s);
    first.SetDobYear(u"1985"_s);
    first.SetAddress1(u"12 Main St"_s);
    first.SetSuburb(u"Orrindale"_s);
    first.SetPostcode(u"2000"_s);
    first.SetState(u"NSW"_s);
    first.SetCountry(u"AUSTRALIA"_s);
    first.SetEmail(u"not@exported.example"_s);
    first.SetResidency(PayeeAnswers::AustralianResident);
    first.SetBasisOfPayment(PayeeAnswers::FullTime);
    first.SetTaxFreeThreshold(u"1"_s);
    first.SetHelpDebt(u"0"_s);
    first.SetFinancialSupplement(u"0"_s);
    first.SetSignaturePresent(u"1"_s);
    first.SetSignedDay(u"01"_s);
    first.SetSignedMonth(u"07"_s);
    first.SetSignedYear(u"2021"_s);
    first.SetChecked(u"Yes"_s);

    CCards second(12);
    second.SetTfn(u"987654321"_s);
    second.SetSurname(u"\u0160ukasz"_s); // Windows-1252 0x8A, outside Latin-1
    second.SetDobDay(u"00"_s);
    second.SetDobMonth(u"00"_s);
    second.SetDobYear(u"0000"_s);
    second.SetResidency(u"Martian"_s);
    second.SetBasisOfPayment(PayeeAnswers::LabourHire);
    second.SetTaxFreeThreshold(u"0"_s);
    second.SetHelpDebt(u"1"_s);
    second.SetSignaturePresent(u"0"_s);

    report.PutPayee(second); // entry order does not matter: ascending ID order is written
    report.PutPayee(first);
    return report;
}

} // namespace

TEST(TabExportMessages, TextsAreExact)
{
    // The texts are fixed character for character, embedded line breaks and reference numbers
    // included.
    EXPECT_EQ(TabExport::NoPayeesMessage, u"There are no Payees to Export."_s);
    EXPECT_EQ(TabExport::SavedMessage, u"Saved."_s);
    EXPECT_EQ(TabExport::AccessDeniedMessage,
              u"Sorry1 - you do not seem to have write access to this \nfolder, please try a "
              u"different location."_s);
    EXPECT_EQ(TabExport::CannotCreateMessage,
              u"An unknown error has occurred during \nthe file save process - Ref #2005a."_s);
    EXPECT_EQ(TabExport::WriteFailedMessage,
              u"An unknown error has occurred during \nthe file save process - Ref #2005."_s);
}

TEST(TabExport, BytesAreExactWindows1252WithCrLf)
{
    // encode must reproduce the fixture byte for byte: Windows-1252 text with CR LF line ends, and
    // the payees in ascending ID order although payee 12 was put in first.
    const QByteArray expected = fixture(u"export_expected.txt"_s);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(TabExport::encode(exportReport()), expected);
}

TEST(TabExport, KeepsEveryCharacterInWindows1252OrElseUtf8)
{
    // encodingFor picks Windows-1252 when every character has a Windows-1252 byte, as Š (0x8A) and
    // € (0x80) do. Otherwise it picks UTF-8 with a byte-order mark: for a Vietnamese letter, a CJK
    // character, or an emoji written as a surrogate pair. savedMessage switches to
    // SavedAsUtf8Message in the UTF-8 case.
    const struct {
        QString surname;
        TabExport::Encoding encoding;
    } cases[] = {
        {u"Zo\u00EB"_s, TabExport::Encoding::Windows1252},
        {u"\u0160ukasz \u20AC"_s, TabExport::Encoding::Windows1252}, // 0x8A and 0x80
        {u"Nguy\u1EC5n"_s, TabExport::Encoding::Utf8WithBom},
        {u"\u738B"_s, TabExport::Encoding::Utf8WithBom},
        {u"\U0001F600"_s, TabExport::Encoding::Utf8WithBom}, // beyond 16 bits
    };
    for (const auto& c : cases) {
        Report report;
        CCards payee(7);
        payee.SetSurname(c.surname);
        report.PutPayee(payee);
        const QByteArray bytes = TabExport::encode(report);
        const bool utf8 = c.encoding == TabExport::Encoding::Utf8WithBom;
        EXPECT_EQ(TabExport::encodingFor(TabExport::buildText(report)), c.encoding);
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), utf8) << c.surname.toStdString();
        EXPECT_EQ(TabExport::savedMessage(report),
                  utf8 ? TabExport::SavedAsUtf8Message : TabExport::SavedMessage);

        // The program's own import reads the name back whole.
        Report imported;
        // Each case goes back through TabImport and must return the surname exactly, so the import
        // must read both encodings.
        const auto outcome = TabImport::importBytes(bytes, imported);
        ASSERT_TRUE(outcome.ok()) << outcome.failure().detail.toStdString();
        ASSERT_TRUE(imported.FindPayee(7));
        EXPECT_EQ(imported.FindPayee(7)->GetSurname(), c.surname);
    }
}

TEST(TabExport, HeadingHasNineteenLinesAndTwentyEightNumbers)
{
    const QStringList& heading = TabExport::headingLines();
    ASSERT_EQ(heading.size(), 19);
    EXPECT_EQ(heading[14].split(u'\t').size(), 28);
    EXPECT_EQ(heading[14].split(u'\t').last(), u"28"_s);
    EXPECT_EQ(heading[16].split(u'\t').size(), 28);
    for (int line : {3, 4, 14, 16, 18, 19})
        EXPECT_TRUE(heading[line - 1].isEmpty()) << line;
}

TEST(TabExport, EveryPayeeLineHasTwentyEightColumnsEvenWithTabsInValues)
{
    Report report;
    CCards payee(1);
    // The tab in the surname and the CR LF in the address must not add a column or a line: the
    // built text still has one payee line of 28 columns.
    payee.SetSurname(u"Tab\there"_s);
    payee.SetAddress1(u"Line\r\nbreak"_s);
    report.PutPayee(payee);
    const QString text = TabExport::buildText(report);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 21); // 19 heading, one payee, and what follows the last CR LF
    EXPECT_EQ(lines[19].split(u'\t').size(), 28);
    EXPECT_TRUE(lines[20].isEmpty());
}

TEST(TabExport, EmptyReportIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TFNDecExport.txt"_s);
    // checkReport and save refuse an empty report with the same message, and save then creates no
    // file.
    EXPECT_EQ(TabExport::checkReport(Report()).message(), TabExport::NoPayeesMessage);
    EXPECT_EQ(TabExport::save(Report(), path).message(), TabExport::NoPayeesMessage);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TabExport, SaveWritesTheBytesAndReplacesAnOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TFNDecExport.txt"_s);
    {
        // A 5000-byte file is written first. Afterwards the file must hold exactly the fixture's
        // bytes, with none of the old "x" left over, and no other file may remain in the folder.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    const Status saved = TabExport::save(exportReport(), path);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), fixture(u"export_expected.txt"_s));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"TFNDecExport.txt"_s});
}

TEST(TabExport, MissingFolderCannotBeCreated)
{
    QTemporaryDir dir;
    // The folder in the path does not exist. save gives CannotCreateMessage, and the failure
    // detail names the path with native separators.
    const QString path = dir.filePath(u"no such folder/TFNDecExport.txt"_s);
    const Status saved = TabExport::save(exportReport(), path);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(), TabExport::CannotCreateMessage);
    EXPECT_TRUE(saved.failure().detail.contains(QDir::toNativeSeparators(path)));
}

TEST(TabExport, ReadOnlyFolderIsAccessDenied)
{
    // Skipped on Windows and for the superuser, since the folder permissions below do not stop
    // writing there.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    if (TestPlatform::isSuperuser())
        GTEST_SKIP() << "the superuser may write in any folder";
    QTemporaryDir dir;
    // Owner read and execute only, so the folder can be listed but not written into.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Status saved = TabExport::save(exportReport(), dir.filePath(u"x.txt"_s));
    // Write permission is restored before any assertion can end the test, so QTemporaryDir can
    // delete the folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(), TabExport::AccessDeniedMessage);
}

TEST(TabExport, ExportThenImportKeepsTheColumnsBothLayoutsShare)
{
    const Report original = exportReport();
    Report imported;
    const auto outcome = TabImport::importBytes(TabExport::encode(original), imported);
    ASSERT_TRUE(outcome.ok()) << outcome.failure().detail.toStdString();
    // IDs come back as 3 and 12, in ascending order, with no problems reported.
    ASSERT_EQ(outcome->importedIds, (std::vector<int>{3, 12}));
    EXPECT_TRUE(outcome->problems.empty());

    const CCards& before = *original.FindPayee(3);
    const CCards& after = *imported.FindPayee(3);
    using Field = CCards::Field;
    // These fields sit in the same columns in both layouts, and must come back equal to the
    // original, empty ones included.
    for (const Field field :
         {Field::PayrollNumber,  Field::Tfn,      Field::Surname,     Field::FirstName,
          Field::SecondName,     Field::Title,    Field::PrevSurname, Field::PrevFirstName,
          Field::PrevSecondName, Field::DobDay,   Field::DobMonth,    Field::DobYear,
          Field::Address1,       Field::Address2, Field::Suburb,      Field::Postcode,
          Field::State,          Field::Country,  Field::SignedDay,   Field::SignedMonth,
          Field::SignedYear})
        EXPECT_EQ(after.text(field), before.text(field)) << int(field);

    // Columns 20 to 25 differ between the layouts (the heading says to rearrange them): the
    // export's residency code lands in the e-mail column, and each later answer one early.
    EXPECT_EQ(after.GetEmail(), u"A"_s);
    EXPECT_EQ(after.GetResidency(), PayeeAnswers::ForeignResident); // the basis code "F"
    EXPECT_EQ(after.GetBasisOfPayment(), u"YES"_s);                 // the threshold
    EXPECT_EQ(after.GetTaxFreeThreshold(), u"0"_s);                 // HELP "No"
    EXPECT_EQ(after.GetHelpDebt(), u"0"_s);                         // FinSupp "No"
    EXPECT_EQ(after.GetSignaturePresent(), u"1"_s);                 // Signed "Yes"
    // The import sets Checked to "No", although the original was "Yes".
    EXPECT_EQ(after.GetChecked(), u"No"_s);

    // A Windows-1252 character outside Latin-1 comes back whole.
    EXPECT_EQ(imported.FindPayee(12)->GetSurname(), u"\u0160ukasz"_s);
}
