#include "lodgement/lodgementreader.h"

#include "lodgementfiledata.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using LodgementFileData::put;

namespace {

// Lodging the rebuilt report again gives the file it was read from, byte for byte.
class RoundTrip : public testing::TestWithParam<LodgementFileData::Variant> {};

TEST_P(RoundTrip, RelodgedByteForByte)
{
    Report report = LodgementFileData::sample();
    GetParam().change(report);
    const QByteArray file = LodgementFileData::lodge(report);
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(read->report.PayeeCount(), report.PayeeCount());
    EXPECT_EQ(LodgementFileData::lodge(read->report), file);
}

INSTANTIATE_TEST_SUITE_P(Reports, RoundTrip, testing::ValuesIn(LodgementFileData::variants()),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QRegularExpression(u"[^A-Za-z]"_s));
                             return name.toStdString();
                         });

TEST(LodgementReader, CodesBecomeTheProgramsAnswers)
{
    const Report sample = LodgementFileData::sample();
    const auto read = LodgementReader::read(LodgementFileData::lodge(sample));
    ASSERT_TRUE(read.ok());
    const Report& report = read->report;
    EXPECT_EQ(report.GetPayerKey(), sample.GetPayerKey());
    EXPECT_EQ(report.GetEndDate(), sample.GetEndDate());
    EXPECT_EQ(report.GetStartDate(), sample.GetStartDate());
    EXPECT_EQ(report.GetFileReference(), sample.GetFileReference());
    EXPECT_EQ(report.GetSupplierEmail(), sample.GetSupplierEmail());
    EXPECT_EQ(report.GetPayerEmail(), sample.GetPayerEmail());
    EXPECT_EQ(report.GetHighestPayeeId(), 7);
    // The sample's payee 2 is the second DATA record.
    const CCards& original = *sample.FindPayee(2);
    const CCards& payee = *report.FindPayee(2);
    for (const auto field :
         {CCards::Field::Tfn, CCards::Field::Surname, CCards::Field::FirstName,
          CCards::Field::DobDay, CCards::Field::DobMonth, CCards::Field::DobYear,
          CCards::Field::Address1, CCards::Field::Suburb, CCards::Field::State,
          CCards::Field::Postcode, CCards::Field::Residency, CCards::Field::BasisOfPayment,
          CCards::Field::TaxFreeThreshold, CCards::Field::HelpDebt, CCards::Field::Email,
          CCards::Field::SignaturePresent, CCards::Field::SignedDay, CCards::Field::SignedYear,
          CCards::Field::PayrollNumber}) {
        EXPECT_EQ(payee.text(field), original.text(field)) << int(field);
    }
    EXPECT_EQ(payee.GetChecked(), u"No"_s);
    EXPECT_TRUE(payee.GetTitle().isEmpty());
    EXPECT_EQ(read->leftOut.size(), 4);
}

TEST(LodgementReader, ListsWhatItCouldNotTurnBack)
{
    QByteArray file = LodgementFileData::sampleFile();
    put(file, 5, 12, "OTHER PAYROLL 2.1                ");
    put(file, 6, 296, "X"); // residency
    put(file, 6, 299, "?"); // HELP debt
    put(file, 4, 20, "30"); // IDENTITY end date differs from IDENTREGISTER1's
    put(file, 13, 14, "00000099");
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok());
    const QString notes = read->leftOut.join(u'\n');
    EXPECT_TRUE(notes.contains(u"written by \"OTHER PAYROLL 2.1\""_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"Payee 1: the Residency code \"X\""_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"Payee 1: the HELP debt code \"?\""_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"IDENTITY (30112024)"_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"FILE-TOTAL says 99 records, but the file has 13"_s));
    EXPECT_EQ(read->report.GetEndDate(), u"22/11/2024"_s);
    EXPECT_TRUE(read->report.FindPayee(1)->GetResidency().isEmpty());
}

struct Unreadable {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char16_t* detail;
};

std::ostream& operator<<(std::ostream& out, const Unreadable& unreadable)
{
    return out << unreadable.name;
}

class UnreadableFile : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, RefusedNamingTheRecord)
{
    QByteArray file = LodgementFileData::sampleFile();
    GetParam().damage(file);
    const auto read = LodgementReader::read(file);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), LodgementReader::NotALodgementFileMessage);
    EXPECT_TRUE(read.failure().detail.startsWith(QString::fromUtf16(GetParam().detail)))
        << read.failure().detail.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, UnreadableFile,
    testing::Values(
        Unreadable{"cut short", [](QByteArray& f) { f.remove(996 * 7 + 10, 20); }, u"record 8 is"},
        Unreadable{"unknown identifier", [](QByteArray& f) { put(f, 9, 4, "DATX"); },
                   u"record 9 has no known"},
        Unreadable{"header missing", [](QByteArray& f) { f.remove(996 * 2, 996); },
                   u"record 3 is IDENTITY where IDENTREGISTER3"},
        Unreadable{"header among payees", [](QByteArray& f) { f.insert(996 * 6, f.left(996)); },
                   u"record 7 is IDENTREGISTER1 among"},
        Unreadable{"after FILE-TOTAL", [](QByteArray& f) { f.append(f.mid(996 * 5, 996)); },
                   u"record 14 follows"},
        Unreadable{"empty", [](QByteArray& f) { f.clear(); }, u"the file has only 0"},
        Unreadable{"not a lodgement file", [](QByteArray& f) { f = "hello"; },
                   u"record 1 has no known"}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.remove(QRegularExpression(u"[^A-Za-z]"_s));
        return name.toStdString();
    });

TEST(LodgementReader, RecordOf996BytesIsReadByByteColumns)
{
    // Another writer that counted bytes: "Zoë" in 4 bytes, the record still 996 bytes long.
    QByteArray file = LodgementFileData::sampleFile();
    put(file, 6, 17, "Zo\xc3\xab");
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(read->report.FindPayee(1)->GetSurname(), u"Zo\u00c3\u00abhell"_s); // one character a byte
    EXPECT_EQ(read->report.FindPayee(1)->GetFirstName(),
              LodgementFileData::sample().FindPayee(1)->GetFirstName());
}

TEST(LodgementReader, ReadsTheTextThatGrewAsUtf8)
{
    Report sample = LodgementFileData::sample();
    CCards payee = *sample.FindPayee(1);
    payee.SetSurname(u"Zo\u00eb"_s);
    sample.PutPayee(payee);
    const QByteArray file = LodgementFileData::lodge(sample);
    ASSERT_EQ(file.size(), 13 * 996 + 1);
    const auto read = LodgementReader::read(file);
    ASSERT_TRUE(read.ok()) << read.failure().detail.toStdString();
    EXPECT_EQ(read->report.FindPayee(1)->GetSurname(), u"Zo\u00eb"_s);
    EXPECT_EQ(LodgementFileData::lodge(read->report), file);
}

} // namespace
