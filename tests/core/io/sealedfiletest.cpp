#include "io/sealedfile.h"

#include "core/validation/payeesamples.h"
#include "model/reportfile.h"
#include "model/sealedreport.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;
using SealedFile::Outcome;
namespace Offset = SealedFile::Offset;

namespace {

// Argon2id at the library's least work, counted: the tests tell damage from a wrong password by
// whether the derivation ran at all.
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
};

const QByteArray Plain = "\xFF\xFE\xFF\x05"
                         "d\0a\0t\0a\0004\0 and the rest of a report"_ba;

QByteArray sealed(CountingKdf& kdf, const QString& password = u"correct horse"_s,
                  QByteArrayView plain = Plain)
{
    auto bytes = SealedFile::seal(plain, password, kdf.options());
    EXPECT_TRUE(bytes.ok());
    kdf.calls = 0;
    return bytes.ok() ? *bytes : QByteArray();
}

// Puts a fresh closing sum on bytes changed on purpose, as a forger would.
void resum(QByteArray& bytes)
{
    const auto at = bytes.size() - qsizetype(SealedFile::SumSize);
    crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data()) + at, SealedFile::SumSize,
                       reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(at),
                       nullptr, 0);
}

} // namespace

TEST(SealedFileTest, RoundTripsAndTellsAWrongPassword)
{
    CountingKdf kdf;
    for (const QByteArray& plain : {QByteArray(), Plain, QByteArray(100000, 'x')}) {
        const QByteArray bytes = sealed(kdf, u"correct horse"_s, plain);
        EXPECT_TRUE(SealedFile::looksSealed(bytes));
        EXPECT_FALSE(bytes.contains("rest of a report"));
        const auto opened = SealedFile::open(bytes, u"correct horse"_s, kdf.options());
        ASSERT_EQ(opened.outcome, Outcome::Opened);
        EXPECT_EQ(opened.plain, plain);
        EXPECT_EQ(SealedFile::open(bytes, u"correct hors"_s, kdf.options()).outcome,
                  Outcome::WrongPassword);
        EXPECT_EQ(kdf.calls, 2);
    }
}

TEST(SealedFileTest, PasswordIsTakenInItsComposedForm)
{
    CountingKdf kdf;
    const QByteArray bytes = sealed(kdf, u"caf\u00e9 \u6f22\u5b57"_s);
    EXPECT_EQ(SealedFile::open(bytes, u"cafe\u0301 \u6f22\u5b57"_s, kdf.options()).outcome,
              Outcome::Opened);
    EXPECT_EQ(SealedFile::open(bytes, u"cafe \u6f22\u5b57"_s, kdf.options()).outcome,
              Outcome::WrongPassword);
}

TEST(SealedFileTest, HeaderHoldsTheLimitsItWasSealedWith)
{
    CountingKdf kdf;
    const QByteArray first = sealed(kdf);
    EXPECT_EQ(first.size(), qsizetype(SealedFile::HeaderSize + Plain.size() + SealedFile::TagSize +
                                      SealedFile::SumSize));
    EXPECT_EQ(first.left(8), "\x89PVR\r\n\x1A\n"_ba);
    EXPECT_EQ(qFromLittleEndian<quint32>(first.constData() + Offset::Algorithm),
              quint32(crypto_pwhash_ALG_ARGON2ID13));
    EXPECT_EQ(qFromLittleEndian<quint64>(first.constData() + Offset::MemLimit),
              quint64(crypto_pwhash_MEMLIMIT_MIN));
    // A fresh salt and nonce every time.
    const QByteArray second = sealed(kdf);
    EXPECT_NE(first.mid(Offset::Salt, 40), second.mid(Offset::Salt, 40));
    EXPECT_EQ(SealedFile::interactiveLimits().memLimit, quint64(64) << 20);
}

TEST(SealedFileTest, OneByteChangedInAnyPartIsDamageFoundBeforeTheKeyIsDerived)
{
    CountingKdf kdf;
    const QByteArray good = sealed(kdf);
    const qsizetype tagAt = good.size() - qsizetype(SealedFile::SumSize + SealedFile::TagSize);
    const struct {
        const char* part;
        qsizetype offset;
        Outcome expected;
    } cases[] = {
        {"magic", 1, Outcome::Damaged},
        {"magic's first byte", 0, Outcome::Damaged},
        {"version minor", Offset::Version + 2, Outcome::Damaged},
        {"algorithm", Offset::Algorithm, Outcome::Damaged},
        {"opslimit", Offset::OpsLimit, Outcome::Damaged},
        {"memlimit", Offset::MemLimit + 1, Outcome::Damaged},
        {"salt", Offset::Salt + 5, Outcome::Damaged},
        {"nonce", Offset::Nonce + 23, Outcome::Damaged},
        {"length", Offset::Length, Outcome::Damaged},
        {"ciphertext", Offset::Payload + 3, Outcome::Damaged},
        {"tag", tagAt + 15, Outcome::Damaged},
        {"sum", good.size() - 1, Outcome::Damaged},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        bytes[c.offset] = char(bytes[c.offset] ^ 0x01);
        EXPECT_EQ(SealedFile::open(bytes, u"correct horse"_s, kdf.options()).outcome, c.expected)
            << c.part;
    }
    EXPECT_EQ(kdf.calls, 0);
}

TEST(SealedFileTest, VersionTellsNewerFromDamaged)
{
    CountingKdf kdf;
    const QByteArray good = sealed(kdf);
    const struct {
        quint16 major;
        Outcome expected;
    } cases[] = {{0, Outcome::Damaged}, {2, Outcome::Unsupported}, {0xFFFF, Outcome::Unsupported}};
    for (const auto& c : cases) {
        QByteArray bytes = good;
        qToLittleEndian<quint16>(c.major, bytes.data() + Offset::Version);
        EXPECT_EQ(SealedFile::open(bytes, u"correct horse"_s, kdf.options()).outcome, c.expected)
            << c.major;
    }
    EXPECT_EQ(kdf.calls, 0);
}

TEST(SealedFileTest, ForgedHeaderWithAGoodSumIsRefusedOrFailsAsAWrongPassword)
{
    CountingKdf kdf;
    const QByteArray good = sealed(kdf);
    const struct {
        const char* part;
        std::size_t offset;
        quint64 value;
        int width;
        Outcome expected;
        int kdfCalls;
    } cases[] = {
        {"default algorithm", Offset::Algorithm, 1, 4, Outcome::Unsupported, 0},
        {"too many passes", Offset::OpsLimit, SealedFile::OpsCeiling + 1, 8, Outcome::Unsupported,
         0},
        {"no passes", Offset::OpsLimit, 0, 8, Outcome::Unsupported, 0},
        {"four terabytes", Offset::MemLimit, quint64(4) << 40, 8, Outcome::Unsupported, 0},
        {"too little memory", Offset::MemLimit, 1024, 8, Outcome::Unsupported, 0},
        {"more passes", Offset::OpsLimit, 2, 8, Outcome::WrongPassword, 1},
        {"salt", Offset::Salt, 0x42, 1, Outcome::WrongPassword, 1},
        {"nonce", Offset::Nonce, 0x42, 1, Outcome::WrongPassword, 1},
        {"newer minor version", Offset::Version + 2, 7, 2, Outcome::WrongPassword, 1},
        {"ciphertext", Offset::Payload, 0x42, 1, Outcome::WrongPassword, 1},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        if (c.width == 8)
            qToLittleEndian<quint64>(c.value, bytes.data() + c.offset);
        else if (c.width == 4)
            qToLittleEndian<quint32>(quint32(c.value), bytes.data() + c.offset);
        else if (c.width == 2)
            qToLittleEndian<quint16>(quint16(c.value), bytes.data() + c.offset);
        else
            bytes[qsizetype(c.offset)] = char(bytes[qsizetype(c.offset)] ^ c.value);
        resum(bytes);
        kdf.calls = 0;
        EXPECT_EQ(SealedFile::open(bytes, u"correct horse"_s, kdf.options()).outcome, c.expected)
            << c.part;
        EXPECT_EQ(kdf.calls, c.kdfCalls) << c.part;
    }
}

TEST(SealedFileTest, EveryCutIsDamageAndRunsNoDerivation)
{
    CountingKdf kdf;
    const QByteArray good = sealed(kdf);
    for (qsizetype size = 1; size < good.size(); ++size)
        EXPECT_EQ(SealedFile::open(good.first(size), u"correct horse"_s, kdf.options()).outcome,
                  Outcome::Damaged)
            << size;
    // Bytes added at the end are damage too.
    EXPECT_EQ(SealedFile::open(good + "x", u"correct horse"_s, kdf.options()).outcome,
              Outcome::Damaged);
    EXPECT_EQ(kdf.calls, 0);
}

TEST(SealedFileTest, FailedDerivationIsNeverAWrongPassword)
{
    CountingKdf kdf;
    const QByteArray bytes = sealed(kdf);
    kdf.succeeds = false;
    EXPECT_EQ(SealedFile::open(bytes, u"correct horse"_s, kdf.options()).outcome,
              Outcome::KdfFailed);
    EXPECT_FALSE(SealedFile::seal(Plain, u"x"_s, kdf.options()).ok());
}

TEST(SealedReportTest, SealedReportOpensToTheSamePlainBytes)
{
    CountingKdf kdf;
    Report report;
    report.SetPayerName(u"Acme"_s);
    report.PutPayee(SamplePayee(1));
    const QByteArray plain = ReportFile::write(report);
    EXPECT_EQ(*SealedReport::bytesToSave(report, {}, kdf.options()), plain);

    const auto bytes = SealedReport::bytesToSave(report, u"pw"_s, kdf.options());
    ASSERT_TRUE(bytes.ok());
    EXPECT_TRUE(SealedReport::isSealed(*bytes));
    EXPECT_EQ(*SealedReport::unseal(*bytes, u"pw"_s, kdf.options()), plain);
    EXPECT_TRUE(*SealedReport::read(*bytes, u"pw"_s, kdf.options()) == report);
    EXPECT_TRUE(*SealedReport::read(plain, u"ignored"_s, kdf.options()) == report);
    EXPECT_EQ(ReportFile::read(*bytes).message(), ReportFile::PasswordNeededMessage);

    const struct {
        QByteArray bytes;
        QString password;
        QString message;
    } failures[] = {
        {*bytes, u"PW"_s, SealedReport::WrongPasswordMessage},
        {bytes->left(100), u"pw"_s, SealedReport::DamagedMessage},
    };
    for (const auto& f : failures)
        EXPECT_EQ(SealedReport::read(f.bytes, f.password, kdf.options()).message(), f.message);
}

TEST(SealedReportTest, NewPasswordMustBeEnteredTwiceAlike)
{
    EXPECT_EQ(SealedReport::newPasswordProblem({}, {}), SealedReport::NoPasswordMessage);
    EXPECT_EQ(SealedReport::newPasswordProblem(u"a"_s, u"b"_s),
              SealedReport::PasswordsDifferMessage);
    EXPECT_TRUE(SealedReport::newPasswordProblem(u"a b"_s, u"a b"_s).isEmpty());
}
