/*
 * Tests the payer list file format: a 4-byte little-endian count, then for each record a key,
 * every payer text and an 8-byte little-endian first report date. The helpers here build those
 * bytes independently, so write is compared with the layout, and readInto is fed hand-made files
 * with 8-bit strings, long lengths, truncations and broken data. A failed read keeps the records
 * read before the break and reports PayerMessages::UnableToLoad with a detail.
 */
#include "core/payers/payerlistfile.h"

#include "core/payers/payermessages.h"
#include "payertestdata.h"

#include <QByteArrayList>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Independent builders of the archive forms, so that the writer is checked against the layout
// rather than against itself.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le64(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Below 255 the length is one byte. Otherwise it is FF followed, below 65534, by a 16-bit
// little-endian length, so 300 gives FF 2C 01; from 65534 up it is FF FF FF followed by a 32-bit
// little-endian length.
QByteArray lengthPrefix(quint32 length)
{
    if (length < 0xFF)
        return QByteArray(1, char(length));
    QByteArray bytes("\xFF", 1);
    if (length < 0xFFFE) {
        bytes.append(char(length & 0xFF)).append(char(length >> 8));
        return bytes;
    }
    return bytes.append("\xFF\xFF", 2).append(le32(length));
}

QByteArray wide(const QString& text)
{
    // A UTF-16 string is the FF FE FF marker, a length counted in UTF-16 code units, then each
    // unit with its low byte first; an empty text is FF FE FF 00.
    QByteArray bytes = QByteArray("\xFF\xFE\xFF", 3) + lengthPrefix(quint32(text.size()));
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray narrow(const QByteArray& text)
{
    // An 8-bit string has no marker, only the length prefix and the raw bytes.
    return lengthPrefix(quint32(text.size())) + text;
}

QByteArray wideRecord(const QString& key, const CPayers& payer)
{
    // A record is the key, each text in CPayers index order, then the first report date as 8
    // bytes.
    QByteArray bytes = wide(key);
    for (int i = 0; i < CPayers::TextCount; ++i)
        bytes += wide(payer.text(i));
    return bytes + le64(payer.GetFirstReportDate());
}

// Three records are inserted out of key order, including a WPN on branch 000, a name with signs, a
// Reserved5 text and an overseas country, so the round trip covers more than plain fields.
PayerList threePayers()
{
    PayerList list;
    list.insertOrReplace(u"53004085616001"_s,
                         PayerTestData::payer(u"Second"_s, PayerTestData::OtherAbn));
    list.insertOrReplace(u"00123456782000"_s,
                         PayerTestData::payer(u"First"_s, PayerTestData::Wpn, u"000"_s));
    CPayers third = PayerTestData::payer(u"Third & Sons (Vic)"_s);
    third.setText(CPayers::Field::Reserved5, u"kept as read"_s);
    third.SetCountry(u"NEW ZEALAND"_s);
    list.insertOrReplace(u"51824753556002"_s, third);
    return list;
}

Status readInto(const QByteArray& bytes, PayerList& list)
{
    return PayerListFile::readInto(bytes, list);
}

} // namespace

TEST(PayerListFile, EmptyListIsFourZeroBytes)
{
    EXPECT_EQ(PayerListFile::write(PayerList()), QByteArray(4, '\0'));
    PayerList list;
    ASSERT_TRUE(readInto(QByteArray(4, '\0'), list).ok());
    EXPECT_TRUE(list.isEmpty());
}

TEST(PayerListFile, WritesCountThenRecordsInAscendingKeyOrder)
{
    const PayerList list = threePayers();
    // Records are written in ascending key order, not in insertion order.
    QByteArray expected = le32(3);
    for (const QString& key : {u"00123456782000"_s, u"51824753556002"_s, u"53004085616001"_s})
        expected += wideRecord(key, *list.find(key));
    EXPECT_EQ(PayerListFile::write(list), expected);
}

TEST(PayerListFile, EmptyTextIsWrittenAsMarkerAndZeroLength)
{
    PayerList list;
    list.insertOrReplace(u"51824753556001"_s, CPayers());
    const QByteArray bytes = PayerListFile::write(list);
    // count, key, then the first text (Ref) is empty
    const QByteArray afterKey = bytes.mid(4 + wide(u"51824753556001"_s).size(), 4);
    EXPECT_EQ(afterKey, QByteArray::fromHex("FFFEFF00"));
    PayerList back;
    ASSERT_TRUE(readInto(bytes, back).ok());
    EXPECT_TRUE(back.find(u"51824753556001"_s)->GetRef().isEmpty());
}

TEST(PayerListFile, ReadThenWriteGivesTheSameBytes)
{
    const QByteArray first = PayerListFile::write(threePayers());
    PayerList list;
    const Status read = readInto(first, list);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_TRUE(list == threePayers());
    EXPECT_EQ(PayerListFile::write(list), first);
}

TEST(PayerListFile, KeysAreOrderedByCodeUnitsNotByLocale)
{
    PayerList list;
    for (const QString& key :
         {u"b1"_s, u"B2"_s, u"a3"_s, u"\u00e9"_s, u"Z"_s, u"\U0001F600"_s, u"\uFFFD"_s})
        list.insertOrReplace(key, CPayers());
    std::vector<QString> keys;
    for (const auto& entry : list.entries())
        keys.push_back(entry.first);
    // A surrogate pair (D83D DE00) sorts below U+FFFD because its first unit is lower.
    const std::vector<QString> expected = {u"B2"_s,     u"Z"_s,          u"a3"_s,    u"b1"_s,
                                           u"\u00e9"_s, u"\U0001F600"_s, u"\uFFFD"_s};
    EXPECT_EQ(keys, expected);
}

TEST(PayerListFile, SingleByteStringsAreReadAsWindows1252AndWrittenBackAsUtf16)
{
    // A file whose strings carry no FF FE FF marker: every text is 8-bit.
    QByteArray file = le32(1) + narrow("51824753556001");
    // The texts are given in CPayers text order, and each byte is read as Windows-1252, so 0x80
    // becomes the euro sign.
    const QByteArrayList texts = {"R1",
                                  "Caf\xE9 Pty Ltd",
                                  "\x80uro Trading",
                                  "51824753556",
                                  "",
                                  "",
                                  "",
                                  "001",
                                  "1 Main St",
                                  "",
                                  "Kew",
                                  "VIC",
                                  "3101",
                                  "",
                                  "Zo\xEB",
                                  "03 9123 4567",
                                  "a@b.co"};
    for (const QByteArray& text : texts)
        file += narrow(text);
    // A negative date must read back unchanged.
    file += le64(-86400);

    PayerList list;
    ASSERT_TRUE(readInto(file, list).ok());
    const CPayers* payer = list.find(u"51824753556001"_s);
    ASSERT_NE(payer, nullptr);
    EXPECT_EQ(payer->GetLegalName(), u"Caf\u00e9 Pty Ltd"_s);
    EXPECT_EQ(payer->GetTradingName(), u"\u20acuro Trading"_s);
    EXPECT_EQ(payer->GetContactName(), u"Zo\u00eb"_s);
    EXPECT_EQ(payer->GetFirstReportDate(), -86400);

    // Written back, the texts take the UTF-16 form, so the output matches wideRecord for the same
    // payer.
    const QByteArray written = PayerListFile::write(list);
    EXPECT_EQ(written, le32(1) + wideRecord(u"51824753556001"_s, *payer));
    EXPECT_TRUE(written.contains(wide(u"Caf\u00e9 Pty Ltd"_s)));
}

TEST(PayerListFile, SingleByteStringOf255OrMoreUsesTheSixteenBitLength)
{
    const QByteArray name(300, 'N');
    QByteArray file = le32(1) + narrow("K");
    file += narrow("");
    file += narrow(name); // FF, then 2C 01
    for (int i = 2; i < CPayers::TextCount; ++i)
        file += narrow("");
    file += le64(0);
    // The offset skips the 4-byte count, the key's 2 bytes (length 1 plus K) and the empty first
    // text's 1 byte.
    ASSERT_EQ(file.mid(4 + 2 + 1, 3), QByteArray::fromHex("FF2C01"));
    PayerList list;
    ASSERT_TRUE(readInto(file, list).ok());
    EXPECT_EQ(list.find(u"K"_s)->GetLegalName(), QString(300, u'N'));
}

// One text length and the prefix bytes expected after the marker.
struct LengthCase {
    int length;
    const char* prefixHex; // the bytes after FF FE FF
};

class PayerListFileLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PayerListFileLengths, LongTextsUseTheWiderLengthFormsAndReadBackWhole)
{
    const LengthCase c = GetParam();
    PayerList list;
    CPayers payer;
    payer.SetLegalName(QString(c.length, u'\u0416')); // a letter outside Latin-1
    list.insertOrReplace(u"51824753556001"_s, payer);
    const QByteArray bytes = PayerListFile::write(list);

    // The legal name follows the key and the first text, which is empty.
    const qsizetype nameAt = 4 + wide(u"51824753556001"_s).size() + wide(QString()).size();
    const QByteArray prefix = QByteArray::fromHex(c.prefixHex);
    EXPECT_EQ(bytes.mid(nameAt, 3 + prefix.size()), QByteArray("\xFF\xFE\xFF", 3) + prefix);

    PayerList back;
    ASSERT_TRUE(readInto(bytes, back).ok());
    EXPECT_EQ(back.find(u"51824753556001"_s)->GetLegalName(), payer.GetLegalName());
    EXPECT_EQ(PayerListFile::write(back), bytes);
}

// These are the boundaries of each length form: 254 is the last one-byte length, 255 the first
// 16-bit one, 65533 the last 16-bit one and 65534 the first 32-bit one. 70000 is 0x11170, written
// low byte first as 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Lengths, PayerListFileLengths,
                         ::testing::Values(LengthCase{1, "01"}, LengthCase{254, "FE"},
                                           LengthCase{255, "FFFF00"}, LengthCase{256, "FF0001"},
                                           LengthCase{65533, "FFFDFF"},
                                           LengthCase{65534, "FFFFFFFEFF0000"},
                                           LengthCase{70000, "FFFFFF70110100"}));

TEST(PayerListFile, TruncatedAnywhereKeepsTheCompleteRecordsBeforeTheBreak)
{
    const PayerList full = threePayers();
    const QByteArray bytes = PayerListFile::write(full);
    // Where each record ends.
    std::vector<qsizetype> ends;
    // Records start after the 4-byte count.
    qsizetype offset = 4;
    for (const auto& [key, payer] : full.entries()) {
        offset += wideRecord(key, payer).size();
        ends.push_back(offset);
    }
    ASSERT_EQ(ends.back(), bytes.size());

    // Every cut fails, even one at a record boundary, because the count promises three records.
    // The records ending at or before the cut must be kept, in order; a cut at 0 keeps none.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        PayerList list;
        const Status read = readInto(bytes.left(cut), list);
        ASSERT_FALSE(read.ok()) << "cut at " << cut;
        EXPECT_EQ(read.message(), PayerMessages::UnableToLoad);
        std::size_t complete = 0;
        while (complete < ends.size() && ends[complete] <= cut)
            ++complete;
        ASSERT_EQ(std::size_t(list.size()), complete) << "cut at " << cut;
        auto expected = full.entries().begin();
        for (const auto& [key, payer] : list.entries()) {
            EXPECT_EQ(key, expected->first);
            EXPECT_TRUE(payer == expected->second);
            ++expected;
        }
    }
}

TEST(PayerListFile, FailureDetailNamesTheRecordAndOffset)
{
    const QByteArray bytes = PayerListFile::write(threePayers());
    PayerList list;
    // Cutting 3 bytes lands inside the last record's 8-byte date, so the detail names record 3 of
    // 3.
    const Status read = readInto(bytes.left(bytes.size() - 3), list);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.failure().detail.contains(u"record 3 of 3"_s))
        << read.failure().detail.toStdString();
    EXPECT_TRUE(read.failure().detail.contains(u"offset"_s));
}

TEST(PayerListFile, CountAboveTheRecordsPresentFailsAfterKeepingThem)
{
    QByteArray bytes = PayerListFile::write(threePayers());
    // With a count of 0xFFFFFFFF, the three records present are read and kept, then the read fails
    // for lack of more.
    bytes.replace(0, 4, le32(0xFFFFFFFF));
    PayerList list;
    EXPECT_FALSE(readInto(bytes, list).ok());
    EXPECT_EQ(list.size(), 3);
}

TEST(PayerListFile, BytesAfterTheCountedRecordsAreIgnored)
{
    QByteArray bytes = PayerListFile::write(threePayers());
    // A count of 2 stops the read before the third record by key order, whose bytes are then
    // ignored.
    bytes.replace(0, 4, le32(2));
    PayerList list;
    EXPECT_TRUE(readInto(bytes, list).ok());
    EXPECT_EQ(list.size(), 2);
}

TEST(PayerListFile, LaterRecordWithTheSameKeyReplacesTheEarlier)
{
    // Both records use the key K1; the later one replaces the earlier, leaving one entry.
    const QByteArray bytes = le32(2) + wideRecord(u"K1"_s, PayerTestData::payer(u"Old"_s)) +
                             wideRecord(u"K1"_s, PayerTestData::payer(u"New"_s));
    PayerList list;
    ASSERT_TRUE(readInto(bytes, list).ok());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.find(u"K1"_s)->GetLegalName(), u"New"_s);
}

struct BrokenCase {
    const char* name;
    QByteArray bytes;
};

class PayerListFileBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(PayerListFileBroken, IsRefusedWithTheLoadMessage)
{
    PayerList list;
    const Status read = readInto(GetParam().bytes, list);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), PayerMessages::UnableToLoad);
    EXPECT_FALSE(read.failure().detail.isEmpty());
    // These files break before any record is complete, so the list stays empty.
    EXPECT_TRUE(list.isEmpty());
}

// KeyClaimsFourGigabytes has the marker, FF FF FF and a 32-bit length of FFFFFFFF with only 16
// bytes behind it. RepeatedUtf16Marker has a second marker right after the first.
// EightBitLengthPastTheEnd has a 16-bit length of 16 with 3 bytes left. OddByteCountOfUtf16 claims
// two units, but only 3 bytes follow.
INSTANTIATE_TEST_SUITE_P(
    Files, PayerListFileBroken,
    ::testing::Values(
        BrokenCase{"Empty", QByteArray()}, BrokenCase{"ShortCount", QByteArray("\x01\x00", 2)},
        BrokenCase{"KeyClaimsFourGigabytes",
                   le32(1) + QByteArray::fromHex("FFFEFFFFFFFFFFFFFFFF") + QByteArray(16, 'x')},
        BrokenCase{"RepeatedUtf16Marker", le32(1) + QByteArray::fromHex("FFFEFFFFFEFF00")},
        BrokenCase{"EightBitLengthPastTheEnd", le32(1) + QByteArray::fromHex("FF1000") + "abc"},
        BrokenCase{"OddByteCountOfUtf16", le32(1) + QByteArray::fromHex("FFFEFF02410042")}),
    [](const auto& test) { return std::string(test.param.name); });
