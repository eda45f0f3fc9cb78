/*
 * Tests the LodgementRecords writers one record at a time. build writes one record of a given Kind
 * from a report and payee into text. RecordLayout then compares every field, with 1-based
 * inclusive columns, against values drawn from well-formed test data whose values are all
 * distinct. RecordEdges starts from the same data, changes one value and checks the columns it
 * lands in. This covers cutting, filling, zero-padding and the mapping of answer sentences to
 * one-letter codes. The remaining tests cover refused residencies, and records that grow or shrink
 * when dates or birth-date parts are not the expected length.
 */
#include "core/lodgement/lodgementrecords.h"

#include "lodgementtestdata.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using LodgementTestData::positions;
using LodgementTestData::record;

namespace {

// The order must match the names table in describe, which is indexed by the enumerator's value.
enum class Kind { Register1, Register2, Register3, Identity, Software, Data, FileTotal };

// Only the inputs a record uses matter: report-based records ignore the payee, and SOFTWARE and
// FILE-TOTAL use neither.
QString build(Kind kind, const Report& report, const CCards& payee)
{
    return record([&](RecordBuilder& r) {
        switch (kind) {
        case Kind::Register1:
            LodgementRecords::identRegister1(r, report);
            break;
        case Kind::Register2:
            LodgementRecords::identRegister2(r, report);
            break;
        case Kind::Register3:
            LodgementRecords::identRegister3(r, report);
            break;
        case Kind::Identity:
            LodgementRecords::identity(r, report);
            break;
        case Kind::Software:
            LodgementRecords::software(r);
            break;
        // A refused DATA record is not failed here, so callers check the length or fields of
        // whatever text was written.
        case Kind::Data:
            (void)LodgementRecords::data(r, payee);
            break;
        case Kind::FileTotal:
            // With three payees the total written is 3 + 6 = 9, the value the layout table expects
            // at 14–21.
            LodgementRecords::fileTotal(r, 3);
            break;
        }
    });
}

struct FieldCase {
    Kind kind;
    int first;
    int last;
    QString expected;
};

// Builds a readable label such as "DATA positions 8-16", used both in failure messages and, after
// cleaning, as the test name.
std::string describe(const FieldCase& c)
{
    static const char* names[] = {"IDENTREGISTER1", "IDENTREGISTER2", "IDENTREGISTER3", "IDENTITY",
                                  "SOFTWARE",       "DATA",           "FILE-TOTAL"};
    return std::string(names[int(c.kind)]) + " positions " + std::to_string(c.first) + "-" +
           std::to_string(c.last);
}

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << describe(c);
}

class RecordLayout : public testing::TestWithParam<FieldCase> {};

// Every field of every record, at the positions the tax office's layout gives, from a report
// whose values are all distinct.
TEST_P(RecordLayout, PutsEachFieldInItsPositions)
{
    const FieldCase& c = GetParam();
    // Payee 12 is used so its payroll number "EMP-12" differs from every other value in the
    // record.
    const QString text = build(c.kind, LodgementTestData::report(), LodgementTestData::payee(12));
    // The length is checked first, because a shifted record would make every position comparison
    // misleading.
    ASSERT_EQ(text.size(), LodgementRecords::RecordLength) << describe(c);
    EXPECT_EQ(positions(text, c.first, c.last).toStdString(), c.expected.toStdString())
        << describe(c);
}

// Gives the blank tail or empty field a record must be padded with.
QString spaces(int count)
{
    return QString(count, u' ');
}

// Text fields are left-justified and space-filled to their width, as the writer pads them.
QString padded(const QString& value, int width)
{
    return value.leftJustified(width, u' ');
}

// For each record the cases run contiguously from column 1 to 996, so every column is checked. For
// example, IDENTREGISTER1 ends with 996 − 60 = 936 spaces, and DATA's TFN at 8–16 is nine digits.
INSTANTIATE_TEST_SUITE_P(
    LodgementRecords, RecordLayout,
    testing::Values(
        FieldCase{Kind::Register1, 1, 3, u"996"_s},
        FieldCase{Kind::Register1, 4, 17, u"IDENTREGISTER1"_s},
        FieldCase{Kind::Register1, 18, 28, u"53004085616"_s},
        FieldCase{Kind::Register1, 29, 29, u"P"_s},
        FieldCase{Kind::Register1, 30, 37, u"14012021"_s},
        FieldCase{Kind::Register1, 38, 40, u"TDP"_s},
        FieldCase{Kind::Register1, 41, 50, u"FTFNDV04.0"_s},
        FieldCase{Kind::Register1, 51, 60, u"GW12345   "_s},
        FieldCase{Kind::Register1, 61, 996, spaces(936)},

        FieldCase{Kind::Register2, 1, 17, u"996IDENTREGISTER2"_s},
        FieldCase{Kind::Register2, 18, 217, padded(u"Ledger Lane Bookkeeping"_s, 200)},
        FieldCase{Kind::Register2, 218, 255, padded(u"Jo"_s, 38)},
        FieldCase{Kind::Register2, 256, 270, u"03 9654 1200   "_s},
        FieldCase{Kind::Register2, 271, 285, u"03 9654 1299   "_s},
        FieldCase{Kind::Register2, 286, 301, u"FORTNIGHT-02    "_s},
        FieldCase{Kind::Register2, 302, 996, spaces(695)},

        FieldCase{Kind::Register3, 1, 17, u"996IDENTREGISTER3"_s},
        FieldCase{Kind::Register3, 18, 55, padded(u"Level 3, 120 Collins Street"_s, 38)},
        FieldCase{Kind::Register3, 56, 93, padded(u"Suite 4"_s, 38)},
        FieldCase{Kind::Register3, 94, 120, padded(u"Melbourne"_s, 27)},
        FieldCase{Kind::Register3, 121, 123, u"VIC"_s},
        FieldCase{Kind::Register3, 124, 127, u"3000"_s},
        FieldCase{Kind::Register3, 128, 147, spaces(20)},
        FieldCase{Kind::Register3, 148, 185, padded(u"PO Box 1190"_s, 38)},
        FieldCase{Kind::Register3, 186, 223, padded(u"GPO"_s, 38)},
        FieldCase{Kind::Register3, 224, 250, padded(u"Carlton"_s, 27)},
        FieldCase{Kind::Register3, 251, 253, u"VIC"_s},
        FieldCase{Kind::Register3, 254, 257, u"3053"_s},
        FieldCase{Kind::Register3, 258, 277, padded(u"AUSTRALIA"_s, 20)},
        FieldCase{Kind::Register3, 278, 353, padded(u"lodge@ledgerlane.com.au"_s, 76)},
        FieldCase{Kind::Register3, 354, 996, spaces(643)},

        FieldCase{Kind::Identity, 1, 11, u"996IDENTITY"_s},
        FieldCase{Kind::Identity, 12, 19, u"01012021"_s},
        FieldCase{Kind::Identity, 20, 27, u"14012021"_s},
        FieldCase{Kind::Identity, 28, 38, u"51824753556"_s},
        FieldCase{Kind::Identity, 39, 41, u"001"_s},
        FieldCase{Kind::Identity, 42, 241, padded(u"Orrindale Pty Ltd"_s, 200)},
        FieldCase{Kind::Identity, 242, 441, padded(u"Orrindale Nursery"_s, 200)},
        FieldCase{Kind::Identity, 442, 479, padded(u"PO Box 77"_s, 38)},
        FieldCase{Kind::Identity, 480, 517, padded(u"Shed 5"_s, 38)},
        FieldCase{Kind::Identity, 518, 544, padded(u"Hobart"_s, 27)},
        FieldCase{Kind::Identity, 545, 547, u"TAS"_s},
        FieldCase{Kind::Identity, 548, 551, u"7000"_s},
        FieldCase{Kind::Identity, 552, 571, spaces(20)},
        FieldCase{Kind::Identity, 572, 609, padded(u"Sam Okafor"_s, 38)},
        FieldCase{Kind::Identity, 610, 624, u"03 6231 4455   "_s},
        FieldCase{Kind::Identity, 625, 700, padded(u"payroll@orrindale.com.au"_s, 76)},
        FieldCase{Kind::Identity, 701, 996, spaces(296)},

        FieldCase{Kind::Software, 1, 11, u"996SOFTWARE"_s},
        FieldCase{Kind::Software, 12, 91, padded(u"COMMERCIAL Orrindale Parvane"_s, 80)},
        FieldCase{Kind::Software, 92, 996, spaces(905)},

        FieldCase{Kind::Data, 1, 7, u"996DATA"_s}, FieldCase{Kind::Data, 8, 16, u"123456782"_s},
        FieldCase{Kind::Data, 17, 46, padded(u"Nguyen"_s, 30)},
        FieldCase{Kind::Data, 47, 61, padded(u"Mai"_s, 15)},
        FieldCase{Kind::Data, 62, 76, padded(u"Anh"_s, 15)},
        FieldCase{Kind::Data, 77, 106, padded(u"Tran"_s, 30)},
        FieldCase{Kind::Data, 107, 121, padded(u"Linh"_s, 15)},
        FieldCase{Kind::Data, 122, 136, padded(u"Thi"_s, 15)},
        FieldCase{Kind::Data, 137, 144, u"07031988"_s},
        FieldCase{Kind::Data, 145, 182, padded(u"14 Wattle Street"_s, 38)},
        FieldCase{Kind::Data, 183, 220, padded(u"Unit 2"_s, 38)},
        FieldCase{Kind::Data, 221, 247, padded(u"Darwin"_s, 27)},
        FieldCase{Kind::Data, 248, 250, u"NT "_s}, FieldCase{Kind::Data, 251, 254, u"0800"_s},
        FieldCase{Kind::Data, 255, 274, spaces(20)},
        FieldCase{Kind::Data, 275, 295, padded(u"EMP-12"_s, 21)},
        FieldCase{Kind::Data, 296, 299, u"APYN"_s},
        FieldCase{Kind::Data, 300, 375, padded(u"mai.nguyen@example.com.au"_s, 76)},
        FieldCase{Kind::Data, 376, 376, u"Y"_s}, FieldCase{Kind::Data, 377, 384, u"02012021"_s},
        FieldCase{Kind::Data, 385, 996, spaces(612)},

        FieldCase{Kind::FileTotal, 1, 13, u"996FILE-TOTAL"_s},
        FieldCase{Kind::FileTotal, 14, 21, u"00000009"_s},
        FieldCase{Kind::FileTotal, 22, 996, spaces(975)}),
    [](const testing::TestParamInfo<FieldCase>& test) {
        // gtest names may hold only letters, digits and underscores, so "DATA positions 8-16"
        // becomes "DATA_positions_8_16".
        std::string name = describe(test.param);
        for (char& c : name) {
            // The cast keeps isalnum defined for bytes above 127, which a plain char could pass as
            // negative.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// Edge values that change what a single field holds. Each case starts from the well-formed
// report and payee, changes one value and looks at the positions it lands in.
struct EdgeCase {
    const char* name;
    Kind kind;
    // The change gets the report and payee by reference so it can alter exactly one value before
    // the record is built.
    std::function<void(Report&, CCards&)> change;
    int first;
    int last;
    QString expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(RecordEdges, FillCutAndMapAsRequired)
{
    const EdgeCase& c = GetParam();
    Report report = LodgementTestData::report();
    CCards payee = LodgementTestData::payee(12);
    // Both inputs are fresh copies, so one case's change never leaks into another.
    c.change(report, payee);
    const QString text = build(c.kind, report, payee);
    EXPECT_EQ(text.size(), LodgementRecords::RecordLength);
    EXPECT_EQ(positions(text, c.first, c.last).toStdString(), c.expected.toStdString());
}

// Texts are cut to their width keeping the first characters, but the payroll number keeps its last
// 21 and the branch its last three. Empty ABNs, branches and TFNs become zeros, and states are
// written as stored. Answer sentences map to codes only on an exact, case-sensitive match,
// otherwise the basis falls back to C. Threshold "0" gives N and empty a space. HELP "1" gives Y
// and empty N.
INSTANTIATE_TEST_SUITE_P(
    LodgementRecords, RecordEdges,
    testing::Values(
        EdgeCase{"EmptySupplierAbnIsElevenZeros", Kind::Register1,
                 [](Report& r, CCards&) { r.SetSupplierAbn({}); }, 18, 28, u"00000000000"_s},
        EdgeCase{"EmptyPayerAbnIsElevenZeros", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerAbn({}); }, 28, 38, u"00000000000"_s},
        EdgeCase{"LongSupplierNameKeepsFirst200", Kind::Register2,
                 [](Report& r, CCards&) { r.SetSupplierName(QString(200, u'N') + u"CUT"_s); }, 18,
                 217, QString(200, u'N')},
        EdgeCase{"SupplierPhoneOf14KeepsFirst12", Kind::Register2,
                 [](Report& r, CCards&) { r.SetSupplierContactPhone(u"03 9654 120099"_s); }, 256,
                 270, u"03 9654 1200   "_s},
        EdgeCase{"SupplierFaxOf14KeepsFirst12", Kind::Register2,
                 [](Report& r, CCards&) { r.SetSupplierFax(u"03 9654 129988"_s); }, 271, 285,
                 u"03 9654 1299   "_s},
        EdgeCase{"PayerPhoneOf14KeepsFirst12", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerContactPhone(u"0412 345 678 9"_s); }, 610, 624,
                 u"0412 345 678   "_s},
        EdgeCase{"SupplierPostcode800IsSpaceFilled", Kind::Register3,
                 [](Report& r, CCards&) { r.SetSupplierPostcode(u"800"_s); }, 124, 127, u"800 "_s},
        EdgeCase{"PayerBranch1IsZeroFilled", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerBranch(u"1"_s); }, 39, 41, u"001"_s},
        EdgeCase{"PayerBranch0012KeepsLastThree", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerBranch(u"0012"_s); }, 39, 41, u"012"_s},
        EdgeCase{"EmptyPayerBranchIsZeros", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerBranch({}); }, 39, 41, u"000"_s},
        EdgeCase{"PayerStateIsNotUpperCased", Kind::Identity,
                 [](Report& r, CCards&) { r.SetPayerState(u"tas"_s); }, 545, 547, u"tas"_s},
        EdgeCase{"LongFileReferenceKeepsFirst16", Kind::Register2,
                 [](Report& r, CCards&) { r.SetFileReference(u"ABCDEFGHIJKLMNOPQR"_s); }, 286, 301,
                 u"ABCDEFGHIJKLMNOP"_s},
        EdgeCase{"EightDigitTfnIsZeroFilled", Kind::Data,
                 [](Report&, CCards& p) { p.SetTfn(u"12345678"_s); }, 8, 16, u"012345678"_s},
        EdgeCase{"EmptyTfnIsNotProvided", Kind::Data, [](Report&, CCards& p) { p.SetTfn({}); }, 8,
                 16, u"000000000"_s},
        EdgeCase{"PensionSentenceIsItsCode", Kind::Data,
                 [](Report&, CCards& p) {
                     // The exact pension exemption sentence in the TFN field is written as the
                     // code 444444444 instead of digits.
                     p.SetTfn(u"I am claiming an exemption because I am in receipt of a pension"_s);
                 },
                 8, 16, u"444444444"_s},
        EdgeCase{"PayeePostcode800IsZeroFilled", Kind::Data,
                 [](Report&, CCards& p) { p.SetPostcode(u"800"_s); }, 251, 254, u"0800"_s},
        EdgeCase{"PayrollNumberOf25KeepsLast21", Kind::Data,
                 [](Report&, CCards& p) { p.SetPayrollNumber(u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s); },
                 275, 295, u"EFGHIJKLMNOPQRSTUVWXY"_s},
        EdgeCase{"LongSurnameKeepsFirst30", Kind::Data,
                 [](Report&, CCards& p) { p.SetSurname(QString(30, u'S') + u"X"_s); }, 17, 46,
                 QString(30, u'S')},
        EdgeCase{
            "ForeignResident", Kind::Data,
            [](Report&, CCards& p) { p.SetResidency(u"A foreign resident for tax purposes"_s); },
            296, 296, u"F"_s},
        EdgeCase{"WorkingHolidayMaker", Kind::Data,
                 [](Report&, CCards& p) { p.SetResidency(u"A working holiday maker"_s); }, 296, 296,
                 u"H"_s},
        EdgeCase{"FullTime", Kind::Data,
                 [](Report&, CCards& p) { p.SetBasisOfPayment(u"Full-time employment"_s); }, 297,
                 297, u"F"_s},
        EdgeCase{"Casual", Kind::Data,
                 [](Report&, CCards& p) { p.SetBasisOfPayment(u"Casual employment"_s); }, 297, 297,
                 u"C"_s},
        EdgeCase{"LabourHire", Kind::Data,
                 [](Report&, CCards& p) { p.SetBasisOfPayment(u"Labour Hire"_s); }, 297, 297,
                 u"L"_s},
        EdgeCase{"Superannuation", Kind::Data,
                 [](Report&, CCards& p) {
                     // Each recognised basis sentence gives its own letter, and anything else,
                     // including empty text or other letter case, gives C.
                     p.SetBasisOfPayment(u"Superannuation or annuity income stream"_s);
                 },
                 297, 297, u"S"_s},
        EdgeCase{"EmptyBasisIsCasual", Kind::Data,
                 [](Report&, CCards& p) { p.SetBasisOfPayment({}); }, 297, 297, u"C"_s},
        EdgeCase{"BasisInOtherCaseIsCasual", Kind::Data,
                 [](Report&, CCards& p) { p.SetBasisOfPayment(u"full-time employment"_s); }, 297,
                 297, u"C"_s},
        EdgeCase{"ThresholdNoIsN", Kind::Data,
                 [](Report&, CCards& p) { p.SetTaxFreeThreshold(u"0"_s); }, 298, 298, u"N"_s},
        EdgeCase{"EmptyThresholdIsASpace", Kind::Data,
                 [](Report&, CCards& p) { p.SetTaxFreeThreshold({}); }, 298, 298, u" "_s},
        EdgeCase{"HelpYesIsY", Kind::Data, [](Report&, CCards& p) { p.SetHelpDebt(u"1"_s); }, 299,
                 299, u"Y"_s},
        EdgeCase{"EmptyHelpIsN", Kind::Data, [](Report&, CCards& p) { p.SetHelpDebt({}); }, 299,
                 299, u"N"_s},
        EdgeCase{"UnsignedIsN", Kind::Data,
                 [](Report&, CCards& p) { p.SetSignaturePresent(u"0"_s); }, 376, 376, u"N"_s},
        EdgeCase{"EmptySignatureIsN", Kind::Data,
                 [](Report&, CCards& p) { p.SetSignaturePresent({}); }, 376, 376, u"N"_s},
        EdgeCase{"EmptySignedDateIsZeros", Kind::Data,
                 [](Report&, CCards& p) {
                     // With all three parts empty the signed date is eight zeros, keeping the
                     // record at full length.
                     p.SetSignedDay({});
                     p.SetSignedMonth({});
                     p.SetSignedYear({});
                 },
                 377, 384, u"00000000"_s},
        EdgeCase{"ZeroSignedDateStaysZeros", Kind::Data,
                 [](Report&, CCards& p) {
                     // Explicit zero parts already have the right widths (2 + 2 + 4 = 8), so they
                     // are written as they stand.
                     p.SetSignedDay(u"00"_s);
                     p.SetSignedMonth(u"00"_s);
                     p.SetSignedYear(u"0000"_s);
                 },
                 377, 384, u"00000000"_s},
        EdgeCase{"PayeeStateAsStored", Kind::Data, [](Report&, CCards& p) { p.SetState(u"vic"_s); },
                 248, 250, u"vic"_s}),
    [](const testing::TestParamInfo<EdgeCase>& test) { return std::string(test.param.name); });

// Empty text, another sentence and a lower-case variant of a recognised sentence are all refused.
// The residency must match exactly, and data returns false.
TEST(LodgementRecords, UnknownResidencyStopsTheRecord)
{
    CCards payee = LodgementTestData::payee(3);
    for (const QString& residency :
         {u""_s, u"An Australian resident"_s, u"a working holiday maker"_s}) {
        payee.SetResidency(residency);
        QString text;
        RecordBuilder builder(text);
        EXPECT_FALSE(LodgementRecords::data(builder, payee)) << residency.toStdString();
    }
}

TEST(LodgementRecords, ShortDatesMakeShortRecords)
{
    Report report = LodgementTestData::report();
    // "1/1/2021" contributes nothing to its eight columns, so both records holding the end date
    // come out 996 − 8 = 988 characters long.
    report.SetEndDate(u"1/1/2021"_s);
    report.SetStartDate(u"19/12/2020"_s);
    const QString register1 = build(Kind::Register1, report, {});
    const QString identity = build(Kind::Identity, report, {});
    EXPECT_EQ(register1.size(), 996 - 8);
    EXPECT_EQ(identity.size(), 996 - 8);
    // The well-formed start date still fills 12–19, so one bad date does not blank the other.
    EXPECT_EQ(positions(identity, 12, 19), u"19122020"_s); // the good start date is kept
}

TEST(LodgementRecords, BirthDatePartsOfTheWrongLengthShiftTheRecord)
{
    CCards payee = LodgementTestData::payee(3);
    payee.SetDobDay(u"7"_s);
    // Birth-date parts are written with no padding or cutting, so a one-digit day gives a
    // 995-character record.
    EXPECT_EQ(build(Kind::Data, {}, payee).size(), 995);
    payee.SetDobYear(u"19888"_s);
    // A five-digit year adds the missing character back, so the record is 996 long again but its
    // columns after the birth date are shifted.
    EXPECT_EQ(build(Kind::Data, {}, payee).size(), 996);
}

TEST(LodgementRecords, FileTotalCountsTheSixFixedRecords)
{
    // The writer adds the six fixed records to the payee count, so zero payees gives 00000006.
    const QString none = record([](RecordBuilder& r) { LodgementRecords::fileTotal(r, 0); });
    EXPECT_EQ(positions(none, 14, 21), u"00000006"_s);
    // 123456789 + 6 = 123456795, which is nine digits, so only "12345679" fits the eight columns.
    const QString many =
        record([](RecordBuilder& r) { LodgementRecords::fileTotal(r, 123456789); });
    EXPECT_EQ(positions(many, 14, 21), u"12345679"_s); // the count keeps its first 8 digits
}

} // namespace
