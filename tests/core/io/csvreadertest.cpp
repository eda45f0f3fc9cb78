/*
 * Tests CsvReader's handling of delimited text. parse splits a string into records under the
 * quoting rules for a given separator, and detectSeparator picks the separator from the text. read
 * takes raw bytes, finds their encoding and separator, and yields a sheet of SheetCell rows.
 * Refusals are checked by comparing the failure message with the reader's own message constants,
 * with line numbers filled in through arg. Fixture files from the sheets folder are held to the
 * same expectations as text built in the test.
 */
#include "core/io/csvreader.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Encoding = CsvReader::Encoding;

namespace {

// Gathers each cell's text so a whole row can be compared with a QStringList in one expectation.
QStringList rowText(const std::vector<SheetCell>& row)
{
    QStringList texts;
    for (const SheetCell& cell : row)
        texts.append(cell.text);
    return texts;
}

QByteArray fixture(const char* name)
{
    // The fixtures directory is a string literal, joined to the folder by adjacent-literal
    // concatenation.
    QFile file(QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/") + QString::fromUtf8(name));
    // A missing or unreadable fixture gives empty bytes rather than failing here, so the read that
    // follows fails and its message names the file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CsvReader, RecordsFollowTheQuotingRules)
{
    // Each case pairs an input text with the records parse must give; empty values are written as
    // QString().
    struct Case {
        const char16_t* text;
        QList<QStringList> records;
    };
    // clang-format off
    const Case cases[] = {
        {u"a,b\r\nc,d\r\n", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {u"a,b\nc,d", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {u"a,b\rc,d\r", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {u"\"x,y\",z", {{u"x,y"_s, u"z"_s}}},
        {u"\"say \"\"hi\"\"\",z", {{u"say \"hi\""_s, u"z"_s}}},
        {u"\"two\r\nlines\",z\r\nnext", {{u"two\r\nlines"_s, u"z"_s}, {u"next"_s}}},
        {u"a,,c,", {{u"a"_s, QString(), u"c"_s, QString()}}},
        {u"\"\",b", {{QString(), u"b"_s}}},
        {u"O\"Brien,b", {{u"O\"Brien"_s, u"b"_s}}},           // a quote inside a value
        {u"\"closed\"tail,b", {{u"closedtail"_s, u"b"_s}}},     // text after a closing quote
        {u"a\r\n\r\nb", {{u"a"_s}, {}, {u"b"_s}}},              // an empty line keeps its place
        {u"", {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every case parses with a comma, and the input text is streamed with any failure so the
        // failing case is named.
        const auto records = CsvReader::parse(QString::fromUtf16(c.text), u',');
        ASSERT_TRUE(records.ok()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*records, c.records) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(CsvReader, AnUnclosedQuoteIsRefusedNamingItsLine)
{
    // The quote opens on the second line and is never closed, so the expected message has 2 filled
    // in.
    const auto records = CsvReader::parse(u"a,b\r\nc,\"never\r\nclosed"_s, u',');
    ASSERT_FALSE(records.ok());
    EXPECT_EQ(records.message(), CsvReader::UnclosedQuoteMessage.arg(2));
}

TEST(CsvReader, TooManyValuesOnALineIsRefused)
{
    const QString wide = QString(u","_s).repeated(SheetLimits::MaxColumns);
    const auto records = CsvReader::parse(u"a\n"_s + wide, u',');
    ASSERT_FALSE(records.ok());
    EXPECT_EQ(records.message(),
              CsvReader::TooManyColumnsMessage.arg(2).arg(SheetLimits::MaxColumns));
}

TEST(CsvReader, TooManyValuesInAllAreRefused)
{
    // Each line of 999 commas holds 1000 empty values, so int(MaxCells / 1000) + 1 lines exceed
    // MaxCells in total. With a limit of 2500, for instance, 3 lines give 3000 values.
    const QString line = QString(u","_s).repeated(999) + u"\n"_s;
    const QString text = line.repeated(int(SheetLimits::MaxCells / 1000) + 1);
    const auto records = CsvReader::parse(text, u',');
    ASSERT_FALSE(records.ok());
    EXPECT_EQ(records.message(), CsvReader::TooManyValuesMessage);
}

TEST(CsvReader, SeparatorIsTheOneThatSplitsEveryLineAlike)
{
    // The one-column and empty texts give no separator to find, and a comma is expected for both.
    struct Case {
        const char16_t* text;
        char16_t separator;
    };
    // clang-format off
    const Case cases[] = {
        {u"a,b,c\n1,2,3\n", u','},
        {u"a;b;c\n1;2;3\n", u';'},
        {u"a\tb\tc\n1\t2\t3\n", u'\t'},
        {u"Name;Town\n\"Citizen, John\";Orrindale\n\"Lee, Ann\";Hobart\n", u';'},
        {u"Surname;Given, names\nA;B\n", u';'},   // a comma in a heading only
        {u"\"a;b\",c\n\"d;e\",f\n", u','},        // separators inside quotes do not count
        {u"one column\nonly\n", u','},
        {u"", u','},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader::detectSeparator(QString::fromUtf16(c.text)), QChar(c.separator))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(CsvReader, EncodingIsFoundFromTheBytes)
{
    // The first text has characters outside Latin-1 to exercise UTF-8 and UTF-16. The second stays
    // within Latin-1 so that a Latin1 encoder can produce the single-byte case.
    const QString text = u"Surname,Given\r\nNguyễn,Zoë\r\n"_s;
    const QString latin = u"Surname,Given\r\nO'Brien,Zoë\r\n"_s;
    QStringEncoder le(QStringConverter::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE);
    QStringEncoder latin1(QStringConverter::Latin1);
    struct Case {
        QByteArray bytes;
        Encoding encoding;
        QString text;
    };
    // clang-format off
    const Case cases[] = {
        {"\xEF\xBB\xBF" + text.toUtf8(), Encoding::Utf8WithBom, text},
        {text.toUtf8(), Encoding::Utf8, text},
        {"\xFF\xFE" + QByteArray(le(text)), Encoding::Utf16LittleEndian, text},
        {"\xFE\xFF" + QByteArray(be(text)), Encoding::Utf16BigEndian, text},
        {QByteArray(le(text)), Encoding::Utf16LittleEndian, text},   // no byte-order mark
        {QByteArray(be(text)), Encoding::Utf16BigEndian, text},
        {QByteArray(latin1(latin)), Encoding::Windows1252, latin},
        {"a,b\r\n\x93quoted\x94,c", Encoding::Windows1252, u"a,b\r\n“quoted”,c"_s},
    };
    // clang-format on
    for (const Case& c : cases) {
        // read must name the encoding, and decoding with that encoding must give the text exactly:
        // the expected text has no byte-order mark, so decode must not keep one.
        const auto table = CsvReader::read(c.bytes);
        ASSERT_TRUE(table.ok());
        // encodingName is used only to label a failing case.
        EXPECT_EQ(table->encoding, c.encoding)
            << ImportText::encodingName(c.encoding).toStdString();
        EXPECT_EQ(CsvReader::decode(c.bytes, table->encoding), c.text)
            << ImportText::encodingName(c.encoding).toStdString();
    }
}

TEST(CsvReader, FixturesWrittenBySpreadsheetsReadAlike)
{
    // Each fixture holds the same four rows, saved with a different encoding and separator.
    const QStringList heading = {u"Surname"_s, u"Given name"_s, u"TFN"_s, u"Date of birth"_s,
                                 u"Postcode"_s};
    struct Case {
        const char* file;
        Encoding encoding;
        char16_t separator;
    };
    // clang-format off
    const Case cases[] = {
        {"payees-utf8-bom.csv", Encoding::Utf8WithBom, u','},
        {"payees-1252-semicolon.csv", Encoding::Windows1252, u';'},
        {"payees-utf16.csv", Encoding::Utf16LittleEndian, u'\t'},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto table = CsvReader::read(fixture(c.file));
        ASSERT_TRUE(table.ok()) << c.file;
        EXPECT_EQ(table->encoding, c.encoding) << c.file;
        EXPECT_EQ(table->separator, QChar(c.separator)) << c.file;
        const auto& rows = table->sheet.rows;
        ASSERT_EQ(rows.size(), 4u) << c.file;
        EXPECT_EQ(rowText(rows[0]), heading) << c.file;
        EXPECT_EQ(rows[1][1].text, u"Zoë"_s) << c.file;
        // This value contains the fixture's own separator, so it is quoted in the file. Reading it
        // whole shows that quoting works for each separator.
        EXPECT_EQ(rows[2][0].text, u"O'Brien"_s + QChar(c.separator) + u" Jr"_s) << c.file;
        // A quoted value that spans two lines keeps its CR LF.
        EXPECT_EQ(rows[3][0].text, u"Multi\r\nLine"_s) << c.file;
        EXPECT_EQ(rows[3][2].text, u"say \"hi\""_s) << c.file;
        // The expected "0800" checks that a leading zero in a text value is kept.
        EXPECT_EQ(rows[2][4].text, u"0800"_s) << c.file; // text, so its zero stays
    }
}

TEST(CsvReader, TrailingEmptyCellsAreDropped)
{
    // The second row has empty values after x, and the third row has only separators.
    const auto table = CsvReader::read("a,b,c\r\nx,,,,\r\n,,\r\n");
    ASSERT_TRUE(table.ok());
    // Three rows remain: a row whose values are all empty stays as an empty row and is not
    // removed.
    ASSERT_EQ(table->sheet.rows.size(), 3u);
    EXPECT_EQ(rowText(table->sheet.rows[1]), QStringList{u"x"_s});
    EXPECT_TRUE(table->sheet.rows[2].empty());
}
