/*
 * Tests the two-way mapping between a row of the tab-separated payee template and a CCards record.
 * Import cases build a row of TabRow::ColumnCount empty columns, fill one 1-based column, and read
 * back the field TabRow::toPayee stored it in. Along the way values are trimmed and collapsed,
 * dates are padded, state and country are upper-cased, one-letter codes are expanded and yes/no
 * becomes 1/0. Export cases set one field on a fresh CCards and check the column
 * TabRow::toExportColumns writes, with the codes folded back. The last tests pin how
 * TabRow::joinLine escapes values and that TabFields::split reads them back.
 */
#include "core/payees/tabrow.h"

#include "core/model/payeeanswers.h"
#include "core/payees/payeecodes.h"
#include "core/payees/tabfields.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Field = CCards::Field;

namespace {

// Every column is present but empty, so a test can set one column and every other field shows what
// toPayee makes of empty input.
QStringList emptyColumns()
{
    return QStringList(TabRow::ColumnCount, QString());
}

// One import case: the raw text placed in a column, and the text the named field must hold
// afterwards.
struct ColumnCase {
    int column; // 1-based, as the template numbers them
    QString value;
    Field field;
    QString stored;
};

// gtest calls this to label a failing parameter; without it the output would show the struct's raw
// bytes instead of the column and its value.
void PrintTo(const ColumnCase& c, std::ostream* os)
{
    *os << "column " << c.column << " '" << c.value.toStdString() << "'";
}

class TabRowImportColumn : public ::testing::TestWithParam<ColumnCase> {};

} // namespace

TEST_P(TabRowImportColumn, GoesToItsFieldConverted)
{
    const ColumnCase& c = GetParam();
    QStringList columns = emptyColumns();
    // The template counts columns from 1 and QStringList counts from 0, so column 4 ("Citizen")
    // goes into columns[3] and is read back from Field::Surname.
    columns[c.column - 1] = c.value;
    const CCards payee = TabRow::toPayee(columns);
    EXPECT_EQ(payee.text(c.field), c.stored);
}

// Values stored exactly as given. Email keeps its mixed case, unlike the State and Country columns
// below.
INSTANTIATE_TEST_SUITE_P(
    PlainColumns, TabRowImportColumn,
    ::testing::Values(ColumnCase{2, u"E-17"_s, Field::PayrollNumber, u"E-17"_s},
                      ColumnCase{3, u"123456782"_s, Field::Tfn, u"123456782"_s},
                      ColumnCase{4, u"Citizen"_s, Field::Surname, u"Citizen"_s},
                      ColumnCase{5, u"Jane"_s, Field::FirstName, u"Jane"_s},
                      ColumnCase{6, u"Anne"_s, Field::SecondName, u"Anne"_s},
                      ColumnCase{7, u"Dr"_s, Field::Title, u"Dr"_s},
                      ColumnCase{8, u"Smith"_s, Field::PrevSurname, u"Smith"_s},
                      ColumnCase{9, u"Janet"_s, Field::PrevFirstName, u"Janet"_s},
                      ColumnCase{10, u"Ann"_s, Field::PrevSecondName, u"Ann"_s},
                      ColumnCase{14, u"12 Main St"_s, Field::Address1, u"12 Main St"_s},
                      ColumnCase{15, u"Level 2"_s, Field::Address2, u"Level 2"_s},
                      ColumnCase{16, u"Orrindale"_s, Field::Suburb, u"Orrindale"_s},
                      ColumnCase{17, u"0800"_s, Field::Postcode, u"0800"_s},
                      ColumnCase{20, u"Jane@Example.com"_s, Field::Email, u"Jane@Example.com"_s}));

// Leading and trailing blanks, tabs included, are dropped and inner runs shrink to one space.
// Spaces inside a TFN are kept as single spaces, not removed.
INSTANTIATE_TEST_SUITE_P(
    Cleaning, TabRowImportColumn,
    ::testing::Values(ColumnCase{4, u"  Van   der  Berg "_s, Field::Surname, u"Van der Berg"_s},
                      ColumnCase{14, u"\t1   Long Rd\t"_s, Field::Address1, u"1 Long Rd"_s},
                      ColumnCase{3, u" 123 456 782 "_s, Field::Tfn, u"123 456 782"_s}));

// Day and month are left-padded with '0' to two characters even when they are not digits ("x"
// gives "0x"), and longer text is kept ("123"). The year is only filled in when empty or blank
// ("0000"); "85" stays two characters, not "0085".
INSTANTIATE_TEST_SUITE_P(DatesOfBirth, TabRowImportColumn,
                         ::testing::Values(ColumnCase{11, QString(), Field::DobDay, u"00"_s},
                                           ColumnCase{11, u"7"_s, Field::DobDay, u"07"_s},
                                           ColumnCase{11, u" 7 "_s, Field::DobDay, u"07"_s},
                                           ColumnCase{11, u"17"_s, Field::DobDay, u"17"_s},
                                           ColumnCase{11, u"x"_s, Field::DobDay, u"0x"_s},
                                           ColumnCase{11, u"123"_s, Field::DobDay, u"123"_s},
                                           ColumnCase{12, QString(), Field::DobMonth, u"00"_s},
                                           ColumnCase{12, u"3"_s, Field::DobMonth, u"03"_s},
                                           ColumnCase{12, u"11"_s, Field::DobMonth, u"11"_s},
                                           ColumnCase{13, QString(), Field::DobYear, u"0000"_s},
                                           ColumnCase{13, u"  "_s, Field::DobYear, u"0000"_s},
                                           ColumnCase{13, u"85"_s, Field::DobYear, u"85"_s},
                                           ColumnCase{13, u"1985"_s, Field::DobYear, u"1985"_s}));

// Upper-casing covers letters beyond ASCII, with ñ becoming Ñ, while ß is expected to stay ß, so
// the value keeps its length.
INSTANTIATE_TEST_SUITE_P(
    UpperCase, TabRowImportColumn,
    ::testing::Values(ColumnCase{18, u"nsw"_s, Field::State, u"NSW"_s},
                      ColumnCase{18, u"Vic"_s, Field::State, u"VIC"_s},
                      ColumnCase{19, u"new zealand"_s, Field::Country, u"NEW ZEALAND"_s},
                      ColumnCase{19, u"espa\u00f1a"_s, Field::Country, u"ESPA\u00d1A"_s},
                      ColumnCase{19, u"stra\u00dfe"_s, Field::Country, u"STRA\u00dfE"_s}));

// A single letter A, F or H, in either case and after trimming, expands to the full answer. Other
// text is only upper-cased, and an empty column stays empty. The first two cases together tie
// PayeeAnswers::AustralianResident to that literal text.
INSTANTIATE_TEST_SUITE_P(
    Residency, TabRowImportColumn,
    ::testing::Values(
        ColumnCase{21, u"A"_s, Field::Residency, PayeeAnswers::AustralianResident},
        ColumnCase{21, u"a"_s, Field::Residency, u"An Australian resident for tax purposes"_s},
        ColumnCase{21, u" f "_s, Field::Residency, u"A foreign resident for tax purposes"_s},
        ColumnCase{21, u"H"_s, Field::Residency, u"A working holiday maker"_s},
        ColumnCase{21, u"resident"_s, Field::Residency, u"RESIDENT"_s},
        ColumnCase{21, QString(), Field::Residency, QString()}));

// F, P, C, L and S expand in either case. H is a residency code, not a basis code, so here it
// stays "H". A whole word such as "casual" is only upper-cased, not matched to its answer.
INSTANTIATE_TEST_SUITE_P(
    Basis, TabRowImportColumn,
    ::testing::Values(ColumnCase{22, u"F"_s, Field::BasisOfPayment, u"Full-time employment"_s},
                      ColumnCase{22, u"p"_s, Field::BasisOfPayment, u"Part-time employment"_s},
                      ColumnCase{22, u"C"_s, Field::BasisOfPayment, u"Casual employment"_s},
                      ColumnCase{22, u"l"_s, Field::BasisOfPayment, u"Labour Hire"_s},
                      ColumnCase{22, u"S"_s, Field::BasisOfPayment,
                                 u"Superannuation or annuity income stream"_s},
                      ColumnCase{22, u"H"_s, Field::BasisOfPayment, u"H"_s},
                      ColumnCase{22, u"casual"_s, Field::BasisOfPayment, u"CASUAL"_s}));

// Only the full words yes and no, in any case and after trimming, become "1" and "0". "y" counts
// as unknown text and is upper-cased like "maybe". Empty stays empty.
INSTANTIATE_TEST_SUITE_P(
    YesNoAnswers, TabRowImportColumn,
    ::testing::Values(ColumnCase{23, u"Yes"_s, Field::TaxFreeThreshold, u"1"_s},
                      ColumnCase{23, u"yes"_s, Field::TaxFreeThreshold, u"1"_s},
                      ColumnCase{23, u"NO"_s, Field::TaxFreeThreshold, u"0"_s},
                      ColumnCase{23, u"y"_s, Field::TaxFreeThreshold, u"Y"_s},
                      ColumnCase{23, u"maybe"_s, Field::TaxFreeThreshold, u"MAYBE"_s},
                      ColumnCase{23, QString(), Field::TaxFreeThreshold, QString()},
                      ColumnCase{24, u"yEs"_s, Field::HelpDebt, u"1"_s},
                      ColumnCase{24, u"no"_s, Field::HelpDebt, u"0"_s},
                      ColumnCase{25, u" YES "_s, Field::SignaturePresent, u"1"_s},
                      ColumnCase{25, u"No"_s, Field::SignaturePresent, u"0"_s}));

// The signed date is padded by the same rules as the date of birth.
INSTANTIATE_TEST_SUITE_P(DateSigned, TabRowImportColumn,
                         ::testing::Values(ColumnCase{26, u"1"_s, Field::SignedDay, u"01"_s},
                                           ColumnCase{26, QString(), Field::SignedDay, u"00"_s},
                                           ColumnCase{27, u"7"_s, Field::SignedMonth, u"07"_s},
                                           ColumnCase{27, u"12"_s, Field::SignedMonth, u"12"_s},
                                           ColumnCase{28, QString(), Field::SignedYear, u"0000"_s},
                                           ColumnCase{28, u"2021"_s, Field::SignedYear,
                                                      u"2021"_s}));

// The name-changed flag follows only the previous-surname column (column 8, index 7). It is "1"
// when that column holds text after trimming and "0" otherwise.
TEST(TabRowImport, PreviousSurnameSetsNameChanged)
{
    QStringList columns = emptyColumns();
    EXPECT_EQ(TabRow::toPayee(columns).GetNameChanged(), u"0"_s);
    columns[7] = u"Smith"_s;
    EXPECT_EQ(TabRow::toPayee(columns).GetNameChanged(), u"1"_s);
    columns[7] = u"   "_s; // blanks alone are an empty value
    EXPECT_EQ(TabRow::toPayee(columns).GetNameChanged(), u"0"_s);
}

// Column 1 holds an ID in the template, but import ignores it: the payee ID stays 0 even for "42".
// Fields with no column of their own must equal a default CCards.
TEST(TabRowImport, ImportedPayeeIsUncheckedAndLeavesTheOtherFieldsEmpty)
{
    QStringList columns = emptyColumns();
    columns[0] = u"42"_s;
    const CCards payee = TabRow::toPayee(columns);
    EXPECT_EQ(payee.GetChecked(), u"No"_s);
    EXPECT_EQ(payee.GetPayeeId(), 0); // the ID is the allocator's business
    for (const Field field :
         {Field::Spare1, Field::LegacyAnswer1, Field::LegacyAnswer2, Field::LegacyAnswer3,
          Field::FinancialSupplement, Field::WarningCount, Field::WarningsIgnored})
        EXPECT_EQ(payee.text(field), CCards().text(field));
}

TEST(TabRowImport, EveryColumnLandsInADifferentField)
{
    // Catches two columns mapped to the same field (the later one would win silently).
    QStringList columns;
    // Each column gets its own text, "v1" to "v28", so every field that received a column can be
    // told apart afterwards.
    for (int i = 1; i <= TabRow::ColumnCount; ++i)
        columns.append(u"v%1"_s.arg(i));
    const CCards payee = TabRow::toPayee(columns);
    QStringList seen;
    // Each text position of the record is scanned, and any value starting with v or V came from a
    // column.
    for (int position = 0; position < CCards::TextCount; ++position) {
        const QString text = payee.text(position).toString();
        // Both cases are accepted because upper-casing columns turn "v18" into "V18". Every value
        // is then upper-cased so that each column is counted once.
        if (text.startsWith(u'v') || text.startsWith(u'V'))
            seen.append(text.toUpper());
    }
    seen.sort();
    seen.removeDuplicates();
    // For example, 28 columns minus the ignored ID column should leave 27 distinct values. A count
    // of 26 would mean two columns share one field.
    EXPECT_EQ(seen.size(), TabRow::ColumnCount - 1); // all but the ID column
}

namespace {

// One export case: the text stored in a field, and the text expected in the given 1-based column.
struct ExportCase {
    Field field;
    QString stored;
    int column; // 1-based
    QString written;
};

void PrintTo(const ExportCase& c, std::ostream* os)
{
    *os << "column " << c.column << " from '" << c.stored.toStdString() << "'";
}

class TabRowExportColumn : public ::testing::TestWithParam<ExportCase> {};

} // namespace

TEST_P(TabRowExportColumn, IsCodedBack)
{
    const ExportCase& c = GetParam();
    // The constructor argument is the payee ID, which goes into column 1, as FirstColumnIsTheId
    // shows.
    CCards payee(5);
    payee.setText(c.field, c.stored);
    const QStringList columns = TabRow::toExportColumns(payee);
    // The width is checked first, so a short row fails here instead of indexing past the end of
    // the list.
    ASSERT_EQ(columns.size(), TabRow::ColumnCount);
    EXPECT_EQ(columns[c.column - 1], c.written);
}

// From column 20 on, the export layout differs from the import layout. There is no email column,
// so residency through HELP debt sit one column earlier than on import, and column 24 carries
// FinancialSupplement. Full answer texts fold back to one capital letter only on an exact,
// case-sensitive match. For the yes/no fields, "0" gives No, and both "1" and empty give Yes.
INSTANTIATE_TEST_SUITE_P(
    Columns, TabRowExportColumn,
    ::testing::Values(
        ExportCase{Field::PayrollNumber, u"E1"_s, 2, u"E1"_s},
        ExportCase{Field::Tfn, u"123456782"_s, 3, u"123456782"_s},
        ExportCase{Field::Surname, u"Citizen"_s, 4, u"Citizen"_s},
        ExportCase{Field::FirstName, u"Jane"_s, 5, u"Jane"_s},
        ExportCase{Field::SecondName, u"Anne"_s, 6, u"Anne"_s},
        ExportCase{Field::Title, u"Ms"_s, 7, u"Ms"_s},
        ExportCase{Field::PrevSurname, u"Smith"_s, 8, u"Smith"_s},
        ExportCase{Field::PrevFirstName, u"Jan"_s, 9, u"Jan"_s},
        ExportCase{Field::PrevSecondName, u"A"_s, 10, u"A"_s},
        ExportCase{Field::DobDay, u"07"_s, 11, u"07"_s},
        ExportCase{Field::DobMonth, u"03"_s, 12, u"03"_s},
        ExportCase{Field::DobYear, u"1985"_s, 13, u"1985"_s},
        ExportCase{Field::Address1, u"1 Main St"_s, 14, u"1 Main St"_s},
        ExportCase{Field::Address2, u"Unit 2"_s, 15, u"Unit 2"_s},
        ExportCase{Field::Suburb, u"Carlton"_s, 16, u"Carlton"_s},
        ExportCase{Field::Postcode, u"3053"_s, 17, u"3053"_s},
        ExportCase{Field::State, u"VIC"_s, 18, u"VIC"_s},
        ExportCase{Field::Country, u"AUSTRALIA"_s, 19, u"AUSTRALIA"_s},
        ExportCase{Field::Residency, u"An Australian resident for tax purposes"_s, 20, u"A"_s},
        ExportCase{Field::Residency, u"A foreign resident for tax purposes"_s, 20, u"F"_s},
        ExportCase{Field::Residency, u"A working holiday maker"_s, 20, u"H"_s},
        ExportCase{Field::Residency, u"Martian"_s, 20, u"Martian"_s},
        ExportCase{Field::BasisOfPayment, u"Full-time employment"_s, 21, u"F"_s},
        ExportCase{Field::BasisOfPayment, u"Part-time employment"_s, 21, u"P"_s},
        ExportCase{Field::BasisOfPayment, u"Casual employment"_s, 21, u"C"_s},
        ExportCase{Field::BasisOfPayment, u"Labour Hire"_s, 21, u"L"_s},
        ExportCase{Field::BasisOfPayment, u"Superannuation or annuity income stream"_s, 21, u"S"_s},
        ExportCase{Field::BasisOfPayment, u"casual employment"_s, 21, u"casual employment"_s},
        ExportCase{Field::TaxFreeThreshold, u"0"_s, 22, u"No"_s},
        ExportCase{Field::TaxFreeThreshold, u"1"_s, 22, u"Yes"_s},
        ExportCase{Field::TaxFreeThreshold, QString(), 22, u"Yes"_s},
        ExportCase{Field::HelpDebt, u"0"_s, 23, u"No"_s},
        ExportCase{Field::HelpDebt, u"1"_s, 23, u"Yes"_s},
        ExportCase{Field::FinancialSupplement, u"0"_s, 24, u"No"_s},
        ExportCase{Field::FinancialSupplement, QString(), 24, u"Yes"_s},
        ExportCase{Field::SignaturePresent, u"0"_s, 25, u"No"_s},
        ExportCase{Field::SignaturePresent, u"1"_s, 25, u"Yes"_s},
        ExportCase{Field::SignedDay, u"01"_s, 26, u"01"_s},
        ExportCase{Field::SignedMonth, u"07"_s, 27, u"07"_s},
        ExportCase{Field::SignedYear, u"2021"_s, 28, u"2021"_s}));

TEST(TabRowExport, FirstColumnIsTheId)
{
    // The ID comes out as plain decimal digits with no padding.
    EXPECT_EQ(TabRow::toExportColumns(CCards(123456789)).first(), u"123456789"_s);
}

TEST(TabRowExport, JoinLineKeepsEveryValueInItsColumn)
{
    // Each tab, CR and LF inside a value becomes one space, so "c\r\nd" becomes "c  d" with two
    // spaces. An empty value leaves an empty field between two tabs, and the line ends with CRLF.
    const QString line = TabRow::joinLine({u"a\tb"_s, u"c\r\nd"_s, QString(), u"e"_s});
    EXPECT_EQ(line, u"a b\tc  d\t\te\r\n"_s);
}

TEST(TabRowExport, JoinLineQuotesOnlyAValueBeginningWithAQuote)
{
    // A value starting with a quote is wrapped in quotes with every quote inside doubled, so a
    // lone quote becomes four. O"Brien, with a quote only inside, is written unchanged.
    const QStringList values = {u"\"Bo\" \"x\""_s, u"O\"Brien"_s, u"\""_s, u"z"_s};
    const QString line = TabRow::joinLine(values);
    EXPECT_EQ(line, u"\"\"\"Bo\"\" \"\"x\"\"\"\tO\"Brien\t\"\"\"\"\tz\r\n"_s);
    QString withoutEnd = line;
    withoutEnd.chop(1); // the reader takes the LF off; the CR stays
    // Splitting the line without its LF gives back the original four values, so split also drops
    // the trailing CR.
    EXPECT_EQ(TabFields::split(withoutEnd), values);
}
