/*
 * Tests LodgementReader, which parses a lodgement file's bytes back into a Report. It keeps a list
 * of what it could not map back, and refuses files whose record structure it cannot follow. The
 * round-trip tests lodge a report, read it and lodge it again, expecting identical bytes. Other
 * tests damage a sample file in place with put, a helper taking a 1-based record number, a 1-based
 * column and the bytes to write. They then check the notes, the values kept, the refusal detail,
 * and how non-ASCII text is read by byte columns or as UTF-8 depending on record length.
 */
#include "core/lodgement/lodgementreader.h"

#include "lodgementfiledata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using LodgementFileData::put;

namespace {

// Lodging the rebuilt report again gives the file it was read from, byte for byte.
class RoundTrip : public testing::TestWithParam<LodgementFileData::Variant> {};

// Each Variant changes the sample report in one way, and the relodged bytes must equal the bytes
// that were read.
TEST_P(RoundTrip, RelodgedByteForByte)
{
    Report report = LodgementFileData::sample();
    GetParam().change(report);
    const QByteArray file = LodgementFileData::lodge(report);
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(read->report.PayeeCount(), report.PayeeCount());
    // Byte equality proves every field the writer uses was recovered, including its padding and
    // codes.
    EXPECT_EQ(LodgementFileData::lodge(read->report), file);
}

INSTANTIATE_TEST_SUITE_P(Reports, RoundTrip, testing::ValuesIn(LodgementFileData::variants()),
                         LodgementFileData::caseName);

TEST(LodgementReader, CodesBecomeTheProgramsAnswers)
{
    const Report sample = LodgementFileData::sample();
    const auto read = LodgementReader::read(LodgementFileData::lodge(sample));
    ASSERT_TRUE(read.ok());
    // The sample has seven payees, and the file numbers its DATA records 1 to 7, so the highest
    // rebuilt id is 7 whatever ids the sample used.
    EXPECT_EQ(read->report.GetHighestPayeeId(), 7);
    // The sample's payees are numbered 1, 2, 3, 5, 7, 8, 9; the file's DATA records from 1.
    const std::pair<int, int> numbers[] = {{1, 1}, {2, 2}, {4, 5}, {7, 9}};
    for (const auto& [fileId, sampleId] : numbers) {
        const CCards& original = *sample.FindPayee(sampleId);
        const CCards& payee = *read->report.FindPayee(fileId);
        for (const auto field :
             {CCards::Field::Tfn, CCards::Field::DobMonth, CCards::Field::State,
              CCards::Field::Postcode, CCards::Field::Residency, CCards::Field::BasisOfPayment,
              CCards::Field::TaxFreeThreshold, CCards::Field::HelpDebt,
              CCards::Field::SignaturePresent, CCards::Field::SignedYear}) {
            EXPECT_EQ(payee.text(field), original.text(field)) << sampleId << ' ' << int(field);
        }
        // The file holds no checked state or title, so the rebuilt payee gets "No" and an empty
        // title.
        EXPECT_EQ(payee.GetChecked(), u"No"_s);
        EXPECT_TRUE(payee.GetTitle().isEmpty());
    }
    // Four notes for the unmodified sample mean even a clean file has details the reader cannot
    // turn back.
    EXPECT_EQ(read->leftOut.size(), 4);
}

TEST(LodgementReader, ListsWhatItCouldNotTurnBack)
{
    QByteArray file = LodgementFileData::sampleFile();
    // Record 5 is SOFTWARE, and column 12 starts its 80-character product name.
    put(file, 5, 12, "OTHER PAYROLL 2.1                ");
    // Record 6 is the first DATA record, so these codes belong to the rebuilt payee 1.
    put(file, 6, 296, "X"); // residency
    put(file, 6, 299, "?"); // HELP debt
    // Record 4 is IDENTITY, and column 20 starts its end date, so the day becomes 30 while
    // IDENTREGISTER1 keeps 22.
    put(file, 4, 20, "30"); // IDENTITY end date differs from IDENTREGISTER1's
    // Record 13 is FILE-TOTAL, and columns 14–21 hold the count, now 99 against 13 actual records.
    put(file, 13, 14, "00000099");
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok());
    const QString notes = read->leftOut.join(u'\n');
    for (const QString& note :
         {u"written by \"OTHER PAYROLL 2.1\""_s, u"Payee 1: the Residency code \"X\""_s,
          u"Payee 1: the HELP debt code \"?\""_s, u"IDENTITY (30112024)"_s,
          u"FILE-TOTAL says 99 records, but the file has 13"_s})
        EXPECT_TRUE(notes.contains(note)) << notes.toStdString();
    // On disagreement the end date comes from IDENTREGISTER1, and the IDENTITY value only appears
    // in a note.
    EXPECT_EQ(read->report.GetEndDate(), u"22/11/2024"_s);
    // An unrecognised residency code is left empty rather than mapped to a guess.
    EXPECT_TRUE(read->report.FindPayee(1)->GetResidency().isEmpty());
}

TEST(LodgementReader, RefusesAFileItCannotReadNamingTheRecord)
{
    // Each damage is paired with the start of the detail it must produce: a record cut short, an
    // unknown identifier, a record out of sequence, a second IDENTREGISTER1 among DATA records, a
    // record after FILE-TOTAL, an empty file and a non-lodgement file.
    const std::pair<std::function<void(QByteArray&)>, QString> damages[] = {
        {[](QByteArray& f) { f.remove(996 * 7 + 10, 20); }, u"record 8 is"_s},
        {[](QByteArray& f) { put(f, 9, 4, "DATX"); }, u"record 9 has no known"_s},
        {[](QByteArray& f) { f.remove(996 * 2, 996); },
         u"record 3 is IDENTITY where IDENTREGISTER3"_s},
        {[](QByteArray& f) { f.insert(996 * 6, f.left(996)); },
         u"record 7 is IDENTREGISTER1 among"_s},
        {[](QByteArray& f) { f.append(f.mid(996 * 5, 996)); }, u"record 14 follows"_s},
        {[](QByteArray& f) { f.clear(); }, u"the file has only 0"_s},
        {[](QByteArray& f) { f = "hello"; }, u"record 1 has no known"_s},
    };
    for (const auto& [damage, detail] : damages) {
        QByteArray file = LodgementFileData::sampleFile();
        damage(file);
        const auto read = LodgementReader::read(file);
        ASSERT_FALSE(read.ok()) << detail.toStdString();
        // Every refusal shares one user message, and the detail names the record that stopped the
        // reading.
        EXPECT_EQ(read.message(), LodgementReader::NotALodgementFileMessage);
        EXPECT_TRUE(read.failure().detail.startsWith(detail))
            << read.failure().detail.toStdString();
    }
}

TEST(LodgementReader, NonAsciiTextIsReadByByteColumnsOrAsUtf8WhereTheRecordGrew)
{
    // Another writer that counted bytes: "Zoë" in 4 bytes, the record still 996 bytes long.
    QByteArray file = LodgementFileData::sampleFile();
    // Four bytes replace the first four bytes of the surname, so the record stays 996 bytes and
    // the reader keeps to byte columns.
    put(file, 6, 17, "Zo\xc3\xab");
    auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    // Read by byte columns, each of the two UTF-8 bytes becomes its own character, followed by the
    // rest of the sample's surname.
    EXPECT_EQ(read->report.FindPayee(1)->GetSurname(), u"Zo\u00c3\u00abhell"_s); // a byte each
    // The first name is still found at its own column, so later fields are unaffected.
    EXPECT_EQ(read->report.FindPayee(1)->GetFirstName(),
              LodgementFileData::sample().FindPayee(1)->GetFirstName());

    // This program's own file, where "Zoë" made the record one byte longer.
    Report sample = LodgementFileData::sample();
    sample.FindPayee(1)->SetSurname(u"Zo\u00eb"_s);
    file = LodgementFileData::lodge(sample);
    // This program counts characters, so the two-byte "ë" makes the 13-record file one byte longer
    // than 13 × 996.
    ASSERT_EQ(file.size(), 13 * 996 + 1);
    read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    // Where a record is longer than 996 bytes the reader decodes it as UTF-8, which gives back
    // "Zoë" and the same bytes when lodged again.
    EXPECT_EQ(read->report.FindPayee(1)->GetSurname(), u"Zo\u00eb"_s);
    EXPECT_EQ(LodgementFileData::lodge(read->report), file);
}

} // namespace
