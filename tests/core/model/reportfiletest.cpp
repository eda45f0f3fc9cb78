/*
 * Checks the Report model and ReportFile, which turns a Report into file bytes and back. It covers
 * round trips through write and read, files built here byte by byte to pin the layout, and broken
 * or cut-short files that read must refuse with a set message and a detail. It also covers saves
 * that fail partway, and reading from a device and writing to a sink a piece at a time. A file is
 * a marker text, 172 integers, four blocks of texts, three 64-bit times, the end and start dates
 * and a payee count, then each payee's ID and texts. Texts take a UTF-16 form with a widening
 * length prefix, and an older single-byte form is still read.
 */
#include "core/model/reportfile.h"

#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Payees go in as 7, 3 and 12 so that iteration order can be checked. Working values sit in the
// integer and text arrays, so a round trip must carry them as well.
Report sampleReport()
{
    Report report;
    report.SetEndDate(QStringLiteral("14/01/2021"));
    report.SetPayerKey(QStringLiteral("51824753556001"));
    report.SetPayerName(QStringLiteral("Orrindale Pty Ltd"));
    report.SetSupplierName(QStringLiteral("Bookkeeping & Co"));
    report.SetHighestPayeeId(12);
    report.ints()[3] = 77; // a working value of some dialog
    report.textA()[20] = QStringLiteral("working text");
    for (int id : {7, 3, 12}) {
        CCards payee(id);
        payee.SetSurname(QStringLiteral("Surname %1").arg(id));
        payee.SetWarningsIgnored(QStringLiteral("No"));
        report.PutPayee(payee);
    }
    return report;
}

} // namespace

// An end date of 14/01/2021 minus 13 days gives 01/01/2021.
TEST(ReportModel, EndDateSetsStartDateThirteenDaysEarlier)
{
    Report report;
    report.SetEndDate(QStringLiteral("14/01/2021"));
    EXPECT_EQ(report.GetStartDate(), QStringLiteral("01/01/2021"));
}

// Payees() yields ID and payee pairs sorted by ID, whatever the order they were put in.
TEST(ReportModel, PayeesIterateInAscendingIdOrder)
{
    const Report report = sampleReport();
    std::vector<int> ids;
    for (const auto& [id, payee] : report.Payees())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{3, 7, 12}));
}

// The read report must equal the one that was written, and writing it again must give the first
// bytes exactly.
TEST(ReportFile, WriteReadWriteGivesTheSameBytes)
{
    const QByteArray first = ReportFile::write(sampleReport());
    const auto read = ReportFile::read(first);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(ReportFile::write(*read), first);
    EXPECT_TRUE(*read == sampleReport());
}

// Each empty date is FF FE FF followed by a zero length byte, and a payee count of zero adds four
// zero bytes.
TEST(ReportFile, EmptyReportEndsWithDatesAndZeroCount)
{
    const QByteArray bytes = ReportFile::write(Report());
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("FFFEFF00FFFEFF0000000000")));
}

// ---------------------------------------------------------------------------------------------
// The file layout, checked against bytes built here by hand rather than by the program's own
// writer, so that a fault shared by writer and reader still shows.

namespace {

using namespace Qt::StringLiterals;

// Assembles file bytes by hand, little-endian. Each append returns the builder, so calls chain.
class Bytes {
public:
    // Low byte first: 1001 is written as E9 03 00 00.
    Bytes& int32(qint32 value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((quint32(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& int64(qint64 value)
    {
        for (int i = 0; i < 8; ++i)
            m_bytes.append(char((quint64(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // The UTF-16 archive string: FF FE FF, the length in code units, the code units.
    Bytes& text(const QString& value)
    {
        m_bytes.append("\xFF\xFE\xFF", 3);
        const auto length = quint32(value.size());
        // The prefix widens with the length. Under 255 it is one byte; from 255 up to FFFD it is
        // FF and then two bytes; from FFFE on it is FF FF FF and then four bytes. So 254 is FE,
        // 255 is FF FF 00, and 65534 is FF FF FF FE FF 00 00.
        if (length < 255) {
            m_bytes.append(char(length));
        } else if (length < 0xFFFE) {
            m_bytes.append('\xFF');
            m_bytes.append(char(length & 0xFF)).append(char(length >> 8));
        } else {
            m_bytes.append("\xFF\xFF\xFF", 3);
            int32(qint32(length));
        }
        // Each UTF-16 code unit goes low byte first. A character outside the Basic Multilingual
        // Plane takes two units, so it adds four bytes and counts as 2 in the length.
        for (const QChar c : value)
            m_bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        return *this;
    }
    // The single-byte form of earlier releases: the length, then Windows-1252 bytes.
    Bytes& narrowText(const QByteArray& value)
    {
        // The length is one byte, so a value must stay under 256 bytes for this to write what it
        // claims.
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

// Joins a block letter and a 1-based position, as in A10, so each text names where it was written.
QString tag(const char* block, int position)
{
    return QStringLiteral("%1%2").arg(QLatin1StringView(block)).arg(position);
}

// Items 2 to 12 of the layout: every value distinct and named after its place, so that a value
// read into the wrong field shows.
void appendReportBody(Bytes& out, int payeeCount)
{
    // Integers run from 1001 to 1172, so a value read back minus 1000 is its 1-based place: 1028
    // means the 28th integer.
    for (int i = 1; i <= 172; ++i)
        out.int32(1000 + i);
    for (int i = 1; i <= 40; ++i)
        out.text(tag("A", i));
    for (int i = 1; i <= 27; ++i)
        out.text(tag("P", i));
    for (int i = 1; i <= 27; ++i)
        out.text(tag("S", i));
    for (int i = 1; i <= 41; ++i)
        out.text(tag("B", i));
    // Three times, then the end and start dates, then the payee count, which closes the body.
    out.int64(-1).int64(1610582400).int64(7);
    out.text(u"14/01/2021"_s).text(u"01/01/2021"_s);
    out.int32(payeeCount);
}

// Each text is "id.position", so 9.17 is the 17th text of payee 9.
void appendPayee(Bytes& out, qint32 id, int textCount)
{
    out.int32(id);
    for (int i = 1; i <= textCount; ++i)
        out.text(QStringLiteral("%1.%2").arg(id).arg(i));
}

// The current layout: the data4 marker and 36 texts per payee.
QByteArray data4File(std::initializer_list<qint32> ids)
{
    Bytes out;
    out.text(u"data4"_s);
    appendReportBody(out, int(ids.size()));
    for (const qint32 id : ids)
        appendPayee(out, id, 36);
    return out.bytes();
}

// The older layout: the data1z marker and 35 texts per payee.
QByteArray data1zFile(std::initializer_list<qint32> ids)
{
    Bytes out;
    out.text(u"data1z"_s);
    appendReportBody(out, int(ids.size()));
    for (const qint32 id : ids)
        appendPayee(out, id, 35);
    return out.bytes();
}

} // namespace

// Each getter is checked against the place it must read from. The payer key is A10, the tenth text
// of block A, and the payer name is B21, the 21st text of block B.
TEST(ReportFileLayout, EveryValueLandsInItsField)
{
    const auto report = ReportFile::read(data4File({5, 9}));
    ASSERT_TRUE(report.ok()) << report.failure().detail.toStdString();
    EXPECT_EQ(report->GetHighestPayeeId(), 1028);
    EXPECT_EQ(report->GetPayeesChanged(), 1099);
    EXPECT_EQ(report->GetListedCount(), 1101);
    EXPECT_EQ(report->GetReviewedCount(), 1105);
    EXPECT_EQ(report->GetCheckedCount(), 1106);
    EXPECT_EQ(report->GetPayerStatus(), 1108);
    EXPECT_EQ(report->GetPayerKey(), u"A10"_s);
    EXPECT_EQ(report->GetFileReference(), u"A15"_s);
    EXPECT_EQ(report->GetPayeeCountText(), u"A32"_s);
    EXPECT_EQ(report->GetLastSummary(), u"A33"_s);
    EXPECT_EQ(report->payerSnapshot()[0], u"P1"_s);
    EXPECT_EQ(report->supplierDefaults()[26], u"S27"_s);
    EXPECT_EQ(report->GetSupplierName(), u"B1"_s);
    EXPECT_EQ(report->GetSupplierGatewayId(), u"B19"_s);
    EXPECT_EQ(report->GetPayerName(), u"B21"_s);
    EXPECT_EQ(report->GetPayerBranch(), u"B24"_s);
    EXPECT_EQ(report->GetPayerEmail(), u"B33"_s);
    EXPECT_EQ(report->GetPayerReservedText(), u"B40"_s);
    EXPECT_EQ(report->GetPayerRef(), u"B41"_s);
    EXPECT_EQ(report->times()[0], -1);
    EXPECT_EQ(report->GetPayerFirstReportDate(), 1610582400);
    EXPECT_EQ(report->times()[2], 7);
    EXPECT_EQ(report->GetEndDate(), u"14/01/2021"_s);
    EXPECT_EQ(report->GetStartDate(), u"01/01/2021"_s);

    ASSERT_EQ(report->PayeeCount(), 2);
    const CCards* payee = report->FindPayee(9);
    ASSERT_NE(payee, nullptr);
    EXPECT_EQ(payee->GetPayeeId(), 9);
    EXPECT_EQ(payee->GetTfn(), u"9.1"_s);
    EXPECT_EQ(payee->GetCountry(), u"9.16"_s);
    // A payee reads its texts by place, so a getter wired to the wrong place shows up as a
    // neighbour's tag.
    EXPECT_EQ(payee->GetEmail(), u"9.17"_s); // Email comes before the spare text in the file
    EXPECT_EQ(payee->text(CCards::Field::Spare1), u"9.18"_s);
    EXPECT_EQ(payee->GetLegacyAnswer1(), u"9.19"_s);
    EXPECT_EQ(payee->GetResidency(), u"9.20"_s);
    EXPECT_EQ(payee->GetPayrollNumber(), u"9.31"_s);
    EXPECT_EQ(payee->GetChecked(), u"9.34"_s);
    EXPECT_EQ(payee->GetWarningsIgnored(), u"9.36"_s);
}

// A file built by hand must come back byte for byte, which ties the writer to the same layout as
// the reader.
TEST(ReportFileLayout, ReadThenWriteGivesTheSameBytes)
{
    const QByteArray file = data4File({3, 7, 12});
    const auto report = ReportFile::read(file);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(ReportFile::write(*report), file);
}

// A data1z file gets an empty 36th text and is written back in the data4 form, with payees sorted
// so that IDs 4, 2 come out as 2, 4.
TEST(ReportFileLayout, OlderFileIsSavedAsCurrentWithAnEmptyLastText)
{
    const QByteArray older = data1zFile({4, 2});
    const auto report = ReportFile::read(older);
    ASSERT_TRUE(report.ok()) << report.failure().detail.toStdString();
    ASSERT_EQ(report->PayeeCount(), 2);
    EXPECT_EQ(report->FindPayee(2)->GetWarningCount(), u"2.35"_s);
    EXPECT_TRUE(report->FindPayee(2)->GetWarningsIgnored().isEmpty());

    // Same values, "data4" marker, payees in ascending ID order with an empty 36th text.
    Bytes expected;
    expected.text(u"data4"_s);
    appendReportBody(expected, 2);
    for (const qint32 id : {2, 4}) {
        appendPayee(expected, id, 35);
        expected.text(QString());
    }
    EXPECT_EQ(ReportFile::write(*report), expected.bytes());
}

// The count of 2 is met by two entries that both have ID 6. The map keeps one payee, and it holds
// the later texts.
TEST(ReportFileLayout, RepeatedPayeeIdKeepsTheLaterEntry)
{
    Bytes out;
    out.text(u"data4"_s);
    appendReportBody(out, 2);
    appendPayee(out, 6, 36);
    out.int32(6);
    for (int i = 1; i <= 36; ++i)
        out.text(u"later"_s);
    const auto report = ReportFile::read(out.bytes());
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report->PayeeCount(), 1);
    EXPECT_EQ(report->FindPayee(6)->GetSurname(), u"later"_s);
}

// Builds a whole single-byte file: the marker, 172 zeros, 135 texts, three times, the dates, a
// payee count of 1, payee ID 1 and its 36 texts. Bytes 80 to 9F are where Windows-1252 differs
// from Latin-1, so the expected €, ’, Š and Ÿ show that the right table was used.
TEST(ReportFileLayout, SingleByteTextsAreWindows1252)
{
    Bytes out;
    out.narrowText("data4");
    for (int i = 1; i <= 172; ++i)
        out.int32(0);
    out.narrowText("Caf\xe9 \x80 \x92quoted\x92"); // A1
    for (int i = 2; i <= 40 + 27 + 27 + 41; ++i)
        out.narrowText({});
    out.int64(0).int64(0).int64(0);
    out.narrowText("14/01/2021").narrowText("01/01/2021").int32(1);
    out.int32(1);
    out.narrowText({});
    out.narrowText("Fran\xe7ois \x8a\x9f"); // the surname
    for (int i = 3; i <= 36; ++i)
        out.narrowText({});
    const auto report = ReportFile::read(out.bytes());
    ASSERT_TRUE(report.ok()) << report.failure().detail.toStdString();
    EXPECT_EQ(report->textA()[0], u"Café € ’quoted’"_s);
    EXPECT_EQ(report->FindPayee(1)->GetSurname(), u"François ŠŸ"_s);
    // Written back, every text takes the UTF-16 form.
    const QByteArray written = ReportFile::write(*report);
    // The marker comes first: FF FE FF, length 05, then five UTF-16 units, 14 bytes in all.
    EXPECT_TRUE(written.startsWith(QByteArray("\xFF\xFE\xFF\x05"
                                              "d\0a\0t\0a\0"
                                              "4\0",
                                              14)));
}

TEST(ReportFileLayout, LengthPrefixesAtTheirBoundaries)
{
    // Lengths on each side of every width change of the prefix; 65534 and beyond take the
    // four-byte form.
    for (const qsizetype length : {0, 1, 254, 255, 256, 65533, 65534, 65535, 70000}) {
        Report report;
        report.SetLastSummary(QString(length, u'x'));
        Bytes expected;
        expected.text(report.GetLastSummary());
        const QByteArray written = ReportFile::write(report);
        EXPECT_TRUE(written.contains(expected.bytes())) << length;
        const auto read = ReportFile::read(written);
        ASSERT_TRUE(read.ok()) << length;
        EXPECT_EQ(read->GetLastSummary().size(), length);
    }
}

// Every array gets distinct values, the times take both 64-bit extremes, and the summary needs a
// four-byte prefix, so a dropped, shifted or truncated value shows.
TEST(ReportFile, AllValuesSurviveWriteAndRead)
{
    Report report = sampleReport();
    for (int i = 0; i < Report::IntCount; ++i)
        report.ints()[std::size_t(i)] = i * 7919 - 500000;
    for (int i = 0; i < Report::TextACount; ++i)
        report.textA()[std::size_t(i)] = QStringLiteral("A %1 ünïcödé 😀").arg(i);
    for (int i = 0; i < Report::DialogTextCount; ++i) {
        report.payerSnapshot()[std::size_t(i)] = QStringLiteral("payer %1").arg(i);
        report.supplierDefaults()[std::size_t(i)] = QStringLiteral("supplier %1").arg(i);
    }
    for (int i = 0; i < Report::TextBCount; ++i)
        report.textB()[std::size_t(i)] = QString(i * 10, QChar(u'a' + i % 26));
    report.times() = {std::numeric_limits<qint64>::min(), 1610582400,
                      std::numeric_limits<qint64>::max()};
    report.SetLastSummary(QString(300000, u's'));
    // The ID is near the top of a 32-bit int.
    CCards payee(999999999);
    for (int i = 0; i < CCards::TextCount; ++i)
        payee.setText(i, QStringLiteral("field %1").arg(i));
    report.PutPayee(payee);

    const QByteArray bytes = ReportFile::write(report);
    const auto read = ReportFile::read(bytes);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_TRUE(*read == report);
    EXPECT_EQ(ReportFile::write(*read), bytes);
}

// An empty report survives a round trip as an empty report, with no payees and a payer status of
// 0.
TEST(ReportFile, NewReportSavedAndReopenedIsTheSameEmptyReport)
{
    const auto read = ReportFile::read(ReportFile::write(Report()));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(*read == Report());
    EXPECT_EQ(read->PayeeCount(), 0);
    EXPECT_EQ(read->GetPayerStatus(), 0);
}

// ---------------------------------------------------------------------------------------------
// Broken files

namespace {

// A file that read must refuse, and the message it must give.
struct BrokenCase {
    const char* name;
    QByteArray bytes;
    QString message;
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

// Replaces only the marker text of a valid one-payee file. The rest is taken from after the
// encoded data4 text, so a marker of another length still lines up with the body.
QByteArray withMarker(const QString& marker)
{
    QByteArray file = data4File({1});
    Bytes replaced;
    replaced.text(marker);
    return replaced.bytes() + file.mid(Bytes().text(u"data4"_s).size());
}

// Overwrites bytes at the offset in a copy, keeping its size.
QByteArray replaceAt(QByteArray bytes, qsizetype offset, const QByteArray& with)
{
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// Offset of the payee count: right after the two date texts.
qsizetype payeeCountOffset()
{
    Bytes head;
    head.text(u"data4"_s);
    appendReportBody(head, 0);
    // The count is the last four bytes of the body, whatever the payees that follow.
    return head.size() - 4;
}

const QString& wrongFormat()
{
    return ReportFile::WrongFormatMessage;
}
const QString& badFormat()
{
    return ReportFile::BadFormatMessage;
}

// A wrong marker gives the wrong-format message; every other breakage gives the bad-format
// message. This includes files whose lengths or counts claim more than the bytes hold, a negative
// count, and a count one higher than the entries present.
std::vector<BrokenCase> brokenFiles()
{
    const QByteArray header = Bytes().text(u"data4"_s).bytes();
    std::vector<BrokenCase> cases = {
        {"Empty", {}, badFormat()},
        {"OlderMarker", withMarker(u"data3"_s), wrongFormat()},
        {"MarkerInOtherCase", withMarker(u"Data4"_s), wrongFormat()},
        {"MarkerWithTrailingSpace", withMarker(u"data4 "_s), wrongFormat()},
        {"EmptyMarker", withMarker(QString()), wrongFormat()},
        {"MarkerOnly", header, badFormat()},
        // A 40-byte file whose first text claims 4 GiB of characters.
        {"FortyBytesClaimingFourGiB",
         QByteArray("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10) + QByteArray(30, 'x'),
         badFormat()},
        {"SingleByteTextClaimingFourGiB",
         QByteArray("\xFF\xFF\xFF\xFE\xFF\xFF\xFF", 7) + QByteArray(33, 'x'), badFormat()},
        {"WideTextLongerThanTheFile",
         QByteArray("\xFF\xFE\xFF\xFF\x00\x10", 6) + QByteArray(100, 'x'), badFormat()},
        {"RepeatedWideMarker", QByteArray("\xFF\xFE\xFF\xFF\xFE\xFF\x05", 7), badFormat()},
        {"PayeeCountBeyondTheFile",
         replaceAt(data4File({1}), payeeCountOffset(), QByteArray("\xFF\xFF\xFF\x7F", 4)),
         badFormat()},
        {"NegativePayeeCount",
         replaceAt(data4File({}), payeeCountOffset(), QByteArray("\xFF\xFF\xFF\xFF", 4)),
         badFormat()},
        {"OnePayeeMissing",
         replaceAt(data4File({1}), payeeCountOffset(), QByteArray("\x02\x00\x00\x00", 4)),
         badFormat()},
    };
    return cases;
}

class BrokenFiles : public testing::TestWithParam<BrokenCase> {};

// Besides the message, every refusal must carry a non-empty detail.
TEST_P(BrokenFiles, AreRefusedWithTheirMessage)
{
    const BrokenCase& c = GetParam();
    const auto report = ReportFile::read(c.bytes);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.message().toStdString(), c.message.toStdString());
    EXPECT_FALSE(report.failure().detail.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ReportFile, BrokenFiles, testing::ValuesIn(brokenFiles()),
                         [](const testing::TestParamInfo<BrokenCase>& test) {
                             return std::string(test.param.name);
                         });

} // namespace

// Every proper prefix of a valid file, from empty to one byte short, must fail with the bad-format
// message and never read as a smaller report.
TEST(ReportFile, EveryCutShortFileIsAFormatError)
{
    const QByteArray file = data4File({1, 2});
    for (qsizetype length = 0; length < file.size(); ++length) {
        const auto report = ReportFile::read(file.first(length));
        ASSERT_FALSE(report.ok()) << "cut at " << length;
        ASSERT_EQ(report.message(), ReportFile::BadFormatMessage) << "cut at " << length;
    }
}

// Three bytes short, the file ends inside the last text of its only payee, so the detail must give
// the offset and which payee entry was being read.
TEST(ReportFile, FormatFailureSaysWhere)
{
    const QByteArray file = data4File({1});
    const auto report = ReportFile::read(file.first(file.size() - 3));
    ASSERT_FALSE(report.ok());
    EXPECT_TRUE(report.failure().detail.contains(u"offset"_s))
        << report.failure().detail.toStdString();
    EXPECT_TRUE(report.failure().detail.contains(u"payee entry 1 of 1"_s))
        << report.failure().detail.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Files on disk

TEST(ReportFileOnDisk, SavedReportLoadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fortnight.tfnr"_s);
    ASSERT_TRUE(ReportFile::save(sampleReport(), path).ok());
    const auto loaded = ReportFile::load(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(*loaded == sampleReport());
}

// The detail shows the path with native separators, as the user would see it.
TEST(ReportFileOnDisk, MissingFileIsAnOpenErrorNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"gone.tfnr"_s);
    const auto loaded = ReportFile::load(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.message(), ReportFile::OpenFailedMessage);
    EXPECT_TRUE(loaded.failure().detail.contains(QDir::toNativeSeparators(path)));
}

// A wrong-format file on disk also gets its path added to the detail.
TEST(ReportFileOnDisk, BrokenFileDetailNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.tfnr"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withMarker(u"data3"_s));
    file.close();
    const auto loaded = ReportFile::load(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.message(), ReportFile::WrongFormatMessage);
    EXPECT_TRUE(loaded.failure().detail.contains(QDir::toNativeSeparators(path)));
}

TEST(ReportFileOnDisk, FailedSaveLeavesThePreviousFileAsItWas)
{
    // Skipped on Windows, where the FileSizeLimit the test relies on is not available.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fortnight.tfnr"_s);
    ASSERT_TRUE(ReportFile::save(Report(), path).ok());
    const QByteArray previous = ReportFile::write(Report());

    Report large = sampleReport();
    // A 3000-character summary makes the file larger than the 2048 limit set below.
    large.SetLastSummary(QString(3000, u'x')); // small enough to be buffered until commit
    Status saved;
    {
        // The limit object lives only in this block, so the file is read back without it.
        const FileSizeLimit limit(2048);
        saved = ReportFile::save(large, path);
    }
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier file, an empty report, must still be there byte for byte.
    EXPECT_EQ(file.readAll(), previous);
}

// The last summary kept as UTF-8 is the same report, in memory and in the file, as the same
// text kept as UTF-16.
TEST(ReportModel, LastSummaryKeptAsUtf8IsTheSameSummary)
{
    const QString summary = u"Summary of TFNDEC Report.\r\n\r\nFile Name = C:\\Lodgements\\"
                            u"TFNDEC.N01\r\nPayee surname = \tNgũyễn 😀"_s;
    Report asText = sampleReport();
    asText.SetLastSummary(summary);
    Report asUtf8 = sampleReport();
    asUtf8.SetLastSummaryUtf8(summary.toUtf8());

    // Either form reads back as the other, and the two reports compare equal and write the same
    // bytes.
    EXPECT_EQ(asUtf8.GetLastSummary(), summary);
    EXPECT_EQ(asText.GetLastSummaryUtf8(), summary.toUtf8());
    EXPECT_TRUE(asUtf8 == asText);
    EXPECT_EQ(ReportFile::write(asUtf8), ReportFile::write(asText));

    // Changing only the UTF-8 form makes the reports differ, and setting the text again makes them
    // equal. reset clears the summary whichever form last held it.
    asUtf8.SetLastSummaryUtf8("another");
    EXPECT_FALSE(asUtf8 == asText);
    asUtf8.SetLastSummary(summary);
    EXPECT_TRUE(asUtf8 == asText);
    asUtf8.SetLastSummaryUtf8("another");
    asUtf8.reset();
    EXPECT_TRUE(asUtf8.GetLastSummary().isEmpty());
}

// Read values are shared between payees where they repeat; every payee must still read back
// exactly, whether its short values repeat, are all different, or outnumber what is shared.
TEST(ReportFile, ManyPayeesWithRepeatedAndUniqueShortValuesReadBackExactly)
{
    Report report = sampleReport();
    for (int id = 1; id <= 6000; ++id) {
        CCards payee(id);
        payee.SetTfn(QString::number(100000000 + id));             // unique, short
        payee.SetDobDay(QString::number(1 + id % 28));             // repeats, not in a row
        payee.SetDobYear(QString::number(1950 + id % 55));         // repeats
        payee.SetFirstName(id % 2 ? u"Zoë"_s : u"Zoe"_s);          // alike but different
        payee.SetSurname(QString(id % 13, QChar(u'a' + id % 26))); // lengths around the limit
        payee.SetPayrollNumber(u"P"_s + QString::number(id % 5000));
        report.PutPayee(payee);
    }
    // Writing what was read must give the same bytes, so any sharing of read values cannot change
    // a payee.
    const QByteArray bytes = ReportFile::write(report);
    const auto read = ReportFile::read(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(*read == report);
    EXPECT_EQ(ReportFile::write(*read), bytes);
}

// ---------------------------------------------------------------------------------------------
// Reading from a device a piece at a time, writing to a sink a piece at a time

namespace {

// Hands out its bytes a few at a time, and fails for good at failAt when that is set.
class TrickleDevice : public QIODevice {
public:
    // Opens itself so reads can start at once. Sequential, so the reader cannot seek and has to
    // take pieces in order.
    TrickleDevice(QByteArray bytes, qint64 step, qint64 failAt = -1)
        : m_bytes(std::move(bytes)), m_step(step), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once the position reaches failAt, this and every later read fails and leaves an error
        // string for the reader to pass on.
        if (m_failAt >= 0 && m_at >= m_failAt) {
            setErrorString(u"Input/output error"_s);
            return -1;
        }
        // At most step bytes, never past the end, and never past failAt, so all bytes before
        // failAt are delivered. At the end the count is 0.
        qint64 count = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_at});
        if (m_failAt >= 0)
            count = std::min(count, m_failAt - m_at);
        std::memcpy(data, m_bytes.constData() + m_at, std::size_t(count));
        m_at += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_failAt;
    qint64 m_at = 0;
};

// The default step cuts pieces at uneven places, so piece edges fall inside values.
Result<Report> readTrickled(const QByteArray& bytes, qint64 step = 4093)
{
    TrickleDevice device(bytes, step);
    return ReportFile::read(device, bytes.size());
}

// Keeps what it is handed once its buffer holds `threshold` bytes; fails from the
// `failingFlush`th time on when that is set.
class CollectingSink : public ByteSink {
public:
    // The writer appends to buffer() and calls flushIfFull. Below the threshold nothing moves, and
    // the result reports whether a flush has already failed. At the threshold, the failingFlush-th
    // flush and every one after it fail and keep the buffer.
    explicit CollectingSink(qsizetype threshold, int failingFlush = 0)
        : m_threshold(threshold), m_failingFlush(failingFlush)
    {
    }
    QByteArray& buffer() override { return m_buffer; }
    bool flushIfFull() override
    {
        if (m_buffer.size() < m_threshold)
            return !m_failed;
        if (m_failingFlush > 0 && ++m_flushes >= m_failingFlush)
            m_failed = true;
        if (m_failed)
            return false;
        m_collected += m_buffer;
        m_buffer.clear();
        return true;
    }
    // Flushed bytes followed by the bytes still buffered, in the order they were handed over.
    QByteArray all() const { return m_collected + m_buffer; }
    // Everything held in memory, flushed or not, so a test can bound what a writer piles up after
    // failing.
    qsizetype held() const { return m_collected.size() + m_buffer.size(); }

private:
    qsizetype m_threshold;
    int m_failingFlush;
    int m_flushes = 0;
    bool m_failed = false;
    QByteArray m_buffer;
    QByteArray m_collected;
};

Report manyPayees(int count)
{
    Report report = sampleReport();
    for (int id = 1; id <= count; ++id) {
        CCards payee(id);
        payee.SetTfn(QString::number(100000000 + id));
        payee.SetSurname(QStringLiteral("Surname %1").arg(id));
        // The address is 0 to 96 characters long, so entries vary in size and end at varying
        // places within the pieces.
        payee.SetAddress1(QString(id % 97, u'x')); // entries of many sizes across the pieces
        payee.SetResidency(u"An Australian resident for tax purposes"_s);
        report.PutPayee(payee);
    }
    return report;
}

// Long enough to be written in pieces, with characters of two, three and four UTF-8 bytes
// where the pieces are cut (the first cut falls inside the emoji, after 512 KiB of UTF-8).
QString longSummary()
{
    // 524287 single-byte characters put the emoji's four UTF-8 bytes at 524287 to 524290, so the
    // 524288 boundary falls after its first byte.
    QString summary = QString((1 << 19) - 1, u's') + u"😀"_s;
    while (summary.size() < 1200000)
        summary += u"Payee surname = \tNgũyễn 😀 €\r\n"_s;
    return summary;
}

struct StreamCase {
    const char* name;
    Report report;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

// The long texts take the four-byte prefix, 300000 units in the B block and 270000 in a payee's
// email.
std::vector<StreamCase> streamCases()
{
    Report longTexts = sampleReport();
    longTexts.textB()[3] = QString(300000, u'b');
    CCards payee(40);
    payee.SetEmail(QString(270000, u'e'));
    payee.SetSurname(u"Über"_s);
    longTexts.PutPayee(payee);
    Report summaryText = sampleReport();
    summaryText.SetLastSummary(longSummary());
    Report summaryUtf8 = sampleReport();
    summaryUtf8.SetLastSummaryUtf8(longSummary().toUtf8());
    return {{"Empty", Report()},
            {"Sample", sampleReport()},
            {"LongTexts", longTexts},
            {"LongSummary", summaryText},
            {"LongSummaryKeptAsUtf8", summaryUtf8},
            {"ManyPayees", manyPayees(20000)}};
}

class Streams : public testing::TestWithParam<StreamCase> {};

// writtenSize must match the full write. A sink flushing at 1000 bytes must receive the same
// bytes, and reading the bytes piecewise must give back the same report.
TEST_P(Streams, GiveTheBytesAndTheReportOfTheWholeFile)
{
    const Report& report = GetParam().report;
    const QByteArray whole = ReportFile::write(report);
    EXPECT_EQ(ReportFile::writtenSize(report), whole.size());

    CollectingSink sink(1000);
    EXPECT_TRUE(ReportFile::write(report, sink));
    EXPECT_TRUE(sink.all() == whole);

    const auto read = readTrickled(whole);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_TRUE(*read == report);
    EXPECT_TRUE(ReportFile::write(*read) == whole);
}

INSTANTIATE_TEST_SUITE_P(ReportFile, Streams, testing::ValuesIn(streamCases()),
                         [](const testing::TestParamInfo<StreamCase>& test) {
                             return std::string(test.param.name);
                         });

} // namespace

// A summary of about 1.2 million characters, held either way, is written as the same text.
TEST(ReportFile, SummaryKeptAsUtf8IsWrittenAsTheSameText)
{
    Report asText = sampleReport();
    asText.SetLastSummary(longSummary());
    Report asUtf8 = sampleReport();
    asUtf8.SetLastSummaryUtf8(longSummary().toUtf8());
    EXPECT_TRUE(ReportFile::write(asUtf8) == ReportFile::write(asText));
}

// At every cut length, a read through five-byte pieces must fail with the same message and detail
// as the read from memory, so offsets count the same way on both paths.
TEST(ReportFile, CutShortFileReadAPieceAtATimeFailsAsInMemory)
{
    const QByteArray file = data4File({1, 2});
    for (qsizetype length = 0; length < file.size(); ++length) {
        const auto inMemory = ReportFile::read(file.first(length));
        const auto streamed = readTrickled(file.first(length), 5);
        ASSERT_FALSE(streamed.ok()) << "cut at " << length;
        ASSERT_EQ(streamed.message(), inMemory.message()) << "cut at " << length;
        ASSERT_EQ(streamed.failure().detail, inMemory.failure().detail) << "cut at " << length;
    }
}

// The device ends 100 bytes before the size it was promised, which is a format error whose detail
// says the file ends.
TEST(ReportFile, FileEndingBeforeItsSizeIsAFormatError)
{
    const QByteArray file = ReportFile::write(manyPayees(3000));
    TrickleDevice device(file.first(file.size() - 100), 65536);
    const auto report = ReportFile::read(device, file.size());
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.message(), ReportFile::BadFormatMessage);
    EXPECT_TRUE(report.failure().detail.contains(u"ends"_s))
        << report.failure().detail.toStdString();
}

// The device fails halfway through a file over 3 MiB. That is a file error with the open-failed
// message and the device's own error string, not a format error.
TEST(ReportFile, DeviceFailingHalfwayIsAReadFailure)
{
    const QByteArray file = ReportFile::write(manyPayees(20000));
    ASSERT_GT(file.size(), 3 << 20);
    TrickleDevice device(file, 65536, file.size() / 2);
    const auto report = ReportFile::read(device, file.size());
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.message(), ReportFile::OpenFailedMessage);
    EXPECT_EQ(report.failure().kind, FailureKind::FileError);
    EXPECT_TRUE(report.failure().detail.contains(u"Input/output error"_s))
        << report.failure().detail.toStdString();
}

// With a 4096-byte threshold failing from the second flush on, the writer must stop instead of
// filling the buffer with the rest of 20000 payees.
TEST(ReportFile, WritingStopsWhenTheSinkFails)
{
    const Report report = manyPayees(20000);
    CollectingSink sink(4096, 2);
    EXPECT_FALSE(ReportFile::write(report, sink));
    // What the sink could not take is not piled up in memory.
    EXPECT_LT(sink.held(), 3 * 4096);
}

// The 2 MiB limit is reached partway through a file over 3 MiB. The save must report a full disk,
// and only the earlier file may remain, with hidden files counted, so no partly written file is
// left behind.
TEST(ReportFileOnDisk, SaveFailingHalfwayLeavesThePreviousFileAndNoOther)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFileSizeLimit);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fortnight.tfnr"_s);
    ASSERT_TRUE(ReportFile::save(sampleReport(), path).ok());
    const QByteArray previous = ReportFile::write(sampleReport());
    const Report large = manyPayees(20000);
    ASSERT_GT(ReportFile::writtenSize(large), 3 << 20);
    Status saved;
    {
        const FileSizeLimit limit(2 << 20); // full halfway, after the first pieces
        saved = ReportFile::save(large, path);
    }
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().kind, FailureKind::DiskFull);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"fortnight.tfnr"_s});
}

// Large enough to be written and read in many pieces. The bytes on disk must equal an in-memory
// write, and loading must give the same report.
TEST(ReportFileOnDisk, LargeReportIsReadFromTheDiskAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"large.tfnr"_s);
    const Report large = manyPayees(20000);
    ASSERT_TRUE(ReportFile::save(large, path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == ReportFile::write(large));
    const auto loaded = ReportFile::load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.failure().detail.toStdString();
    EXPECT_TRUE(*loaded == large);
}
