/*
 * Imports real template files saved in five encodings through the file entry point, and checks
 * that each gives the same payees and the same problem lines. The parameterized test checks the
 * detected encoding, the imported IDs, the two problem lines and several converted fields of each
 * payee. A separate test shows what an LF-only save of the same template loses.
 */
#include "core/model/report.h"
#include "core/payees/tabimport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ImportText::Encoding;

namespace {

// The directory comes from a compile-time macro, pasted by the preprocessor in front of
// "/payees/".
QString fixturePath(const char* name)
{
    return QStringLiteral(PARVANE_FIXTURES_DIR "/payees/") + QString::fromLatin1(name);
}

// Only the detected encoding and the second payee's first name differ between the fixture files.
struct FixtureCase {
    const char* file;
    Encoding encoding;
    QString secondFirstName;
};

void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << c.file;
}

class TabImportFixture : public ::testing::TestWithParam<FixtureCase> {};

} // namespace

// The same template saved with CR LF line ends by a spreadsheet in each encoding: two good
// payees, a short line, a blank line, and a payee whose ID is taken and whose date signed is
// empty.
TEST_P(TabImportFixture, ImportsTheSamePayees)
{
    const FixtureCase& c = GetParam();
    Report report;
    const auto outcome = TabImport::importFile(fixturePath(c.file), report);
    ASSERT_TRUE(outcome.ok()) << outcome.failure().detail.toStdString();
    EXPECT_EQ(outcome->encoding, c.encoding);
    EXPECT_EQ(outcome->importedIds, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(outcome->problems.size(), 2u);
    EXPECT_EQ(outcome->problems[0].lineNumber, 22);
    EXPECT_EQ(outcome->problems[0].message(), TabImport::problemLineMessage(u"3"_s));
    EXPECT_EQ(outcome->problems[1].lineNumber, 23);
    EXPECT_EQ(outcome->problems[1].message(), TabImport::problemLineMessage(QString()));
    EXPECT_EQ(outcome->closingMessage, TabImport::importedMessage(3));

    const CCards& first = *report.FindPayee(1);
    EXPECT_EQ(first.GetFirstName(), u"Zo\u00EB"_s);
    EXPECT_EQ(first.GetState(), u"NSW"_s);
    EXPECT_EQ(first.GetCountry(), u"AUSTRALIA"_s);
    EXPECT_EQ(first.GetEmail(), u"zoe@example.com.au"_s);
    EXPECT_EQ(first.GetResidency(), u"An Australian resident for tax purposes"_s);
    EXPECT_EQ(first.GetBasisOfPayment(), u"Full-time employment"_s);
    EXPECT_EQ(first.GetDobDay(), u"07"_s);
    EXPECT_EQ(first.GetDobMonth(), u"03"_s);
    EXPECT_EQ(first.GetNameChanged(), u"0"_s);

    const CCards& second = *report.FindPayee(2);
    EXPECT_EQ(second.GetSurname(), u"O\"Brien"_s);
    EXPECT_EQ(second.GetFirstName(), c.secondFirstName);
    EXPECT_EQ(second.GetAddress2(), u"9 Long Rd"_s);
    EXPECT_EQ(second.GetNameChanged(), u"1"_s);
    EXPECT_EQ(second.GetResidency(), u"A working holiday maker"_s);
    EXPECT_EQ(second.GetSignedMonth(), u"07"_s);

    const CCards& third = *report.FindPayee(3);
    EXPECT_EQ(third.GetSurname(), u"Nguyen"_s);
    // An empty date signed is stored as "00" and "0000", not left empty.
    EXPECT_EQ(third.GetSignedDay(), u"00"_s);
    EXPECT_EQ(third.GetSignedYear(), u"0000"_s);
    EXPECT_EQ(report.GetHighestPayeeId(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, TabImportFixture,
    ::testing::Values(
        FixtureCase{"template_1252_crlf.txt", Encoding::Windows1252, u"Se\u00E1n"_s},
        FixtureCase{"template_utf8.txt", Encoding::Utf8, u"\u0141ukasz"_s},
        FixtureCase{"template_utf8_bom.txt", Encoding::Utf8WithBom, u"\u0141ukasz"_s},
        FixtureCase{"template_utf16le.txt", Encoding::Utf16LittleEndian, u"\u0141ukasz"_s},
        FixtureCase{"template_utf16be.txt", Encoding::Utf16BigEndian, u"\u0141ukasz"_s}));

// Without a CR, a line ending in a tab loses its empty 28th field. So the line-24 payee with ID 1
// has 27 fields, becomes a third problem line and is not imported.
TEST(TabImportFixture, LfOnlyFileLosesTheLineWithAnEmptyLastColumn)
{
    Report report;
    const auto outcome = TabImport::importFile(fixturePath("template_1252_lf.txt"), report);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome->importedIds, (std::vector<int>{1, 2}));
    ASSERT_EQ(outcome->problems.size(), 3u);
    EXPECT_EQ(outcome->problems[1].fieldCount, 0);
    EXPECT_EQ(outcome->problems[2].lineNumber, 24);
    EXPECT_EQ(outcome->problems[2].fieldCount, 27);
    EXPECT_EQ(outcome->problems[2].message(), TabImport::problemLineMessage(u"1"_s));
    // Four messages: one for each of the 3 problem lines, then the closing message.
    EXPECT_EQ(outcome->messages().size(), 4);
}
