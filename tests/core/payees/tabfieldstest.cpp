/*
 * Tests the splitting of one line into tab-separated fields, and the reader that cuts text into
 * lines for the payee import. A table of cases checks that the splitting function, the field count
 * and the first field all agree on each line. Further tests cover the overload that fills
 * caller-owned lists of views, including views into its own list of unescaped copies. The line
 * reader is checked for where it cuts lines, the line number it reaches and whether the text ended
 * with a line break.
 */
#include "core/payees/tabfields.h"

#include "core/payees/tablinereader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table row: a readable name, the input line and the fields it must split into, where an empty
// field is a null QString.
struct SplitCase {
    const char* name;
    QString line;
    QStringList fields;
};

// Found by googletest through argument-dependent lookup, so a failing case is reported by its name
// instead of the raw line.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabFieldsSplit : public ::testing::TestWithParam<SplitCase> {};

} // namespace

TEST_P(TabFieldsSplit, GivesTheFieldsAndTheirCount)
{
    // The three calls must agree, so the count can never drift from the split. For an empty line,
    // value(0) on the empty list gives a null QString, and first() must give the same.
    const SplitCase& c = GetParam();
    EXPECT_EQ(TabFields::split(c.line), c.fields);
    EXPECT_EQ(TabFields::count(c.line), c.fields.size());
    EXPECT_EQ(TabFields::first(c.line), c.fields.value(0));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TabFieldsSplit,
    ::testing::Values(
        SplitCase{"empty line has no fields", u""_s, {}},
        SplitCase{"two fields", u"x\ty"_s, {u"x"_s, u"y"_s}},
        SplitCase{"tab at end opens no field", u"x\t"_s, {u"x"_s}},
        SplitCase{"tab then cr keeps the empty last field", u"x\t\r"_s, {u"x"_s, QString()}},
        SplitCase{"cr at end of a crlf line", u"x\ty\r"_s, {u"x"_s, u"y"_s}},
        SplitCase{"a lone cr is one empty field", u"\r"_s, {QString()}},
        SplitCase{"a lone tab is one empty field", u"\t"_s, {QString()}},
        SplitCase{"cr inside a line ends a field", u"a\rb"_s, {u"a"_s, u"b"_s}},
        SplitCase{
            "empty fields between tabs", u"a\t\t\tb"_s, {u"a"_s, QString(), QString(), u"b"_s}},
        SplitCase{"blanks are kept", u" a \t b "_s, {u" a "_s, u" b "_s}},
        SplitCase{"quoted field", u"\"a b\"\tc"_s, {u"a b"_s, u"c"_s}},
        SplitCase{
            "doubled quote stands for one", u"\"say \"\"hi\"\"\"\tc"_s, {u"say \"hi\""_s, u"c"_s}},
        SplitCase{"quoted field may hold a tab", u"\"a\tb\"\tc"_s, {u"a\tb"_s, u"c"_s}},
        SplitCase{"quoted field may hold a cr", u"\"a\rb\"\r"_s, {u"a\rb"_s}},
        SplitCase{"quoted field at end of line", u"a\t\"b\""_s, {u"a"_s, u"b"_s}},
        SplitCase{"quoted field then crlf end", u"a\t\"b\"\r"_s, {u"a"_s, u"b"_s}},
        SplitCase{"quoted field then empty last field", u"\"a\"\t\r"_s, {u"a"_s, QString()}},
        SplitCase{"empty quoted field", u"\"\"\tb"_s, {QString(), u"b"_s}},
        SplitCase{"unterminated quote runs to the end", u"\"ab\tc"_s, {u"ab\tc"_s}},
        SplitCase{"one character after the closing quote is skipped",
                  u"\"ab\"cd\te"_s,
                  {u"ab"_s, u"d"_s, u"e"_s}},
        SplitCase{
            "quote inside an unquoted field is plain text", u"a\"b\tc"_s, {u"a\"b"_s, u"c"_s}},
        SplitCase{"a lone quote is an empty unterminated field", u"\""_s, {QString()}},
        SplitCase{"three quotes give one quote, unterminated", u"\"\"\""_s, {u"\""_s}},
        SplitCase{"four quotes give one quote", u"\"\"\"\"\tx"_s, {u"\""_s, u"x"_s}}));

// 27 tabs make 28 fields only because the CR closes an empty 28th field, as in the "tab then cr"
// case. This is the field count of an import row with every column empty.
TEST(TabFieldsSplit, TwentySevenTabsAndCrGiveTwentyEightEmptyFields)
{
    const QString line = QString(27, u'\t') + u'\r';
    const QStringList fields = TabFields::split(line);
    ASSERT_EQ(fields.size(), 28);
    for (const QString& field : fields)
        EXPECT_TRUE(field.isEmpty());
}

// The overload fills views into the line. A field with a doubled quote cannot be a view of the
// line, so its unescaped text lives in unquoted. A second call must clear both lists before
// filling them.
TEST(TabFieldsSplit, ReusedListsAreReplacedNotAppended)
{
    QList<QStringView> fields;
    QStringList unquoted;
    TabFields::split(u"\"a\"\"b\"\tc\t\"d\"", fields, unquoted);
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], u"a\"b");
    EXPECT_EQ(unquoted.size(), 1); // only a field with a doubled quote needs a copy
    TabFields::split(u"e", fields, unquoted);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0], u"e");
    EXPECT_TRUE(unquoted.isEmpty());
}

// 200 fields with doubled quotes make unquoted grow 200 times, so each view must still be valid
// after every later append.
TEST(TabFieldsSplit, ViewsOfUnquotedFieldsSurviveMoreUnquotedFields)
{
    // Many quoted fields with doubled quotes make the unquoted list grow while earlier views
    // into it are held.
    QString line;
    for (int i = 0; i < 200; ++i)
        line += u"\"x\"\"%1\"\t"_s.arg(i);
    QList<QStringView> fields;
    QStringList unquoted;
    TabFields::split(line, fields, unquoted);
    ASSERT_EQ(fields.size(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(fields[i], u"x\"%1"_s.arg(i));
}

// LF alone cuts lines and a CR before it stays in the line, so "a\r\n" gives "a\r" and "\n\n"
// gives an empty line. After four lines the number is 4, and the text ends in "c", not a break.
TEST(TabLineReader, SplitsAtLfAndKeepsTheCr)
{
    TabLineReader reader(u"a\r\nb\n\nc");
    QStringView line;
    QStringList lines;
    while (reader.next(line))
        lines.append(line.toString());
    EXPECT_EQ(lines, (QStringList{u"a\r"_s, u"b"_s, QString(), u"c"_s}));
    EXPECT_EQ(reader.lineNumber(), 4);
    EXPECT_FALSE(reader.endsWithLineBreak());
}

TEST(TabLineReader, FinalLineBreakOpensNoFurtherLine)
{
    TabLineReader reader(u"a\nb\n");
    QStringView line;
    int count = 0;
    while (reader.next(line))
        ++count;
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(reader.endsWithLineBreak());
}

// Empty text yields no line but still counts as ending with a line break.
TEST(TabLineReader, EmptyTextHasNoLines)
{
    TabLineReader reader(u"");
    QStringView line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_TRUE(reader.endsWithLineBreak());
}
