/*
 * Table-driven checks that ImportText::detect picks an encoding for raw import bytes and that
 * ImportText::decode turns the same bytes into the expected text. Two standalone tests cover an
 * odd UTF-16 length and repeated marks. Cases show that bytes with no mark which do not form valid
 * UTF-8 fall back to Windows-1252, one character per byte.
 */
#include "core/payees/importtext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ImportText::Encoding;

namespace {

// One table row: a label for test output, the input bytes, the encoding detect must report and the
// text decode must produce.
struct DetectCase {
    const char* name;
    QByteArray bytes;
    Encoding encoding;
    QString text;
};

// Lets GoogleTest print a failing case by its label instead of dumping the byte arrays.
void PrintTo(const DetectCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImportTextDetect : public ::testing::TestWithParam<DetectCase> {};

} // namespace

TEST_P(ImportTextDetect, FindsTheEncodingAndDecodes)
{
    const DetectCase& c = GetParam();
    // detect and decode get the same bytes, so the expected text also shows which decoding decode
    // chose, such as the mark being dropped.
    EXPECT_EQ(ImportText::detect(c.bytes), c.encoding);
    EXPECT_EQ(ImportText::decode(c.bytes), c.text);
}

// Empty input counts as Windows-1252 and decodes to an empty string. Cases with embedded zero
// bytes pass an explicit length, because a bare literal would stop at the first zero. The "cut",
// "overlong", "surrogate" and "beyond U+10FFFF" rows show that any invalid UTF-8 sequence sends
// the whole input to Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportTextDetect,
    ::testing::Values(DetectCase{"empty", QByteArray(), Encoding::Windows1252, QString()},
                      DetectCase{"ascii", QByteArray("a\tb\r\n"), Encoding::Windows1252,
                                 u"a\tb\r\n"_s},
                      DetectCase{"windows-1252 e-diaeresis", QByteArray("Zo\xEB"),
                                 Encoding::Windows1252, u"Zo\u00EB"_s},
                      DetectCase{"windows-1252 curly quotes and euro", QByteArray("\x93x\x94\x80"),
                                 Encoding::Windows1252, u"\u201Cx\u201D\u20AC"_s},
                      DetectCase{"utf-8 without mark", QByteArray("Zo\xC3\xAB \xC5\x81ukasz"),
                                 Encoding::Utf8, u"Zo\u00EB \u0141ukasz"_s},
                      DetectCase{"utf-8 four-byte sequence", QByteArray("\xF0\x9F\x98\x80"),
                                 Encoding::Utf8, u"\U0001F600"_s},
                      DetectCase{"utf-8 with mark",
                                 QByteArray("\xEF\xBB\xBF"
                                            "a\xC3\xA9"),
                                 Encoding::Utf8WithBom, u"a\u00E9"_s},
                      DetectCase{"utf-8 mark on ascii",
                                 QByteArray("\xEF\xBB\xBF"
                                            "abc"),
                                 Encoding::Utf8WithBom, u"abc"_s},
                      DetectCase{"utf-16 little-endian",
                                 QByteArray("\xFF\xFE"
                                            "A\0\x41\x01",
                                            6),
                                 Encoding::Utf16LittleEndian, u"A\u0141"_s},
                      DetectCase{"utf-16 big-endian", QByteArray("\xFE\xFF\0A\x01\x41", 6),
                                 Encoding::Utf16BigEndian, u"A\u0141"_s},
                      DetectCase{"cut utf-8 sequence is windows-1252", QByteArray("ab\xC3"),
                                 Encoding::Windows1252, u"ab\u00C3"_s},
                      DetectCase{"overlong utf-8 is windows-1252", QByteArray("\xC0\xAF"),
                                 Encoding::Windows1252, u"\u00C0\u00AF"_s},
                      DetectCase{"utf-8 surrogate is windows-1252", QByteArray("\xED\xA0\x80"),
                                 Encoding::Windows1252, u"\u00ED\u00A0\u20AC"_s},
                      DetectCase{"beyond U+10FFFF is windows-1252", QByteArray("\xF4\x90\x80\x80"),
                                 Encoding::Windows1252, u"\u00F4\u0090\u20AC\u20AC"_s},
                      DetectCase{"1252 text that is not utf-8",
                                 QByteArray("Se\xE1n O\x92"
                                            "Brien"),
                                 Encoding::Windows1252, u"Se\u00E1n O\u2019Brien"_s}));

// The mark leaves three data bytes, one short of two full units. The test only requires that
// decoding still returns the leading 'A', not how the stray byte ends up.
TEST(ImportText, Utf16WithOddByteCountStillDecodes)
{
    const QByteArray bytes("\xFF\xFE"
                           "A\0B",
                           5);
    const QString text = ImportText::decode(bytes);
    ASSERT_GE(text.size(), 1);
    EXPECT_EQ(text.front(), u'A');
}

// Only one leading mark is stripped; the second survives in the text as U+FEFF.
TEST(ImportText, OnlyTheFirstMarkIsRemoved)
{
    const QByteArray bytes("\xEF\xBB\xBF\xEF\xBB\xBF"
                           "a");
    EXPECT_EQ(ImportText::decode(bytes), u"\uFEFFa"_s);
}
