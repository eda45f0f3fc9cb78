/*
 * Tests the rules for matching the columns of an imported spreadsheet. A free-form heading is
 * matched to a payee field kind, and each kind's key and label read back through fromName. A
 * matching can be reported as a conflict or as matching nothing, some payee fields can be left
 * without a column, and a single full-name value can be split into surname, first and second
 * names. Each test runs a table of cases through one SheetColumns function and streams the input
 * after each expectation, so a failed case names itself.
 */
#include "core/payees/sheetcolumns.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

// Matching ignores letter case, underscores, hyphens, dots, slashes and runs of spaces: "  last
// name ", "LAST_NAME" and "Surname" all land on Kind::Surname, and "D.O.B." lands where "DOB"
// does.
TEST(SheetColumns, RealWorldHeadingsFindTheirField)
{
    struct Case {
        const char16_t* heading;
        Kind kind;
    };
    // clang-format off
    const Case cases[] = {
        {u"Surname", Kind::Surname}, {u"Family name", Kind::Surname},
        {u"LAST_NAME", Kind::Surname}, {u"  last   name ", Kind::Surname},
        {u"First name", Kind::FirstName}, {u"Given name", Kind::FirstName},
        {u"Forename", Kind::FirstName}, {u"Given names", Kind::GivenNames},
        {u"Middle name", Kind::SecondName}, {u"Name", Kind::FullName},
        {u"Employee Name", Kind::FullName},
        {u"TFN", Kind::Tfn}, {u"Tax File Number", Kind::Tfn}, {u"tax-file-no", Kind::Tfn},
        {u"Date of birth", Kind::DateOfBirth}, {u"DOB", Kind::DateOfBirth},
        {u"D.O.B.", Kind::DateOfBirth}, {u"Birth date", Kind::DateOfBirth},
        {u"DoB Day No.", Kind::DobDay}, {u"DoB Year No.", Kind::DobYear},
        {u"Postcode", Kind::Postcode}, {u"Post code", Kind::Postcode},
        {u"PCode", Kind::Postcode}, {u"P/Code", Kind::Postcode},
        {u"Suburb/City", Kind::Suburb}, {u"Town", Kind::Suburb},
        {u"Street address", Kind::Address1}, {u"Add Line2", Kind::Address2},
        {u"State/Territory", Kind::State}, {u"E-mail", Kind::Email},
        {u"Employee No", Kind::PayrollNumber}, {u"Payroll No", Kind::PayrollNumber},
        {u"Payee ID", Kind::PayeeId},
        {u"Residency status", Kind::Residency}, {u"Employment type", Kind::BasisOfPayment},
        {u"Claims tax-free threshold", Kind::TaxFreeThreshold},
        {u"HELP debt", Kind::HelpDebt}, {u"HECS", Kind::HelpDebt},
        {u"Signed", Kind::SignaturePresent}, {u"Date signed", Kind::DateSigned},
        {u"Previous surname", Kind::PrevSurname}, {u"Maiden name", Kind::PrevSurname},
        // the keys and labels of the program's own
        {u"date-of-birth", Kind::DateOfBirth}, {u"Tax-free Threshold", Kind::TaxFreeThreshold},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(SheetColumns::matchHeading(QString::fromUtf16(c.heading)), c.kind)
            << QString::fromUtf16(c.heading).toStdString();
    // Headings that name no payee field, the empty heading included, give no kind at all rather
    // than some fallback kind.
    for (const char16_t* unknown : {u"Salary", u"Start date", u"", u"Notes"})
        EXPECT_FALSE(SheetColumns::matchHeading(QString::fromUtf16(unknown)).has_value())
            << QString::fromUtf16(unknown).toStdString();
}

TEST(SheetColumns, EveryKeyAndLabelReadsBack)
{
    // Walks every kind from 0 up to KindCount, so a kind whose key or label fromName does not
    // recognise fails here.
    for (int i = 0; i < SheetColumns::KindCount; ++i) {
        const Kind kind = Kind(i);
        // fromName accepts both the short key and the display label of a kind and gives back that
        // same kind.
        EXPECT_EQ(SheetColumns::fromName(SheetColumns::key(kind)), kind);
        EXPECT_EQ(SheetColumns::fromName(SheetColumns::label(kind)), kind);
    }
    // A name that is neither a key nor a label gives no kind.
    EXPECT_FALSE(SheetColumns::fromName(u"salary"_s).has_value());
}

TEST(SheetColumns, ColumnsFillingOneFieldConflict)
{
    // A matching is positional: matching[i] is the kind chosen for headings[i], and Ignore leaves
    // that column out.
    const QStringList headings = {u"Name"_s, u"Surname"_s, u"DOB"_s, u"Birth Year"_s};
    // The four cases cover a full name beside a whole date, which is accepted. A full name beside
    // a surname conflicts, because both fill the surname. A whole date beside a year of birth
    // conflicts, because both fill the year. Ignoring every column gives the message that nothing
    // matched. ConflictMessage takes the two headings in column order, then the field's lower-case
    // description.
    struct Case {
        SheetColumns::Matching matching;
        QStringList problems;
    };
    // clang-format off
    const Case cases[] = {
        {{Kind::FullName, Kind::Ignore, Kind::DateOfBirth, Kind::Ignore}, {}},
        {{Kind::FullName, Kind::Surname, Kind::Ignore, Kind::Ignore},
         {SheetColumns::ConflictMessage.arg(u"Name"_s, u"Surname"_s, u"surname"_s)}},
        {{Kind::Ignore, Kind::Ignore, Kind::DateOfBirth, Kind::DobYear},
         {SheetColumns::ConflictMessage.arg(u"DOB"_s, u"Birth Year"_s, u"year of birth"_s)}},
        {{Kind::Ignore, Kind::Ignore, Kind::Ignore, Kind::Ignore},
         {SheetColumns::NothingMatchedMessage}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(SheetColumns::problems(headings, c.matching), c.problems);
}

TEST(SheetColumns, UnmatchedFieldsAreNamedWhole)
{
    // Only the day part of the date of birth has a column here, so the date is still listed as
    // missing under its whole label, "Date of Birth".
    const QStringList missing =
        SheetColumns::unmatchedFields({Kind::FullName, Kind::DobDay, Kind::Tfn});
    EXPECT_TRUE(missing.contains(u"Date of Birth"_s)); // only the day is there
    // A full-name column is enough for Surname not to be listed.
    EXPECT_FALSE(missing.contains(u"Surname"_s));
    EXPECT_FALSE(missing.contains(u"TFN"_s));
    // No column fills residency, so it is listed by its label.
    EXPECT_TRUE(missing.contains(u"Residency"_s));
}

// With a comma, the text before it is the surname and the words after it are the given names;
// without one, the last word is the surname. The first given name becomes firstName and the rest,
// with spaces collapsed, becomes secondName. For example, "van der Berg, Anna Maria Lee" gives
// "van der Berg", "Anna" and "Maria Lee". A single word is taken as the surname, and "Citizen,"
// leaves both given names empty.
TEST(SheetColumns, NamesSplitByTheStatedRule)
{
    struct Case {
        const char16_t* name;
        const char16_t* surname;
        const char16_t* first;
        const char16_t* second;
    };
    // clang-format off
    const Case cases[] = {
        {u"Citizen, John", u"Citizen", u"John", u""},
        {u"Citizen,John Paul", u"Citizen", u"John", u"Paul"},
        {u"van der Berg, Anna Maria Lee", u"van der Berg", u"Anna", u"Maria Lee"},
        {u"John Citizen", u"Citizen", u"John", u""},
        {u"John  Paul   Citizen", u"Citizen", u"John", u"Paul"},
        {u"Madonna", u"Madonna", u"", u""},
        {u"Citizen,", u"Citizen", u"", u""},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto split = SheetColumns::splitName(QString::fromUtf16(c.name));
        EXPECT_EQ(split.surname, QString::fromUtf16(c.surname))
            << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(split.firstName, QString::fromUtf16(c.first))
            << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(split.secondName, QString::fromUtf16(c.second))
            << QString::fromUtf16(c.name).toStdString();
    }
}
