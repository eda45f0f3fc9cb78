/*
 * Tests PayeeListRow, which formats one payee's display columns, and ClipboardText, which joins a
 * heading and rows into copyable text. Dates are shown only when they form a real calendar date,
 * and a TFN can be grouped or masked. ClipboardText separates fields with tabs and lines with
 * CRLF, putting an empty line between heading and rows.
 */
#include "core/payees/payeelistrow.h"

#include "core/model/report.h"
#include "core/payees/clipboardtext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DateCase {
    QString day, month, year, shown;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << (c.day + u'/' + c.month + u'/' + c.year).toStdString();
}

class PayeeListRowDate : public ::testing::TestWithParam<DateCase> {};

} // namespace

TEST_P(PayeeListRowDate, ShowsOnlyRealDates)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(PayeeListRow::dateText(c.day, c.month, c.year), c.shown);
}

// Single digits are padded to two. 29 February shows only in the leap year 2020, and impossible or
// non-numeric dates, including all zeros and empty parts, give empty text.
INSTANTIATE_TEST_SUITE_P(Dates, PayeeListRowDate,
                         ::testing::Values(DateCase{u"01"_s, u"07"_s, u"2021"_s, u"01/07/2021"_s},
                                           DateCase{u"1"_s, u"7"_s, u"2021"_s, u"01/07/2021"_s},
                                           DateCase{u"29"_s, u"02"_s, u"2020"_s, u"29/02/2020"_s},
                                           DateCase{u"29"_s, u"02"_s, u"2021"_s, QString()},
                                           DateCase{u"31"_s, u"02"_s, u"2020"_s, QString()},
                                           DateCase{u"00"_s, u"00"_s, u"0000"_s, QString()},
                                           DateCase{u"1x"_s, u"07"_s, u"2021"_s, QString()},
                                           DateCase{QString(), QString(), QString(), QString()}));

TEST(PayeeListRow, TfnIsGroupedOnlyWhenNineCharacters)
{
    // Only a value of exactly nine characters is split into groups of three. Shorter values and
    // free text pass through unchanged.
    EXPECT_EQ(PayeeListRow::tfnText(u"123456782"_s), u"123 456 782"_s);
    EXPECT_EQ(PayeeListRow::tfnText(u"12345678"_s), u"12345678"_s);
    EXPECT_EQ(PayeeListRow::tfnText(u"Payee is under 18"_s), u"Payee is under 18"_s);
}

TEST(PayeeListRow, MaskedTfnKeepsOnlyTheLastThreeDigits)
{
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {u"123456782"_s, u"*** *** 782"_s},
        {u"12345678"_s, u"*****678"_s},
        {u"Payee is under 18"_s, u"Payee is under 18"_s},
        {u"12 34"_s, u"*2 34"_s},
        {{}, {}},
    };
    // In these cases, nine characters become "*** *** 782" and eight become five stars plus the
    // last three. "12 34" only has its first character starred, free text is unchanged and an
    // empty value stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(PayeeListRow::tfnText(c.stored, PayeeListRow::TfnShown::LastThree), c.shown)
            << c.stored.toStdString();
    CCards payee(1);
    payee.SetTfn(u"123456782"_s);
    Report report;
    report.PutPayee(payee);
    // The same option passed to build masks the copied text too, so no middle digits reach the
    // clipboard.
    const QString copied = ClipboardText::build(report, PayeeListRow::TfnShown::LastThree);
    EXPECT_TRUE(copied.contains(u"*** *** 782"_s));
    EXPECT_FALSE(copied.contains(u"456"_s));
}

TEST(PayeeListRow, ColumnsOfAPayee)
{
    CCards payee(42);
    payee.SetPayrollNumber(u"E42"_s);
    payee.SetSurname(u"Citizen"_s);
    payee.SetFirstName(u"Jane"_s);
    payee.SetTfn(u"123456782"_s);
    payee.SetSignedDay(u"05"_s);
    payee.SetSignedMonth(u"11"_s);
    payee.SetSignedYear(u"2021"_s);
    payee.SetChecked(u"Error"_s);
    // Column order is id, payroll number, surname, first name, grouped TFN, signed date, checked
    // value.
    const PayeeListRow row = PayeeListRow::fromPayee(payee);
    EXPECT_EQ(row.columns, (std::array<QString, PayeeListRow::ColumnCount>{
                               u"42"_s, u"E42"_s, u"Citizen"_s, u"Jane"_s, u"123 456 782"_s,
                               u"05/11/2021"_s, u"Error"_s}));
}

TEST(ClipboardText, EmptyListStillHasTheHeadingAndAnEmptyLine)
{
    // Even with no payees, the text ends with the heading line followed by one empty line.
    EXPECT_EQ(ClipboardText::build(Report()),
              u"Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"_s);
}

TEST(ClipboardText, RowsFollowTheGivenOrder)
{
    CCards a(1);
    a.SetSurname(u"Zed"_s);
    a.SetChecked(u"Yes"_s);
    CCards b(2);
    b.SetSurname(u"Abe"_s);
    b.SetChecked(u"No"_s);
    // Building from rows keeps the order given, b before a, without sorting. Empty fields leave
    // adjacent tabs.
    const QString text =
        ClipboardText::build({PayeeListRow::fromPayee(b), PayeeListRow::fromPayee(a)});
    EXPECT_EQ(text, ClipboardText::HeadingLine + u"\r\n\r\n"_s + u"2\t\tAbe\t\t\t\tNo\r\n"_s +
                        u"1\t\tZed\t\t\t\tYes\r\n"_s);
}

TEST(ClipboardText, ReportOrderIsAscendingId)
{
    Report report;
    for (int id : {7, 3, 12})
        report.PutPayee(CCards(id));
    // Splitting gives heading, empty line, three rows and an empty piece after the final CRLF, six
    // parts in all. The rows come in ascending id order although the payees were stored as 7, 3,
    // 12.
    const QStringList lines = ClipboardText::build(report).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].startsWith(u"3\t"_s));
    EXPECT_TRUE(lines[3].startsWith(u"7\t"_s));
    EXPECT_TRUE(lines[4].startsWith(u"12\t"_s));
}
