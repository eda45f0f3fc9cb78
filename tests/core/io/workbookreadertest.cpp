/*
 * Tests WorkbookReader, which turns xlsx and ods bytes into a workbook of named sheets whose rows
 * are SheetCell values, each with a kind and a text. The same payee sheet in both formats is
 * checked cell by cell first. Then come the places where the formats differ: yes/no cells and
 * dates. Sheet order and empty sheets follow, and last the files that are refused, whose messages
 * must equal the reader's message constants.
 */
#include "core/io/workbookreader.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = SheetCell::Kind;

namespace {

// A missing fixture gives empty bytes, which the reader is expected to refuse.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cell past the end of the sheet or of a short row reads as a shared default cell instead of
// indexing out of range.
const SheetCell& cell(const SheetTable& sheet, std::size_t row, std::size_t column)
{
    static const SheetCell none;
    if (row >= sheet.rows.size() || column >= sheet.rows[row].size())
        return none;
    return sheet.rows[row][column];
}

} // namespace

TEST(WorkbookReader, ExcelAndOpenDocumentGiveTheSameCells)
{
    struct Expected {
        std::size_t row;
        std::size_t column;
        Kind kind;
        const char16_t* text;
    };
    // clang-format off
    const Expected expected[] = {
        {0, 1, Kind::Text, u"Family name"},
        {1, 1, Kind::Text, u"Citizen"},
        {1, 2, Kind::Text, u"Zoë Anne"},
        {1, 3, Kind::Number, u"123456782"},
        {1, 8, Kind::Number, u"2000"},
        {2, 1, Kind::Text, u"Nguyễn"},
        {2, 3, Kind::Text, u"987654321"},
        {2, 8, Kind::Number, u"800"},
        {3, 3, Kind::Empty, u""},
        {3, 4, Kind::Text, u"1975-02-01"},
        {3, 14, Kind::Number, u"44265"},
    };
    // clang-format on
    for (const char* file : {"payees.xlsx", "payees.ods"}) {
        // The same expected cells are checked against both file formats.
        const auto workbook = WorkbookReader::read(fixture(file));
        ASSERT_TRUE(workbook.ok()) << file << ' ' << workbook.failure().detail.toStdString();
        // The workbook must have exactly one sheet, named Payees, with four rows.
        ASSERT_EQ(workbook->sheets.size(), 1u) << file;
        const SheetTable& sheet = workbook->sheets.front();
        EXPECT_EQ(sheet.name, u"Payees"_s) << file;
        ASSERT_EQ(sheet.rows.size(), 4u) << file;
        for (const Expected& e : expected) {
            const SheetCell& c = cell(sheet, e.row, e.column);
            EXPECT_EQ(c.text, QString::fromUtf16(e.text))
                << file << " " << e.row << ":" << e.column;
            EXPECT_EQ(c.kind, e.kind) << file << " " << e.row << ":" << e.column;
        }
    }
}

TEST(WorkbookReader, YesNoCellsAreReadFromExcel)
{
    const auto xlsx = WorkbookReader::read(fixture("payees.xlsx"));
    ASSERT_TRUE(xlsx.ok());
    // Columns 11 and 12 hold yes/no answers, which Excel gives as Boolean cells with the text TRUE
    // and FALSE.
    EXPECT_EQ(cell(xlsx->sheets[0], 1, 11).kind, Kind::Boolean);
    EXPECT_EQ(cell(xlsx->sheets[0], 1, 11).text, u"TRUE"_s);
    EXPECT_EQ(cell(xlsx->sheets[0], 1, 12).text, u"FALSE"_s);
    // The import library of Debian 12 passes over OpenDocument's yes/no cells: they read as
    // empty, and the payee's answer is then left for Check All to ask for. When a newer library
    // reads them, this expectation is to change to the Excel one above.
    const auto ods = WorkbookReader::read(fixture("payees.ods"));
    ASSERT_TRUE(ods.ok());
    EXPECT_EQ(cell(ods->sheets[0], 1, 11).kind, Kind::Empty);
}

TEST(WorkbookReader, DatesComeAsDatesFromOpenDocumentAndAsSerialsFromExcel)
{
    const auto ods = WorkbookReader::read(fixture("payees.ods"));
    ASSERT_TRUE(ods.ok());
    EXPECT_EQ(cell(ods->sheets[0], 1, 4).kind, Kind::Date);
    EXPECT_EQ(cell(ods->sheets[0], 1, 4).text, u"1987-07-09"_s);

    // Without its styles an Excel date is the day number it stores; the date reader takes it.
    const auto xlsx = WorkbookReader::read(fixture("payees.xlsx"));
    ASSERT_TRUE(xlsx.ok());
    EXPECT_EQ(cell(xlsx->sheets[0], 1, 4).kind, Kind::Number);
    // The cell's kind is Number, and its text is the stored day number.
    EXPECT_EQ(cell(xlsx->sheets[0], 1, 4).text, u"31967"_s);
}

TEST(WorkbookReader, EverySheetIsReadInOrder)
{
    const auto workbook = WorkbookReader::read(fixture("two-sheets.xlsx"));
    ASSERT_TRUE(workbook.ok());
    EXPECT_EQ(workbook->sheetNames(), (QStringList{u"Summary"_s, u"Staff"_s}));
    EXPECT_EQ(cell(workbook->sheets[1], 1, 0).text, u"Second"_s);
}

TEST(WorkbookReader, EmptySheetsReadAsNoRows)
{
    for (const char* file : {"empty.xlsx", "heading-only.ods"}) {
        const auto workbook = WorkbookReader::read(fixture(file));
        ASSERT_TRUE(workbook.ok()) << file;
        // At most one row: the empty workbook has none and the heading-only sheet keeps its
        // heading.
        EXPECT_LE(workbook->sheets.front().rows.size(), 1u) << file;
    }
}

TEST(WorkbookReader, ProtectedDamagedAndForeignFilesAreNamed)
{
    struct Case {
        QByteArray bytes;
        QString message;
    };
    // clang-format off
    const Case cases[] = {
        {fixture("password.xlsx"), WorkbookReader::PasswordMessage},
        {fixture("password.ods"), WorkbookReader::PasswordMessage},
        {fixture("old-excel.xlsx"), WorkbookReader::OldExcelMessage},
        {fixture("damaged.xlsx"), WorkbookReader::DamagedMessage},
        {fixture("openpyxl-layout.xlsx"), WorkbookReader::UnreadableLayoutMessage},
        {fixture("payees.xlsx").left(4), WorkbookReader::DamagedMessage},
        {QByteArray("PK\x03\x04 not really a zip", 22), WorkbookReader::DamagedMessage},
        {fixture("payees-utf8-bom.csv"), WorkbookReader::DamagedMessage},
        {QByteArray(), WorkbookReader::DamagedMessage},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A file cut to four bytes, a zip signature followed by junk, a CSV file, and empty bytes
        // are all reported as damaged.
        const auto workbook = WorkbookReader::read(c.bytes);
        ASSERT_FALSE(workbook.ok()) << c.message.toStdString();
        // The failure's detail is streamed so that an unexpected message can be traced.
        EXPECT_EQ(workbook.message(), c.message) << workbook.failure().detail.toStdString();
    }
}
