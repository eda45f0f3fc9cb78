/*
 * Tests SealedFile, the password-sealed container, and SealedReport, which saves a report either
 * plain or sealed through it. seal and open take options that hold Argon2id limits and a
 * key-derivation function. The tests inject a counting wrapper at the lowest limits, so they can
 * tell whether a file was refused before the costly derivation ran. The layout checked is a header
 * at named offsets, then the payload, an authentication tag, and a closing generic hash over every
 * byte before it. Sealer writes the file a piece at a time into a ByteSink: begin with the exact
 * plain size, fill its buffer and call flushIfFull, then call finish.
 */
#include "core/io/sealedfile.h"

#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"
#include "support/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sodium.h>
#include <utility>

using namespace Qt::StringLiterals;
using SealedFile::Outcome;
namespace Offset = SealedFile::Offset;

namespace {

// Argon2id at its least work, counted: damage must be told before the derivation runs.
struct CountingKdf {
    // Derivations since the last reset; opens that are refused before the derivation leave it at
    // zero.
    int calls = 0;
    // When false, every derivation fails while still being counted, which leads to the KdfFailed
    // path.
    bool succeeds = true;
    SealedFile::Options options()
    {
        // The lambda captures this, so the options must not outlive this object. The failure flag
        // short-circuits before argon2id, so a forced failure does no derivation work.
        return {{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN},
                [this](unsigned char* key, std::size_t size, QByteArrayView password,
                       const unsigned char* salt, SealedFile::KdfLimits limits) {
                    ++calls;
                    return succeeds && SealedFile::argon2id(key, size, password, salt, limits);
                }};
    }
    // The default password matches the one seal uses, so an open with no password given is
    // expected to succeed.
    Outcome open(const QByteArray& bytes, const QString& password = u"pw"_s)
    {
        return SealedFile::open(bytes, password, options()).outcome;
    }
    QByteArray seal(QByteArrayView plain = "\xFF\xFE\xFF\x00 a report"_ba)
    {
        const auto bytes = SealedFile::seal(plain, u"pw"_s, options());
        // Reset so the seal's own derivation is not counted against the opens that follow.
        calls = 0;
        // Gives empty bytes if sealing failed.
        return bytes.ok() ? *bytes : QByteArray();
    }
};

// Puts a fresh closing sum on bytes changed on purpose, as a forger would.
void resum(QByteArray& bytes)
{
    // The sum occupies the last SumSize bytes. Hashing, with no key, every byte before them and
    // writing the result in place lets a changed file pass the sum check and reach the checks
    // behind it.
    const auto at = bytes.size() - qsizetype(SealedFile::SumSize);
    crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data()) + at, SealedFile::SumSize,
                       reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(at),
                       nullptr, 0);
}

} // namespace

TEST(SealedFileTest, OpensWithThePasswordInEitherCompositionOnly)
{
    CountingKdf kdf;
    // Covers both an empty payload and one of 100000 bytes.
    for (const QByteArray& plain : {QByteArray(), QByteArray(100000, 'x')}) {
        const auto bytes = SealedFile::seal(plain, u"caf\u00e9"_s, kdf.options());
        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(bytes->left(8), "\x89PVR\r\n\x1A\n"_ba);
        // Sealing the same plain text twice must give different bytes.
        EXPECT_NE(*bytes, *SealedFile::seal(plain, u"caf\u00e9"_s, kdf.options())); // fresh salt
        // The password is sealed with a precomposed é and opened with e plus a combining accent;
        // opening requires both spellings to give the same key.
        const auto opened = SealedFile::open(*bytes, u"cafe\u0301"_s, kdf.options());
        ASSERT_EQ(opened.outcome, Outcome::Opened);
        EXPECT_EQ(opened.plain, plain);
        // Leaving out the accent is a different password and must reach the derivation, then fail.
        EXPECT_EQ(kdf.open(*bytes, u"cafe"_s), Outcome::WrongPassword);
    }
}

TEST(SealedFileTest, DamageAnywhereIsToldBeforeTheKeyIsDerived)
{
    CountingKdf kdf;
    const QByteArray good = kdf.seal();
    // The tag sits just before the closing sum.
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
        // Flipping the lowest bit of one byte per part.
        bytes[offset] = char(bytes[offset] ^ 0x01);
        EXPECT_EQ(kdf.open(bytes), Outcome::Damaged) << offset;
    }
    // Every truncation, from one byte up to one byte short of the whole file, and one extra byte
    // appended.
    for (qsizetype size = 1; size < good.size(); ++size)
        EXPECT_EQ(kdf.open(good.first(size)), Outcome::Damaged) << size;
    EXPECT_EQ(kdf.open(good + "x"), Outcome::Damaged);
    // None of the damaged files reached the derivation.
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
    // Each forged header is given a valid sum. Out-of-range limits and an unknown version or
    // algorithm are refused as Unsupported without deriving. A changed salt, nonce, allowed limit
    // or minor version costs one derivation and then fails the tag, so the header bytes are
    // covered by authentication.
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
    // Sealing also fails when the derivation fails.
    EXPECT_FALSE(SealedFile::seal("x", u"pw"_s, kdf.options()).ok());
}

// Reading with a wrong password or from a damaged file is tested through the command line.
TEST(SealedReportTest, ASealedReportHoldsThePlainReportByteForByte)
{
    CountingKdf kdf;
    Report report;
    report.SetPayerName(u"Acme"_s);
    const QByteArray plain = ReportFile::write(report);
    // With no password the saved bytes are exactly the plain report's.
    EXPECT_EQ(*SealedReport::bytesToSave(report, {}, kdf.options()), plain);
    const auto bytes = SealedReport::bytesToSave(report, u"pw"_s, kdf.options());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*SealedReport::unseal(*bytes, u"pw"_s, kdf.options()), plain);
    // Sealed bytes read as a plain report give the password-needed message, not a parse error.
    EXPECT_EQ(ReportFile::read(*bytes).message(), ReportFile::PasswordNeededMessage);
}

// ---------------------------------------------------------------------------------------------
// Sealed a piece at a time

namespace {

// Keeps what it is handed; refuses more once it holds `limit` bytes, when that is set.
class MemorySink : public ByteSink {
public:
    // A limit of -1 means no limit.
    explicit MemorySink(qsizetype limit = -1) : m_limit(limit) {}
    QByteArray& buffer() override { return m_buffer; }
    // Nothing moves until the buffer holds 4096 bytes; then the buffer is moved into the kept
    // bytes unless that would pass the limit. Failure is sticky: with a limit of 100000, 98000
    // kept and 4096 buffered, 102096 exceeds it and every later call fails.
    bool flushIfFull() override
    {
        if (m_buffer.size() < 4096)
            return !m_failed;
        m_failed = m_failed || (m_limit >= 0 && m_kept.size() + m_buffer.size() > m_limit);
        if (!m_failed)
            m_kept += std::exchange(m_buffer, {});
        return !m_failed;
    }
    // Includes the unflushed buffer, so whatever finish leaves behind is counted.
    QByteArray all() const { return m_kept + m_buffer; }

private:
    qsizetype m_limit;
    bool m_failed = false;
    QByteArray m_buffer;
    QByteArray m_kept;
};

// The same bytes every run, none of them alike for long.
QByteArray plainOf(qsizetype size)
{
    // An xorshift32 generator with shifts 13, 17 and 5 and a fixed seed; each byte is the low
    // eight bits of the state.
    QByteArray plain(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char& byte : plain) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return plain;
}

// Fed in pieces of uneven sizes, with a flush after each, as a writer does.
Status sealInPieces(SealedFile::Sealer& sealer, QByteArrayView plain)
{
    // The step sizes cycle, 404406 bytes per full cycle, and the last piece is cut short at the
    // end of the plain text.
    static constexpr std::array<qsizetype, 6> Steps = {1, 7, 1000, 70001, 64, 333333};
    std::size_t step = 0;
    for (qsizetype at = 0; at < plain.size();) {
        const qsizetype count = std::min(Steps[step++ % Steps.size()], plain.size() - at);
        sealer.buffer().append(plain.sliced(at, count));
        // The result is ignored here; a failed sink or a wrong byte count is expected to show up
        // in finish.
        sealer.flushIfFull();
        at += count;
    }
    return sealer.finish();
}

// The parameter is the size of the plain text.
class SealedInPieces : public testing::TestWithParam<qsizetype> {};

// Around the ChaCha20 block of 64 bytes and the sealer's piece of a megabyte: the file is the
// one the one-shot seal makes, which is what opening it checks (the tag covers every byte).
TEST_P(SealedInPieces, OpensToTheSameBytes)
{
    CountingKdf kdf;
    const QByteArray plain = plainOf(GetParam());
    MemorySink out;
    SealedFile::Sealer sealer(out);
    // begin is told the exact number of bytes that will follow.
    ASSERT_TRUE(sealer.begin(plain.size(), u"pw"_s, kdf.options()).ok());
    ASSERT_TRUE(sealInPieces(sealer, plain).ok());
    const QByteArray sealed = out.all();
    // The output is the plain size plus fixed overhead, so the payload is exactly as long as the
    // plain text, with no padding.
    EXPECT_EQ(sealed.size(),
              qsizetype(SealedFile::HeaderSize + SealedFile::TagSize + SealedFile::SumSize) +
                  plain.size());
    const auto opened = SealedFile::open(sealed, u"pw"_s, kdf.options());
    ASSERT_EQ(opened.outcome, Outcome::Opened);
    EXPECT_TRUE(opened.plain == plain);
    // A password differing only in letter case must fail.
    EXPECT_EQ(kdf.open(sealed, u"pW"_s), Outcome::WrongPassword);
}

// Sizes on either side of 64 bytes, of the sink's 4096-byte flush, and of one mebibyte; for
// example, (1 << 20) + 65 is 1048641.
INSTANTIATE_TEST_SUITE_P(SealedFileTest, SealedInPieces,
                         testing::Values(0, 1, 63, 64, 65, 4097, (1 << 20) - 1, (1 << 20) + 65,
                                         3 * (1 << 20) + 17));

} // namespace

TEST(SealedFileTest, ASealerGivenMoreOrFewerBytesThanItWasToldFails)
{
    CountingKdf kdf;
    // The sealer is told 100 bytes, and both one fewer and one more must fail.
    for (const qsizetype given : {99, 101}) {
        MemorySink out;
        SealedFile::Sealer sealer(out);
        ASSERT_TRUE(sealer.begin(100, u"pw"_s, kdf.options()).ok());
        EXPECT_FALSE(sealInPieces(sealer, plainOf(given)).ok()) << given;
    }
}

TEST(SealedFileTest, ASealerFailsWithItsSinkOrItsKey)
{
    CountingKdf kdf;
    // The sink refuses once more than 100000 bytes would be kept, so a 300000-byte seal fails
    // partway through.
    MemorySink full(100000);
    SealedFile::Sealer sealer(full);
    ASSERT_TRUE(sealer.begin(300000, u"pw"_s, kdf.options()).ok());
    EXPECT_FALSE(sealInPieces(sealer, plainOf(300000)).ok());

    // With a failing derivation, begin fails, writes nothing, and every later call fails as well.
    kdf.succeeds = false;
    MemorySink out;
    SealedFile::Sealer withoutKey(out);
    EXPECT_FALSE(withoutKey.begin(10, u"pw"_s, kdf.options()).ok());
    EXPECT_TRUE(out.all().isEmpty());
    EXPECT_FALSE(withoutKey.flushIfFull());
    EXPECT_FALSE(withoutKey.finish().ok());
}

TEST(SealedReportTest, ALargeReportSavedSealedLoadsBackAndAFailedSaveKeepsTheOldFile)
{
    CountingKdf kdf;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sealed.tfnr"_s);
    Report report;
    report.SetPayerName(u"Acme"_s);
    // 12000 payees with emails of up to 199 characters make the plain report larger than 3 << 20
    // (3145728) bytes, so it is sealed in several pieces.
    for (int id = 1; id <= 12000; ++id) {
        CCards payee(id);
        payee.SetSurname(QStringLiteral("Surname %1").arg(id));
        payee.SetEmail(QString(id % 200, u'e'));
        report.PutPayee(payee);
    }
    const QByteArray plain = ReportFile::write(report);
    ASSERT_GT(plain.size(), 3 << 20);
    ASSERT_TRUE(SealedReport::save(report, path, u"pw"_s, kdf.options()).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sealed = file.readAll();
    file.close();
    EXPECT_TRUE(*SealedReport::unseal(sealed, u"pw"_s, kdf.options()) == plain);
    const auto loaded = SealedReport::load(path, u"pw"_s, kdf.options());
    ASSERT_TRUE(loaded.ok()) << loaded.failure().detail.toStdString();
    EXPECT_TRUE(*loaded == report);

#ifndef Q_OS_WIN
    // Only where FileSizeLimit can lower the process file-size limit.
    Status saved;
    {
        // 2 << 20 is 2097152 bytes, below the sealed size, so the write fails partway. The scope
        // ends before the old file is read again, which restores the limit.
        const FileSizeLimit limit(2 << 20);
        saved = SealedReport::save(report, path, u"pw"_s, kdf.options());
    }
    EXPECT_FALSE(saved.ok());
    // The failure message names the target path.
    EXPECT_TRUE(saved.message().contains(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == sealed);
    // Only the original file is left; no temporary file, hidden or not, remains beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"sealed.tfnr"_s});
#endif
}
