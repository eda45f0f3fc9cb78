#include "core/io/sealedfile.h"

#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;
using SealedFile::Outcome;
namespace Offset = SealedFile::Offset;

namespace {

// Argon2id at its least work, counted: damage must be told before the derivation runs.
struct CountingKdf {
    int calls = 0;
    bool succeeds = true;
    SealedFile::Options options()
    {
        return {{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN},
                [this](unsigned char* key, std::size_t size, QByteArrayView password,
                       const unsigned char* salt, SealedFile::KdfLimits limits) {
                    ++calls;
                    return succeeds && SealedFile::argon2id(key, size, password, salt, limits);
                }};
    }
    Outcome open(const QByteArray& bytes, const QString& password = u"pw"_s)
    {
        return SealedFile::open(bytes, password, options()).outcome;
    }
    QByteArray seal(QByteArrayView plain = "\xFF\xFE\xFF\x00 a report"_ba)
    {
        const auto bytes = SealedFile::seal(plain, u"pw"_s, options());
        calls = 0;
        return bytes.ok() ? *bytes : QByteArray();
    }
};

// Puts a fresh closing sum on bytes changed on purpose, as a forger would.
void resum(QByteArray& bytes)
{
    const auto at = bytes.size() - qsizetype(SealedFile::SumSize);
    crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data()) + at, SealedFile::SumSize,
                       reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(at),
                       nullptr, 0);
}

} // namespace

TEST(SealedFileTest, OpensWithThePasswordInEitherCompositionOnly)
{
    CountingKdf kdf;
    for (const QByteArray& plain : {QByteArray(), QByteArray(100000, 'x')}) {
        const auto bytes = SealedFile::seal(plain, u"caf\u00e9"_s, kdf.options());
        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(bytes->left(8), "\x89PVR\r\n\x1A\n"_ba);
        EXPECT_NE(*bytes, *SealedFile::seal(plain, u"caf\u00e9"_s, kdf.options())); // fresh salt
        const auto opened = SealedFile::open(*bytes, u"cafe\u0301"_s, kdf.options());
        ASSERT_EQ(opened.outcome, Outcome::Opened);
        EXPECT_EQ(opened.plain, plain);
        EXPECT_EQ(kdf.open(*bytes, u"cafe"_s), Outcome::WrongPassword);
    }
}

TEST(SealedFileTest, DamageAnywhereIsToldBeforeTheKeyIsDerived)
{
    CountingKdf kdf;
    const QByteArray good = kdf.seal();
    const qsizetype tag = good.size() - qsizetype(SealedFile::SumSize + SealedFile::TagSize);
    // One byte changed in each part: magic, version (a major of 0 too), algorithm, limits, salt,
    // nonce, length, payload, tag and closing sum.
    // clang-format off
    const qsizetype offsets[] = {0, 1, Offset::Version, Offset::Version + 2, Offset::Algorithm,
        Offset::OpsLimit, Offset::MemLimit + 1, Offset::Salt + 5, Offset::Nonce + 23,
        Offset::Length, Offset::Payload + 3, tag + 15, good.size() - 1};
    // clang-format on
    for (const qsizetype offset : offsets) {
        QByteArray bytes = good;
        bytes[offset] = char(bytes[offset] ^ 0x01);
        EXPECT_EQ(kdf.open(bytes), Outcome::Damaged) << offset;
    }
    for (qsizetype size = 1; size < good.size(); ++size)
        EXPECT_EQ(kdf.open(good.first(size)), Outcome::Damaged) << size;
    EXPECT_EQ(kdf.open(good + "x"), Outcome::Damaged);
    EXPECT_EQ(kdf.calls, 0);
}

TEST(SealedFileTest, AForgedHeaderIsRefusedBeforeTheDerivationOrFailsAsAWrongPassword)
{
    CountingKdf kdf;
    const QByteArray good = kdf.seal();
    const struct {
        std::size_t offset;
        quint64 value; // an eight-byte number; below 256 at a one-byte place, XORed in
        bool number;
        Outcome expected;
    } cases[] = {
        {Offset::Version, 0x03, false, Outcome::Unsupported},   // a newer major version
        {Offset::Algorithm, 0x03, false, Outcome::Unsupported}, // Argon2i, not Argon2id
        {Offset::OpsLimit, SealedFile::OpsCeiling + 1, true, Outcome::Unsupported},
        {Offset::OpsLimit, 0, true, Outcome::Unsupported},
        {Offset::MemLimit, quint64(4) << 40, true, Outcome::Unsupported},
        {Offset::MemLimit, 1024, true, Outcome::Unsupported},
        {Offset::OpsLimit, 2, true, Outcome::WrongPassword},
        {Offset::Salt, 0x42, false, Outcome::WrongPassword},
        {Offset::Nonce, 0x42, false, Outcome::WrongPassword},
        {Offset::Version + 2, 0x07, false, Outcome::WrongPassword}, // a newer minor version
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        if (c.number)
            qToLittleEndian<quint64>(c.value, bytes.data() + c.offset);
        else
            bytes[qsizetype(c.offset)] = char(bytes[qsizetype(c.offset)] ^ char(c.value));
        resum(bytes);
        kdf.calls = 0;
        EXPECT_EQ(kdf.open(bytes), c.expected) << c.offset;
        EXPECT_EQ(kdf.calls, c.expected == Outcome::WrongPassword ? 1 : 0) << c.offset;
    }
    kdf.succeeds = false; // out of memory is never a wrong password
    EXPECT_EQ(kdf.open(good), Outcome::KdfFailed);
    EXPECT_FALSE(SealedFile::seal("x", u"pw"_s, kdf.options()).ok());
}

// Reading with a wrong password or from a damaged file is tested through the command line.
TEST(SealedReportTest, ASealedReportHoldsThePlainReportByteForByte)
{
    CountingKdf kdf;
    Report report;
    report.SetPayerName(u"Acme"_s);
    const QByteArray plain = ReportFile::write(report);
    EXPECT_EQ(*SealedReport::bytesToSave(report, {}, kdf.options()), plain);
    const auto bytes = SealedReport::bytesToSave(report, u"pw"_s, kdf.options());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*SealedReport::unseal(*bytes, u"pw"_s, kdf.options()), plain);
    EXPECT_EQ(ReportFile::read(*bytes).message(), ReportFile::PasswordNeededMessage);
}
