/*
 * Tests the readers that turn one spreadsheet cell into a payee field value. Dates are read from
 * day-first text or from a workbook's day number, and yes/no answers become "1" or "0". Residency,
 * basis and state answers are read from their words, while text, TFNs and postcodes are cleaned.
 * Readers that can fail return an optional, and the tests print an empty one as "-". The text
 * readers return a QString and give back what they cannot clean as it stands, so nothing is
 * guessed.
 */
#include "core/payees/sheetvalues.h"

#include "core/model/payeeanswers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a cell from its text alone, as a CSV reader would.
SheetCell text(const char16_t* value)
{
    return SheetCell::fromText(QString::fromUtf16(value));
}

// Builds a numeric cell as a workbook reader would, with text printed to 15 significant digits:
// 9071987 prints as "9071987", and 31967.75 keeps its fraction.
SheetCell number(double value)
{
    SheetCell cell;
    cell.kind = SheetCell::Kind::Number;
    cell.number = value;
    cell.text = QString::number(value, 'g', 15);
    return cell;
}

// Joins the date's parts with slashes, or gives "-" when readDate returned nothing.
QString dateText(const std::optional<SheetValues::Date>& date)
{
    return date ? date->day + u'/' + date->month + u'/' + date->year : u"-"_s;
}

} // namespace

// Text is read day first as D/M/YYYY with "/", "-" or "." as separator, year first as YYYY-MM-DD
// or YYYY/M/D, or as eight digits DDMMYYYY, and a trailing time is dropped. Numbers are day counts
// from 1 = 1 January 1900, with day 60 refused: 59 is 28 February and 61 is 1 March. Large whole
// numbers such as 9071987 are instead read as DDMMYYYY with the lost zero restored. For 3e6 that
// gives month 00, so it is refused.
TEST(SheetValues, DatesInTheUsualWrittenForms)
{
    struct Case {
        SheetCell cell;
        const char16_t* expected; // DD/MM/YYYY, or "-" for unreadable
    };
    // clang-format off
    const Case cases[] = {
        {text(u"9/7/1987"), u"09/07/1987"}, {text(u"09/07/1987"), u"09/07/1987"},
        {text(u"9-7-1987"), u"09/07/1987"}, {text(u"9.7.1987"), u"09/07/1987"},
        {text(u"1987-07-09"), u"09/07/1987"}, {text(u"1987/7/9"), u"09/07/1987"},
        {text(u"09071987"), u"09/07/1987"}, {text(u" 09/07/1987 0:00 "), u"09/07/1987"},
        {text(u"1987-07-09T00:00:00"), u"09/07/1987"}, {text(u"9/07/1987 12:00 AM"), u"09/07/1987"},
        {number(31967), u"09/07/1987"},     // a workbook's day number
        {number(1), u"01/01/1900"}, {number(59), u"28/02/1900"}, {number(61), u"01/03/1900"},
        {number(9071987), u"09/07/1987"},   // DDMMYYYY that lost its leading zero
        {number(10071987), u"10/07/1987"},
        {number(60), u"-"},                 // the 29 February 1900 that never was
        {number(0), u"-"}, {number(-5), u"-"}, {number(3e6), u"-"}, {number(1e300), u"-"},
        {number(31967.75), u"09/07/1987"},  // a date with its time of day
        {text(u"7/13/1987"), u"-"},         // month first is never guessed
        {text(u"31/02/1987"), u"-"}, {text(u"9/7/87"), u"-"}, {text(u"July 9, 1987"), u"-"},
        {text(u"1987-7"), u"-"}, {text(u"9/7-1987"), u"-"}, {text(u"123"), u"-"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(dateText(SheetValues::readDate(c.cell)), QString::fromUtf16(c.expected))
            << c.cell.text.toStdString();
}

// Booleans are read from their number, and numbers only when they are exactly 1 or 0. Text must be
// Y, yes, true, t or 1, or N, no, false or 0, in any case and with surrounding spaces dropped.
// Anything else, 0.5 and "yes please" included, gives no answer.
TEST(SheetValues, YesNoAnswers)
{
    SheetCell yes;
    yes.kind = SheetCell::Kind::Boolean;
    yes.number = 1;
    yes.text = u"TRUE"_s;
    struct Case {
        SheetCell cell;
        const char16_t* expected;
    };
    // clang-format off
    const Case cases[] = {
        {text(u"Y"), u"1"}, {text(u"yes"), u"1"}, {text(u"TRUE"), u"1"}, {text(u"t"), u"1"},
        {text(u"1"), u"1"}, {yes, u"1"}, {number(1), u"1"},
        {text(u"N"), u"0"}, {text(u" No "), u"0"}, {text(u"false"), u"0"}, {text(u"0"), u"0"},
        {number(0), u"0"},
        {text(u"maybe"), u"-"}, {text(u"2"), u"-"}, {number(0.5), u"-"}, {text(u"yes please"), u"-"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(SheetValues::readYesNo(c.cell).value_or(u"-"_s), QString::fromUtf16(c.expected))
            << c.cell.text.toStdString();
}

// Each reader returns a PayeeAnswers code or a state abbreviation. Full wording, short forms and
// single letters are accepted: "a" is a resident, "H" a working holiday maker, "S" superannuation.
// State names are read in any case, with spaced letters or a trailing space. A word outside the
// list, a city or an empty cell gives no answer.
TEST(SheetValues, AnswersByTheirWords)
{
    using namespace PayeeAnswers;
    struct Case {
        const char16_t* value;
        // A pointer to a function lets one table mix the three readers, which share this
        // signature.
        std::optional<QString> (*reader)(const SheetCell&);
        QString expected;
    };
    const auto residency = SheetValues::readResidency;
    const auto basis = SheetValues::readBasis;
    const auto state = SheetValues::readState;
    // clang-format off
    const Case cases[] = {
        {u"An Australian resident for tax purposes", residency, AustralianResident},
        {u"Resident", residency, AustralianResident}, {u"a", residency, AustralianResident},
        {u"Foreign resident", residency, ForeignResident},
        {u"Non-resident", residency, ForeignResident},
        {u"Working holiday maker", residency, WorkingHolidayMaker},
        {u"WHM", residency, WorkingHolidayMaker}, {u"H", residency, WorkingHolidayMaker},
        {u"citizen", residency, u"-"_s},
        {u"Full time", basis, FullTime}, {u"full-time employment", basis, FullTime},
        {u"FT", basis, FullTime}, {u"Part-time", basis, PartTime}, {u"Casual", basis, Casual},
        {u"Labor hire", basis, LabourHire}, {u"Super", basis, Superannuation},
        {u"S", basis, Superannuation}, {u"contractor", basis, u"-"_s},
        {u"New South Wales", state, u"NSW"_s}, {u"vic", state, u"VIC"_s},
        {u"Q L D", state, u"QLD"_s}, {u"Northern Territory", state, u"NT"_s},
        {u"Overseas", state, u"OTH"_s}, {u"Queensland ", state, u"QLD"_s},
        {u"Sydney", state, u"-"_s}, {u"", state, u"-"_s},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.reader(text(c.value)).value_or(u"-"_s), c.expected)
            << QString::fromUtf16(c.value).toStdString();
}

// Postcodes shorter than four digits get leading zeros, while text with other characters is kept
// as it is. TFNs lose spaces and hyphens when the rest is all digits, and eight digits are not
// padded to nine. Text is trimmed with runs of spaces collapsed. A leading apostrophe before "="
// is dropped, but one before a letter stays.
TEST(SheetValues, TextValuesAreCleanedNotGuessed)
{
    struct Case {
        SheetCell cell;
        QString (*reader)(const SheetCell&);
        const char16_t* expected;
    };
    // clang-format off
    const Case cases[] = {
        {number(800), SheetValues::readPostcode, u"0800"},
        {text(u"800"), SheetValues::readPostcode, u"0800"},
        {text(u"2000"), SheetValues::readPostcode, u"2000"},
        {text(u"NSW 2000"), SheetValues::readPostcode, u"NSW 2000"},
        {text(u"123 456 782"), SheetValues::readTfn, u"123456782"},
        {text(u"123-456-782"), SheetValues::readTfn, u"123456782"},
        {number(123456782), SheetValues::readTfn, u"123456782"},
        {text(u"12345678"), SheetValues::readTfn, u"12345678"},   // eight digits stay eight
        {text(u"123 abc 782"), SheetValues::readTfn, u"123 abc 782"},
        {text(u"  Anne   Marie "), SheetValues::readText, u"Anne Marie"},
        {text(u"'=SUM(A1)"), SheetValues::readText, u"=SUM(A1)"},   // the export's apostrophe
        {text(u"'Brien"), SheetValues::readText, u"'Brien"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.reader(c.cell), QString::fromUtf16(c.expected)) << c.cell.text.toStdString();
}

TEST(SheetValues, DatePartsOfTheirOwnColumns)
{
    // Day and month columns are checked against the given maximum, 31 or 12, and padded to two
    // digits: "7" gives "07". "13" is refused for months, as is a month's name.
    EXPECT_EQ(SheetValues::readDayOrMonth(text(u"7"), 31), u"07"_s);
    EXPECT_EQ(SheetValues::readDayOrMonth(number(12), 12), u"12"_s);
    EXPECT_FALSE(SheetValues::readDayOrMonth(text(u"13"), 12).has_value());
    EXPECT_FALSE(SheetValues::readDayOrMonth(text(u"July"), 12).has_value());
    EXPECT_EQ(SheetValues::readYear(number(1987)), u"1987"_s);
    // A year must be written with four digits; "87" is refused.
    EXPECT_FALSE(SheetValues::readYear(text(u"87")).has_value());
}
