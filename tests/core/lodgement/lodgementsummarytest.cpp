/*
 * Tests the plain-text summary a generated LodgementFile gives of its report. completeSummary puts
 * a heading naming the file and the generation time before summaryBody. The cases check the whole
 * text for a one-payee report and that calling completeSummary again replaces the heading rather
 * than adding another. They also check that a very long path still completes, and how payees,
 * trimmed names and short dates are listed. Lines end in CRLF and each value follows a tab; many
 * values are padded with spaces to their field's width.
 */
#include "core/lodgement/lodgementgenerator.h"
#include "lodgementtestdata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Listed in the heading as 15/01/2021 14:30.
const QDateTime GenerationTime(QDate(2021, 1, 15), QTime(14, 30));

LodgementFile generated(const Report& report)
{
    auto result = LodgementGenerator::generate(report, GenerationTime);
    EXPECT_TRUE(result.ok());
    return std::move(result).value();
}

// The padding each fixed-width value carries after its text.
QString sp(int count)
{
    return QString(count, u' ');
}

// The whole summary of a one-payee report, written out line by line.
QString expectedSummary()
{
    // Padded values fill their field: "Jo" plus 36 spaces is 38 wide, as is the 27-character
    // street line plus 11. The 24-character contact email plus 52 is 76. Values are listed in
    // lodged form, with postcode 800 as 0800, end date 14/01/2021 as 14012021, and the residency
    // text as A. The flags 1 and 0 are listed as Y and N.
    return u"Summary of TFNDEC Report.\r\n\r\n"
           u"File Name = /home/clerk/TFNDEC.N01\r\n\r\n"
           u"File Generated = 15/01/2021 14:30\r\n\r\n"
           u"Supplier Details.\r\n"
           u"\r\nSupplier ABN = \t53004085616"
           u"\r\nReport end date = \t14012021"
           u"\r\nATO Corporate Gateway ID = \tGW12345   "
           u"\r\nSupplier name = \tLedger Lane Bookkeeping"
           u"\r\nSupplier contact name = \tJo"_s +
           sp(36) +
           u"\r\nSupplier contact telephone = \t03 9654 1200   "
           u"\r\nSupplier facsimile = \t03 9654 1299   "
           u"\r\nSupplier file reference = \tFORTNIGHT-02    "
           u"\r\nStreet address line 1 = \tLevel 3, 120 Collins Street"_s +
           sp(11) + u"\r\nStreet address line 2 = \tSuite 4"_s + sp(31) +
           u"\r\nSuburb, town or city = \tMelbourne"_s + sp(18) +
           u"\r\nState or territory = \tVIC"
           u"\r\nPostcode = \t3000"
           u"\r\nCountry = \t"_s +
           sp(20) + u"\r\nPostal address line 1 = \tPO Box 1190"_s + sp(27) +
           u"\r\nPostal address line 2 = \tGPO"_s + sp(35) +
           u"\r\nSuburb, town or city = \tCarlton"_s + sp(20) +
           u"\r\nState or territory = \tVIC"
           u"\r\nPostcode = \t3053"
           u"\r\nCountry = \tAUSTRALIA"_s +
           sp(11) +
           u"\r\nSupplier E-mail = \tlodge@ledgerlane.com.au"
           u"\r\n\r\nPayer Details.\r\n\r\nReport start date = \t01012021"
           u"\r\nReport end date = \t14012021"
           u"\r\nPayer ABN or WPN = \t51824753556"
           u"\r\nBranch Number = \t001"
           u"\r\nPayer business name = \tOrrindale Pty Ltd"
           u"\r\nPayer trading name = \tOrrindale Nursery"
           u"\r\nPayer address line 1 = \tPO Box 77"_s +
           sp(29) + u"\r\nPayer address line 2 = \tShed 5"_s + sp(32) +
           u"\r\nSuburb, town or city = \tHobart"_s + sp(21) +
           u"\r\nState or territory = \tTAS"
           u"\r\nPostcode = \t7000"
           u"\r\nCountry = \t"_s +
           sp(20) + u"\r\nContact name = \tSam Okafor"_s + sp(28) +
           u"\r\nContact telephone = \t03 6231 4455   "
           u"\r\nContact email = \tpayroll@orrindale.com.au"_s +
           sp(52) +
           u"\r\n\r\nPayee Details."
           u"\r\n\r\nPayee No. 1"
           u"\r\nPayee TFN = \t123456782"
           u"\r\nPayee surname = \tNguyen"_s +
           sp(24) + u"\r\nPayee first name = \tMai"_s + sp(12) +
           u"\r\nPayee second name = \tAnh"_s + sp(12) + u"\r\nPayee previous surname = \tTran"_s +
           sp(26) + u"\r\nPayee previous first name = \tLinh"_s + sp(11) +
           u"\r\nPayee previous second name = \tThi"_s + sp(12) +
           u"\r\nPayee date of birth = \t07031988"
           u"\r\nPayee address line 1 = \t14 Wattle Street"_s +
           sp(22) + u"\r\nPayee address line 2 = \tUnit 2"_s + sp(32) +
           u"\r\nSuburb, town or city = \tDarwin"_s + sp(21) +
           u"\r\nState or territory = \tNT "
           u"\r\nPostcode = \t0800"
           u"\r\nCountry = \t"_s +
           sp(20) + u"\r\nEmail = \tmai.nguyen@example.com.au"_s + sp(51) +
           u"\r\nPayee payroll number = \tEMP-5"_s + sp(16) +
           u"\r\nResidency status = \tA"
           u"\r\nBasis of payment  = \tP"
           u"\r\nTax free threshold claimed = \tY"
           u"\r\nHELP indicator = \tN"
           u"\r\nPayee Signature Present = \tY"
           u"\r\nDate declaration signed = \t02012021"
           u"\r\n"
           u"\r\nNumber of Payees = \t1"_s;
}

TEST(LodgementSummary, ListsEveryFieldAsLodged)
{
    LodgementFile file = generated(LodgementTestData::report({5}));
    // The path is shown exactly as given to completeSummary.
    const QString summary = file.completeSummary(u"/home/clerk/TFNDEC.N01"_s);
    EXPECT_EQ(summary.toStdString(), expectedSummary().toStdString());
}

TEST(LodgementSummary, BodyIsTheSummaryWithoutTheHeading)
{
    LodgementFile file = generated(LodgementTestData::report({5}));
    const QString body = file.summaryBody().toString();
    EXPECT_TRUE(body.startsWith(u"Supplier Details.\r\n"_s));
    EXPECT_EQ(file.completeSummary(u"/home/clerk/TFNDEC.N01"_s),
              u"Summary of TFNDEC Report.\r\n\r\nFile Name = /home/clerk/TFNDEC.N01\r\n\r\n"
              u"File Generated = 15/01/2021 14:30\r\n\r\n"_s +
                  body);
    // summaryBody must give the same text each time it is asked.
    EXPECT_EQ(file.summaryBody(), body);
}

TEST(LodgementSummary, CompletingAgainReplacesTheFileName)
{
    LodgementFile file = generated(LodgementTestData::report({5}));
    // A long name then a short one: identical bodies show no remnant of the first name, and a
    // single heading shows it was replaced, not stacked.
    const QString first = file.completeSummary(u"/a/very/long/folder/name/TFNDEC.N01"_s);
    const QString second = file.completeSummary(u"/b/TFNDEC.N02"_s);
    EXPECT_TRUE(
        second.startsWith(u"Summary of TFNDEC Report.\r\n\r\nFile Name = /b/TFNDEC.N02\r\n"_s));
    EXPECT_EQ(first.mid(first.indexOf(u"Supplier Details."_s)),
              second.mid(second.indexOf(u"Supplier Details."_s)));
    EXPECT_EQ(second.count(u"Summary of TFNDEC Report."_s), 1);
}

TEST(LodgementSummary, PathLongerThanTheRoomKeptStillCompletes)
{
    LodgementFile file = generated(LodgementTestData::report({5}));
    // A path of over 40000 characters must still appear whole and leave the body complete to its
    // last line.
    const QString path = u"/"_s + QString(40000, u'd') + u"/TFNDEC.N01"_s;
    const QString summary = file.completeSummary(path);
    EXPECT_TRUE(summary.contains(u"File Name = "_s + path + u"\r\n"_s));
    EXPECT_TRUE(summary.endsWith(u"\r\nNumber of Payees = \t1"_s));
}

TEST(LodgementSummary, NoPayeesEndsWithTheCount)
{
    LodgementFile file = generated(LodgementTestData::report());
    // With no payees the body goes straight from Payee Details. to a count of 0. There is no blank
    // line between them, unlike the one-payee text.
    EXPECT_TRUE(file.summaryBody().endsWith(u"\r\n\r\nPayee Details.\r\nNumber of Payees = \t0"));
}

TEST(LodgementSummary, PayeesAreNumberedByPositionNotId)
{
    // Payee 9 is added before payee 5, yet EMP-5 is listed first. Both are numbered 1 and 2 by
    // their place in the list, never by id.
    LodgementFile file = generated(LodgementTestData::report({9, 5}));
    const QString body = file.summaryBody().toString();
    const qsizetype first = body.indexOf(u"\r\n\r\nPayee No. 1\r\nPayee TFN"_s);
    const qsizetype second = body.indexOf(u"\r\n\r\nPayee No. 2\r\nPayee TFN"_s);
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    EXPECT_LT(body.indexOf(u"EMP-5"_s), body.indexOf(u"EMP-9"_s));
    EXPECT_FALSE(body.contains(u"Payee No. 5"_s));
    EXPECT_TRUE(body.endsWith(u"\r\n\r\nNumber of Payees = \t2"_s));
}

TEST(LodgementSummary, OnlyTheFourNamesAreTrimmed)
{
    Report report = LodgementTestData::report();
    // "Abcd" must appear with no padding while "Jo" keeps its 36 spaces, and an empty trading name
    // leaves nothing after the tab.
    report.SetSupplierName(u"Abcd"_s);
    report.SetSupplierContactName(u"Jo"_s);
    report.SetPayerTradingName({});
    const QString body = generated(report).summaryBody().toString();
    EXPECT_TRUE(body.contains(u"\r\nSupplier name = \tAbcd\r\n"_s));
    EXPECT_TRUE(body.contains(u"\r\nSupplier contact name = \tJo"_s + sp(36) + u"\r\n"_s));
    EXPECT_TRUE(body.contains(u"\r\nPayer trading name = \t\r\n"_s));
}

TEST(LodgementSummary, ShortDateIsListedEmptyAsInTheRecord)
{
    Report report = LodgementTestData::report();
    // "1/1/2021" cannot give the eight-digit form, so the summary lists the end date empty, as the
    // record holds it.
    report.SetEndDate(u"1/1/2021"_s);
    const QString body = generated(report).summaryBody().toString();
    EXPECT_TRUE(body.contains(u"\r\nReport end date = \t\r\nATO Corporate"_s));
}

} // namespace
