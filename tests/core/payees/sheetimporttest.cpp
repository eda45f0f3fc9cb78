/*
 * Tests spreadsheet import from file to report. readFile or readBytes turns an xlsx, ods or CSV
 * file into SheetTables, and layout finds the heading row and the payee rows. matchWithMap turns
 * the headings, plus an optional user map, into a Matching, and importSheet writes the payees into
 * a Report and returns the imported IDs and any unreadable values. A refused or cancelled import
 * must leave the report equal to its earlier copy, and a refused one must also leave the modified
 * flag off. The last test covers SheetMatchMemory, which recalls a matching stored in settings
 * under its headings.
 */
#include "core/payees/sheetimport.h"

#include "core/model/payeeanswers.h"
#include "core/model/report.h"
#include "core/payees/csvexport.h"
#include "core/payees/sheetmatchmemory.h"
#include "core/settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

namespace {

QString fixture(const char* name)
{
    // PARVANE_FIXTURES_DIR is a string-literal macro pasted in front of "/sheets/", so the folder
    // is fixed when the tests are built.
    return QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/") + QString::fromUtf8(name);
}

// Parses CSV text and returns its first sheet. A failed read is recorded as a test failure, and an
// empty table is returned so the caller can still run.
SheetTable csvTable(const QString& text)
{
    // The name passed here is the one that error messages quote, as EmptySheetMessage.arg("sheet")
    // shows in the bad-sheet cases.
    auto source = SheetImport::readBytes(text.toUtf8(), SheetImport::FileKind::Csv, u"sheet"_s);
    EXPECT_TRUE(source.ok());
    return source.ok() ? source->sheets.front() : SheetTable();
}

// Matches the table's headings with an empty user map, so every heading must be recognised on its
// own. A failure is reported with matchWithMap's message and gives an empty matching.
SheetColumns::Matching matched(const SheetTable& table)
{
    const auto layout = SheetImport::layout(table);
    EXPECT_TRUE(layout.ok());
    const auto matching = SheetImport::matchWithMap(layout->headings, QString());
    EXPECT_TRUE(matching.ok()) << (matching.ok() ? "" : matching.message().toStdString());
    return matching.ok() ? *matching : SheetColumns::Matching();
}

// Builds a report holding one payee under the given ID and sets the highest ID to that same ID.
// This lets tests see how a colliding ID from a sheet is handled.
Report withPayee(int id)
{
    Report report;
    CCards existing(id);
    existing.SetSurname(u"Existing"_s);
    report.PutPayee(existing);
    // The highest ID decides where new IDs start: with 4 here, the first payee needing an ID gets
    // 5.
    report.SetHighestPayeeId(id);
    // Cleared so that a test can tell whether the import set the flag.
    report.SetModified(false);
    return report;
}

} // namespace

TEST(SheetImport, WorkbooksAndCsvFilesBringTheirPayeesIn)
{
    // The xlsx and ods fixtures hold the same three payees, so one set of expectations covers both
    // readers. The one difference is the second payee's tax-free threshold, which comes back empty
    // from the ods file.
    for (const char* file : {"payees.xlsx", "payees.ods"}) {
        const auto source = SheetImport::readFile(fixture(file));
        ASSERT_TRUE(source.ok()) << file;
        const SheetTable& sheet = source->sheets.front();
        Report report;
        const auto outcome = SheetImport::importSheet(sheet, matched(sheet), report);
        ASSERT_TRUE(outcome.ok()) << file << ' ' << outcome.message().toStdString();
        ASSERT_EQ(outcome->importedIds, (std::vector<int>{1, 2, 3})) << file;
        const CCards& first = *report.FindPayee(1);
        EXPECT_EQ(first.GetSurname(), u"Citizen"_s);
        EXPECT_EQ(first.GetFirstName(), u"Zoë"_s);
        EXPECT_EQ(first.GetSecondName(), u"Anne"_s);
        EXPECT_EQ(first.GetTfn(), u"123456782"_s);
        // Date parts are stored as zero-padded strings, so joining day, month and year gives
        // DDMMYYYY: 9 July 1987 becomes "09071987".
        EXPECT_EQ(first.GetDobDay() + first.GetDobMonth() + first.GetDobYear(), u"09071987"_s);
        EXPECT_EQ(first.GetState(), u"NSW"_s);
        EXPECT_EQ(first.GetResidency(), PayeeAnswers::AustralianResident);
        EXPECT_EQ(first.GetBasisOfPayment(), PayeeAnswers::FullTime);
        // Yes/no answers are stored as "1" or "0".
        EXPECT_EQ(first.GetSignaturePresent(), u"1"_s);
        EXPECT_EQ(first.GetSignedDay() + first.GetSignedMonth() + first.GetSignedYear(),
                  u"07032021"_s);
        // Imported payees are stored with Checked set to "No".
        EXPECT_EQ(first.GetChecked(), u"No"_s);
        const CCards& second = *report.FindPayee(2);
        // The postcode keeps its leading zero in both workbook formats.
        EXPECT_EQ(second.GetPostcode(), u"0800"_s) << file;
        EXPECT_EQ(second.GetState(), u"NT"_s);
        EXPECT_EQ(second.GetTaxFreeThreshold(),
                  QString::fromUtf8(file).endsWith(u"ods") ? u""_s : u"0"_s);
        EXPECT_EQ(second.GetHelpDebt(), u"0"_s);
        const CCards& third = *report.FindPayee(3);
        EXPECT_EQ(third.GetTfn(), QString()) << file;
        EXPECT_EQ(third.GetDobYear(), u"1975"_s);
        EXPECT_EQ(third.GetBasisOfPayment(), PayeeAnswers::PartTime);
        EXPECT_EQ(third.GetSignedDay() + third.GetSignedMonth() + third.GetSignedYear(),
                  u"10032021"_s); // a day number in a column of dates
        // A successful import marks the report modified and sets the payees-changed flag to 1.
        EXPECT_TRUE(report.IsModified());
        EXPECT_EQ(report.GetPayeesChanged(), 1);
    }
}

TEST(SheetImport, CsvDialectsImportAlike)
{
    // The same payees saved as UTF-8 with a byte-order mark, as Windows-1252 with semicolons, and
    // as UTF-16 must import alike. readFile is given only the path, so it must work out the
    // encoding and the delimiter from the bytes.
    for (const char* file :
         {"payees-utf8-bom.csv", "payees-1252-semicolon.csv", "payees-utf16.csv"}) {
        const auto source = SheetImport::readFile(fixture(file));
        ASSERT_TRUE(source.ok()) << file;
        Report report;
        const auto outcome = SheetImport::importSheet(source->sheets.front(),
                                                      matched(source->sheets.front()), report);
        ASSERT_TRUE(outcome.ok()) << file;
        ASSERT_EQ(report.PayeeCount(), 3) << file;
        EXPECT_EQ(report.FindPayee(1)->GetFirstName(), u"Zoë"_s) << file;
        EXPECT_EQ(report.FindPayee(1)->GetTfn(), u"123456782"_s) << file;
        // Payee 3's day and year joined give "011975"; the month is not compared.
        EXPECT_EQ(report.FindPayee(3)->GetDobDay() + report.FindPayee(3)->GetDobYear(), u"011975"_s)
            << file;
        // "say "hi"" is no TFN; it is kept for Check All to refuse.
        EXPECT_EQ(report.FindPayee(3)->GetTfn(), u"say \"hi\""_s) << file;
    }
}

TEST(SheetImport, BadSheetsAreRefusedAndAddNothing)
{
    struct Case {
        const char16_t* csv;
        QString message;
    };
    // clang-format off
    const Case cases[] = {
        {u"", SheetImport::EmptySheetMessage.arg(u"sheet"_s)},
        {u"\r\n,,\r\n", SheetImport::EmptySheetMessage.arg(u"sheet"_s)},
        {u"Surname,TFN\r\n", SheetImport::HeadingOnlyMessage.arg(u"sheet"_s)},
        {u"Surname,TFN\r\n,\r\n", SheetImport::HeadingOnlyMessage.arg(u"sheet"_s)},
        {u"Surname,TFN\r\nA,1\r\nB,2,extra\r\n", SheetImport::RaggedRowMessage.arg(3).arg(u"C"_s)},
        {u"Name,Surname\r\nJohn Citizen,Citizen\r\n",
         SheetColumns::ConflictMessage.arg(u"Name"_s, u"Surname"_s, u"surname"_s)},
    };
    // clang-format on
    for (const Case& c : cases) {
        const SheetTable table = csvTable(QString::fromUtf16(c.csv));
        // Each bad CSV is imported into a report that already holds payee 4. The copy taken before
        // the import is compared with the report afterwards, so a refused import may not add,
        // change or flag anything.
        Report report = withPayee(4);
        const Report before = report;
        // CSVs that start with "Surname" get a Surname/TFN matching. The other CSV gets the
        // conflicting FullName/Surname pair, which importSheet must refuse before adding a row.
        SheetColumns::Matching matching = {Kind::FullName, Kind::Surname};
        if (QString::fromUtf16(c.csv).startsWith(u"Surname"))
            matching = {Kind::Surname, Kind::Tfn};
        const auto outcome = SheetImport::importSheet(table, matching, report);
        ASSERT_FALSE(outcome.ok()) << QString::fromUtf16(c.csv).toStdString();
        EXPECT_EQ(outcome.message(), c.message);
        EXPECT_TRUE(report == before);
        EXPECT_FALSE(report.IsModified());
    }
}

// QFile::resize extends the new file without writing data, so the 50 MiB file costs no writing
// time. readFile must refuse it by its size, which the message gives in megabytes (50).
TEST(SheetImport, LargeFilesAreRefusedBeforeReading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(50LL * 1024 * 1024)); // sparse: nothing is written
    file.close();
    const auto source = SheetImport::readFile(path);
    ASSERT_FALSE(source.ok());
    EXPECT_EQ(source.message(), SheetImport::TooLargeMessage.arg(50));

    // A file that does not exist gives the cannot-open message, not a parse error.
    const auto missing = SheetImport::readFile(dir.filePath(u"none.xlsx"_s));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(), SheetImport::CannotOpenMessage);
}

TEST(SheetImport, UnreadableValuesAreLeftEmptyAndNamed)
{
    // Three of the five values cannot be read: month 13 (dates are read day first), "Sydney" as a
    // state, and "maybe" as a threshold. "Casual" reads normally.
    const SheetTable table = csvTable(
        u"Surname,DOB,State,Threshold,Basis\r\nCitizen,7/13/1987,Sydney,maybe,Casual\r\n"_s);
    Report report;
    const auto outcome = SheetImport::importSheet(table, matched(table), report);
    ASSERT_TRUE(outcome.ok());
    const CCards& payee = *report.FindPayee(1);
    // A date that cannot be read is stored with every part zero-filled, DD, MM and YYYY alike.
    EXPECT_EQ(payee.GetDobDay() + payee.GetDobMonth() + payee.GetDobYear(), u"00000000"_s);
    EXPECT_EQ(payee.GetState(), QString());
    EXPECT_EQ(payee.GetTaxFreeThreshold(), QString());
    EXPECT_EQ(payee.GetBasisOfPayment(), PayeeAnswers::Casual);
    ASSERT_EQ(outcome->unreadable.size(), 3u);
    // The row number counts the heading as row 1, so the first payee is row 2. The message also
    // quotes the heading, the value as written, and the forms a date may take.
    EXPECT_EQ(
        outcome->unreadable[0].message(),
        SheetImport::UnreadableMessage.arg(2).arg(
            u"DOB"_s, u"7/13/1987"_s, u"a date (written D/M/YYYY, YYYY-MM-DD or DDMMYYYY)"_s));
    // Entries come in column order, so the threshold is the third after DOB and State.
    EXPECT_EQ(outcome->unreadable[2].heading, u"Threshold"_s);
    // With a limit of 2, the summary lists two of the three entries and ends by counting the one
    // left out.
    EXPECT_TRUE(
        SheetImport::unreadableSummary(outcome->unreadable, 2).endsWith(u"… and 1 more."_s));
}

TEST(SheetImport, PayeeIdsNeverReplaceAPayee)
{
    const SheetTable table =
        csvTable(u"ID,Surname\r\n4,Taken\r\n,NoId\r\n9,Free\r\nx7,Bad\r\n0,Zero\r\n"_s);
    Report report = withPayee(4);
    const auto outcome = SheetImport::importSheet(table, matched(table), report);
    ASSERT_TRUE(outcome.ok());
    // 4 is taken: the next above the highest; no ID: the next again; 9 is free; x7 is named;
    // 0, which Check All would pass over, counts as no ID.
    EXPECT_EQ(outcome->importedIds, (std::vector<int>{5, 6, 9, 10, 11}));
    EXPECT_EQ(report.FindPayee(4)->GetSurname(), u"Existing"_s);
    // Only "x7" is reported; the empty and zero IDs are given new ones without a message.
    ASSERT_EQ(outcome->unreadable.size(), 1u);
    EXPECT_EQ(outcome->unreadable[0].value, u"x7"_s);
}

// layout skips title and blank rows above the heading row, counting rows from 0. In "Staff list
// March", the blank line and the heading are rows 0, 1 and 2, and the payee is row 3. A table with
// only a title has no payee rows, and layout refuses it.
TEST(SheetImport, TheHeadingRowIsFoundBelowATitle)
{
    struct Case {
        const char16_t* csv;
        int headingRow;
        std::vector<int> payeeRows;
    };
    // clang-format off
    const Case cases[] = {
        {u"Staff list March\r\n\r\nSurname,TFN\r\nCitizen,1\r\n", 2, {3}},
        // unknown headings stay the headings, even above a value that is a heading's word
        {u"Nom,Statut\r\nDupont,Resident\r\nMartin,Resident\r\n", 0, {1, 2}},
        {u"Only a title\r\n", 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto layout = SheetImport::layout(csvTable(QString::fromUtf16(c.csv)));
        if (c.payeeRows.empty()) {
            EXPECT_FALSE(layout.ok());
            continue;
        }
        ASSERT_TRUE(layout.ok());
        EXPECT_EQ(layout->headingRow, c.headingRow);
        EXPECT_EQ(layout->payeeRows, c.payeeRows);
    }
}

TEST(SheetImport, TheUsersMapDecidesAndUnknownsAreRefused)
{
    const QStringList headings = {u"Family"_s, u"Notes"_s, u"TFN"_s};
    // Map entries are Heading=field pairs separated by commas. Headings match in any letter case
    // and spaces around "=" and "," are ignored, so "family" finds "Family". Headings the map
    // leaves out, such as TFN, are still matched by their own words.
    const auto mapped = SheetImport::matchWithMap(headings, u"family=surname, Notes = ignore"_s);
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(*mapped, (SheetColumns::Matching{Kind::Surname, Kind::Ignore, Kind::Tfn}));
    struct Case {
        const char16_t* map;
        const char16_t* starts;
    };
    // clang-format off
    const Case cases[] = {
        {u"", u"No payee field matches the heading \"Family\"."},
        {u"Family=surname", u"No payee field matches the heading \"Notes\"."},
        {u"Family=salary", u"There is no payee field \"salary\"."},
        {u"Wage=ignore", u"The file has no heading \"Wage\"."},
        {u"Family surname", u"The mapping \"Family surname\" is not written Heading=field."},
        {u"Family=tfn,Notes=ignore", u"The columns \"Family\" and \"TFN\" both give the payee's"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto refused = SheetImport::matchWithMap(headings, QString::fromUtf16(c.map));
        ASSERT_FALSE(refused.ok()) << QString::fromUtf16(c.map).toStdString();
        EXPECT_TRUE(refused.message().startsWith(QString::fromUtf16(c.starts)))
            << refused.message().toStdString();
        EXPECT_TRUE(refused.message().endsWith(SheetImport::headingsAndFieldsText(headings)));
    }
}

TEST(SheetImport, ACancelLeavesTheReportAsItWas)
{
    QString csv = u"Surname\r\n"_s;
    // 2000 rows are enough for the progress callback to be called more than once before the import
    // ends.
    for (int i = 0; i < 2000; ++i)
        csv += u"Payee %1\r\n"_s.arg(i);
    const SheetTable table = csvTable(csv);
    Report report = withPayee(1);
    const Report before = report;
    int calls = 0;
    const auto outcome = SheetImport::importSheet(table, {Kind::Surname}, report,
                                                  [&](qint64, qint64) { return ++calls < 2; });
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(Progress::wasCancelled(outcome.failure()));
    EXPECT_TRUE(report == before);
}

TEST(SheetImport, ExportedPayeesComeBackTheSame)
{
    Report report;
    // The payee holds values that are hard for CSV: a comma and quotes in the surname, a leading
    // "=", a line break inside the address, a zero-padded postcode, letters outside Latin-1, an
    // all-zero TFN and an all-zero signed date. The payee goes through CsvExport::encode and back
    // through import, and must compare equal.
    CCards payee(7);
    payee.SetPayrollNumber(u"E-7"_s);
    payee.SetTfn(u"000000000"_s);
    payee.SetTitle(u"Ms"_s);
    payee.SetSurname(u"Nguyễn, \"Jr\""_s);
    payee.SetFirstName(u"=Zoë"_s); // a value a spreadsheet would take for a formula
    payee.SetSecondName(u"Anne Marie"_s);
    payee.SetPrevSurname(u"Lee"_s);
    payee.SetNameChanged(u"1"_s);
    payee.SetDobDay(u"09"_s);
    payee.SetDobMonth(u"07"_s);
    payee.SetDobYear(u"1987"_s);
    payee.SetAddress1(u"Unit 2\n14 Main St"_s);
    payee.SetSuburb(u"Darwin"_s);
    payee.SetState(u"NT"_s);
    payee.SetPostcode(u"0800"_s);
    payee.SetEmail(u"zoe@example.com.au"_s);
    payee.SetResidency(PayeeAnswers::WorkingHolidayMaker);
    payee.SetBasisOfPayment(PayeeAnswers::LabourHire);
    payee.SetTaxFreeThreshold(u"0"_s);
    payee.SetHelpDebt(u"1"_s);
    payee.SetSignaturePresent(u"1"_s);
    payee.SetSignedDay(u"00"_s);
    payee.SetSignedMonth(u"00"_s);
    payee.SetSignedYear(u"0000"_s);
    payee.SetChecked(u"No"_s);
    report.PutPayee(payee);

    const QByteArray bytes = CsvExport::encode(report);
    // The export begins with the UTF-8 byte-order mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto source = SheetImport::readBytes(bytes, SheetImport::FileKind::Csv, u"export"_s);
    ASSERT_TRUE(source.ok());
    const SheetTable& sheet = source->sheets.front();
    Report reread;
    const auto outcome = SheetImport::importSheet(sheet, matched(sheet), reread);
    ASSERT_TRUE(outcome.ok());
    // Every exported value must read back without an entry in unreadable.
    EXPECT_TRUE(outcome->unreadable.empty());
    ASSERT_NE(reread.FindPayee(7), nullptr);
    EXPECT_TRUE(*reread.FindPayee(7) == payee);
}

TEST(SheetMatchMemory, TheLastMatchingComesBackForTheSameHeadings)
{
    QTemporaryDir dir;
    // remember stores matchings in the settings file under their headings. recall returns one only
    // for the same headings, in any letter case and in the same number. It keeps at most
    // Remembered entries, and a stored entry that names an unknown field gives nothing.
    SettingsStore settings(dir.filePath(u"s.ini"_s), dir.path());
    const QStringList headings = {u"Family name"_s, u"Notes"_s};
    EXPECT_FALSE(SheetMatchMemory::recall(settings, headings).has_value());
    SheetMatchMemory::remember(settings, headings, {Kind::Surname, Kind::FirstName});
    SheetMatchMemory::remember(settings, {u"Other"_s}, {Kind::Tfn});
    EXPECT_EQ(SheetMatchMemory::recall(settings, {u"FAMILY NAME"_s, u"notes"_s}),
              (SheetColumns::Matching{Kind::Surname, Kind::FirstName}));
    EXPECT_FALSE(SheetMatchMemory::recall(settings, {u"Family name"_s}).has_value());
    // Remembering Remembered more heading sets pushes out the first one stored.
    for (int i = 0; i < SheetMatchMemory::Remembered; ++i)
        SheetMatchMemory::remember(settings, {u"H%1"_s.arg(i)}, {Kind::Tfn});
    EXPECT_FALSE(SheetMatchMemory::recall(settings, headings).has_value()); // the oldest went
    // A JSON entry written by hand with the unknown field "salary" must not be recalled.
    settings.setValue(SettingsKey::SpreadsheetColumnMatches, u"[{\"headings\":[\"a\"],"
                                                             u"\"fields\":[\"salary\"]}]"_s);
    EXPECT_FALSE(SheetMatchMemory::recall(settings, {u"a"_s}).has_value());
}
