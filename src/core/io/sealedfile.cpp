/*
 * Seals bytes under a password into the container the header describes, and opens it again. seal()
 * does it in one call, Sealer streams the same file through a ByteSink, inspect() checks
 * everything that needs no password, and open() derives the key and decrypts. Both sealing paths
 * share writeHeader() and deriveKey(), so a streamed file and a one-shot file differ only in their
 * random salt and nonce. The closing BLAKE2b sum is checked before Argon2id runs, so a damaged
 * file is refused without the slow derivation. seal(), Sealer::begin() and inspect() first check
 * that libsodium started.
 */
#include "core/io/sealedfile.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace SealedFile {

namespace {

// inspect() compares the first MagicSize bytes against this table; looksSealed() tests only its
// first byte.
constexpr std::array<unsigned char, MagicSize> Magic = {0x89, 'P',  'V',  'R',
                                                        '\r', '\n', 0x1A, '\n'};
constexpr std::size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t SaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// These tie the header offsets to libsodium's sizes, so a layout that no longer fits the library
// fails to compile instead of letting fields overlap.
static_assert(SaltSize == Offset::Nonce - Offset::Salt);
static_assert(NonceSize == Offset::Length - Offset::Nonce);
static_assert(TagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(Offset::Payload == HeaderSize);

bool sodiumReady()
{
    // A function-local static runs sodium_init() once, even when several threads call; a failure
    // is remembered, so every later call fails the same way.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytesOf(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

// Wipes what it holds when it goes: the derived key and the password's bytes.
template <std::size_t N> struct WipedArray {
    std::array<unsigned char, N> bytes{};
    // sodium_memzero is used because a plain memset of memory about to be released may be
    // optimised away.
    ~WipedArray() { sodium_memzero(bytes.data(), bytes.size()); }
};

struct WipedBytes {
    QByteArray bytes;
    // NFC and then UTF-8, so composed and decomposed accents give the same key bytes.
    explicit WipedBytes(const QString& password)
        : bytes(password.normalized(QString::NormalizationForm_C).toUtf8())
    {
    }
    ~WipedBytes() { sodium_memzero(bytes.data(), std::size_t(bytes.size())); }
};

// An unkeyed BLAKE2b of SumSize bytes. With no key anyone can recompute it, so it detects damage;
// forgery is left to the Poly1305 tag.
std::array<unsigned char, SumSize> sumOf(QByteArrayView bytes)
{
    std::array<unsigned char, SumSize> sum{};
    crypto_generichash(sum.data(), sum.size(), bytesOf(bytes), std::size_t(bytes.size()), nullptr,
                       0);
    return sum;
}

// Reads a little-endian integer at a header offset; callers must already have checked that the
// view holds at least HeaderSize bytes.
template <typename T> T readLe(QByteArrayView bytes, std::size_t offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

// A refusal carries no plain bytes, only the outcome and a detail for diagnosis.
Opened refuse(Outcome outcome, QString detail)
{
    return {outcome, {}, std::move(detail)};
}

} // namespace

KdfLimits interactiveLimits()
{
    // These limits are written into every new header, and they lie under OpsCeiling and
    // MemCeiling, so the program can open its own files.
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

bool argon2id(unsigned char* key, std::size_t keySize, QByteArrayView password,
              const unsigned char* salt, KdfLimits limits)
{
    // A nonzero return from crypto_pwhash becomes false, which callers report as a lack of memory.
    return crypto_pwhash(key, keySize, password.data(), std::size_t(password.size()), salt,
                         limits.opsLimit, std::size_t(limits.memLimit),
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool looksSealed(QByteArrayView bytes)
{
    // An empty view is not sealed; any other view is judged by its first byte alone, and inspect()
    // does the rest of the checking.
    return !bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) == Magic[0];
}

namespace {

// The header: everything before the payload, with a fresh salt and nonce.
void writeHeader(unsigned char* out, const KdfLimits& limits, quint64 payloadSize)
{
    // Writes exactly HeaderSize bytes at out: the fixed fields, the given limits, then a salt and
    // a nonce drawn fresh on every call, so two seals of the same bytes with the same password
    // differ.
    std::memcpy(out, Magic.data(), Magic.size());
    qToLittleEndian<quint16>(MajorVersion, out + Offset::Version);
    qToLittleEndian<quint16>(MinorVersion, out + Offset::Version + 2);
    qToLittleEndian<quint32>(quint32(crypto_pwhash_ALG_ARGON2ID13), out + Offset::Algorithm);
    qToLittleEndian<quint64>(limits.opsLimit, out + Offset::OpsLimit);
    qToLittleEndian<quint64>(limits.memLimit, out + Offset::MemLimit);
    randombytes_buf(out + Offset::Salt, SaltSize);
    randombytes_buf(out + Offset::Nonce, NonceSize);
    // payloadSize is the ciphertext plus its tag, the same figure inspect() compares with the real
    // size of the file.
    qToLittleEndian<quint64>(payloadSize, out + Offset::Length);
}

bool deriveKey(unsigned char* key, const QString& password, const unsigned char* salt,
               const Options& options)
{
    // The password's UTF-8 bytes exist only for the derivation and are wiped when secret goes out
    // of scope.
    const WipedBytes secret(password);
    return options.kdf(key, KeySize, secret.bytes, salt, options.limits);
}

const QString NoLibraryMessage = u"The encryption library could not be started."_s;
const QString NoMemoryMessage =
    u"There is not enough memory to protect this file with a password."_s;

} // namespace

Result<QByteArray> seal(QByteArrayView plain, const QString& password, const Options& options)
{
    if (!sodiumReady())
        return Failure{NoLibraryMessage};
    // The payload is the plain bytes plus the 16-byte tag. For example, 1000 plain bytes give
    // 1016, and the whole file is 80 + 1016 + 32 = 1128 bytes.
    const std::size_t payloadSize = std::size_t(plain.size()) + TagSize;
    QByteArray sealed(qsizetype(HeaderSize + payloadSize + SumSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The header is written first because the encryption below takes all of it as additional data,
    // so it must be complete before that call.
    writeHeader(out, options.limits, quint64(payloadSize));

    WipedArray<KeySize> key;
    // The salt just written into the header feeds the derivation, so open() can derive the same
    // key again from the file.
    if (!deriveKey(key.bytes.data(), password, out + Offset::Salt, options))
        return Failure{NoMemoryMessage};
    unsigned long long written = 0;
    // The ciphertext and tag go right after the header; the header is authenticated but not
    // encrypted.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + HeaderSize, &written, bytesOf(plain),
                                               std::size_t(plain.size()), out, HeaderSize, nullptr,
                                               out + Offset::Nonce, key.bytes.data());
    const std::size_t sumAt = HeaderSize + payloadSize;
    // The sum covers the header and the payload, everything before its own place at the end.
    const auto sum = sumOf(QByteArrayView(sealed).first(qsizetype(sumAt)));
    std::memcpy(out + sumAt, sum.data(), SumSize);
    return sealed;
}

// XChaCha20-Poly1305 as libsodium's one-shot call makes it, a piece at a time: the nonce's first
// half and the key give a ChaCha20 key, its second half the ChaCha20 nonce; the first block of
// that stream keys Poly1305, which reads the header, the ciphertext and both lengths; the
// ciphertext runs from block 1 on.
struct Sealer::Keys {
    // The ChaCha20 key that HChaCha20 makes from the derived key and the first 16 bytes of the
    // nonce; it wipes itself.
    WipedArray<crypto_stream_chacha20_ietf_KEYBYTES> streamKey;
    // A 12-byte IETF nonce: four zero bytes from the initialiser, then the last 8 bytes of the
    // XChaCha nonce, as begin() fills it.
    std::array<unsigned char, crypto_stream_chacha20_ietf_NONCEBYTES> streamNonce{};
    crypto_onetimeauth_poly1305_state tag{};
    crypto_generichash_state sum{};
    // Block 0 keys Poly1305, so the ciphertext counter starts at 1 and moves on by whole blocks
    // with each piece.
    std::uint32_t block = 1;
    ~Keys()
    {
        // The Poly1305 state holds key material and the sum holds running data, so both are
        // cleared as well.
        sodium_memzero(&tag, sizeof tag);
        sodium_memzero(&sum, sizeof sum);
    }
};

namespace {

// The pieces are whole ChaCha20 blocks, so that the block counter carries on from one to the
// next; only the last may end inside a block.
constexpr qsizetype BlockSize = 64;
// A piece is 1 MiB of plain bytes, which is 16384 ChaCha20 blocks, so the counter lines up from
// one piece to the next.
constexpr qsizetype PieceSize = qsizetype(1) << 20;
// Zero bytes that bring the ciphertext's Poly1305 input up to a multiple of 16, as the AEAD
// construction needs.
constexpr std::array<unsigned char, 16> Padding{};

} // namespace

Sealer::Sealer(ByteSink& out) : m_out(out) {}

Sealer::~Sealer() = default;

// Any earlier state is thrown away. The header announces plainSize + TagSize. Because that header
// is already sent and covered by the tag, finish() refuses when the bytes given come to a
// different size.
Status Sealer::begin(qint64 plainSize, const QString& password, const Options& options)
{
    if (!sodiumReady())
        return Failure{NoLibraryMessage};
    m_keys = std::make_unique<Keys>();
    m_expected = plainSize;
    m_sealed = 0;
    m_plain.clear();
    std::array<unsigned char, HeaderSize> header{};
    writeHeader(header.data(), options.limits, quint64(plainSize) + TagSize);
    {
        WipedArray<KeySize> key;
        // When the derivation fails, m_keys is reset, so later calls to flushIfFull() and finish()
        // report failure instead of sealing without a key.
        if (!deriveKey(key.bytes.data(), password, header.data() + Offset::Salt, options)) {
            m_keys.reset();
            return Failure{NoMemoryMessage};
        }
        // The derived key lives only in this block. Once HChaCha20 has made the stream key from it
        // and the first 16 bytes of the nonce, it is wiped.
        crypto_core_hchacha20(m_keys->streamKey.bytes.data(), header.data() + Offset::Nonce,
                              key.bytes.data(), nullptr);
    }
    // Bytes 0–3 of streamNonce stay zero; bytes 4–11 take bytes 16–23 of the nonce.
    std::memcpy(m_keys->streamNonce.data() + 4, header.data() + Offset::Nonce + 16, 8);
    WipedArray<BlockSize> first;
    // Block 0 of the stream: Poly1305 is keyed from it, and the whole block is wiped when first
    // goes out of scope.
    crypto_stream_chacha20_ietf(first.bytes.data(), first.bytes.size(), m_keys->streamNonce.data(),
                                m_keys->streamKey.bytes.data());
    crypto_onetimeauth_poly1305_init(&m_keys->tag, first.bytes.data());
    static_assert(HeaderSize % 16 == 0, "the header needs no padding for Poly1305");
    crypto_onetimeauth_poly1305_update(&m_keys->tag, header.data(), header.size());
    crypto_generichash_init(&m_keys->sum, nullptr, 0, SumSize);
    // The sum runs over exactly the bytes written out, in order, starting with the header.
    crypto_generichash_update(&m_keys->sum, header.data(), header.size());
    m_out.buffer().append(reinterpret_cast<const char*>(header.data()), qsizetype(header.size()));
    // The header goes into the downstream sink's buffer; that sink's flushIfFull() decides whether
    // to write it yet.
    return m_out.flushIfFull() ? Status() : Failure{u"the sealed file could not be written"_s};
}

// Encrypts the first length bytes of m_plain straight into the downstream buffer, then feeds that
// ciphertext to the tag and to the sum. Every call but the last must pass a multiple of BlockSize,
// or the block counter would not match the stream position.
bool Sealer::sealPiece(qsizetype length)
{
    // There are no keys when the Sealer was never begun, when begin() failed, or after finish();
    // nothing is sealed then.
    if (!m_keys)
        return false;
    // With nothing to seal, the downstream sink still gets its chance to flush.
    if (length == 0)
        return m_out.flushIfFull();
    QByteArray& out = m_out.buffer();
    const qsizetype at = out.size();
    out.resize(at + length);
    auto* sealed = reinterpret_cast<unsigned char*>(out.data()) + at;
    crypto_stream_chacha20_ietf_xor_ic(sealed, bytesOf(m_plain), std::size_t(length),
                                       m_keys->streamNonce.data(), m_keys->block,
                                       m_keys->streamKey.bytes.data());
    // Integer division leaves a final partial block uncounted; only the last piece can be partial,
    // and nothing follows it.
    m_keys->block += std::uint32_t(length / BlockSize);
    crypto_onetimeauth_poly1305_update(&m_keys->tag, sealed, std::size_t(length));
    crypto_generichash_update(&m_keys->sum, sealed, std::size_t(length));
    // What is left moves down within the buffer's own room (a buffer made anew for each piece
    // would have the system clear fresh memory every time); no plain byte stays behind it.
    const qsizetype plainSize = m_plain.size();
    const qsizetype rest = plainSize - length;
    std::memmove(m_plain.data(), m_plain.constData() + length, std::size_t(rest));
    // After the move, the vacated tail holds the last length plain bytes; it is cleared before
    // truncating.
    sodium_memzero(m_plain.data() + rest, std::size_t(plainSize - rest));
    m_plain.truncate(rest);
    m_sealed += length;
    return m_out.flushIfFull();
}

// Seals only once a whole piece has gathered, and then as many whole blocks as are buffered. For
// example, 1,048,600 buffered bytes seal 1,048,576 and keep 24 for later.
bool Sealer::flushIfFull()
{
    if (!m_keys)
        return false;
    if (m_plain.size() < PieceSize)
        return true;
    return sealPiece(m_plain.size() - m_plain.size() % BlockSize);
}

Status Sealer::finish()
{
    if (!m_keys)
        return Failure{u"the sealed file was not begun"_s};
    // The rest, of any length, is sealed now. Whether the write succeeded is judged at the end, so
    // a size mismatch is reported ahead of a sink failure.
    const bool written = sealPiece(m_plain.size());
    // A mismatch means the header announced the wrong length, so no tag is written and the keys
    // are dropped. For example, begin(100) followed by only 90 bytes fails here.
    if (m_sealed != m_expected) {
        m_keys.reset();
        return Failure{
            u"%1 bytes were sealed where %2 were announced"_s.arg(m_sealed).arg(m_expected)};
    }
    // Pads the ciphertext for Poly1305: 90 sealed bytes add 6 bytes of padding, and 96 add none.
    crypto_onetimeauth_poly1305_update(&m_keys->tag, Padding.data(),
                                       std::size_t((16 - m_sealed % 16) % 16));
    std::array<unsigned char, 16> lengths{};
    // The length of the additional data (the header), then the length of the ciphertext, each as
    // 64 bits little-endian, complete the tag input the way the one-shot AEAD does.
    qToLittleEndian<quint64>(HeaderSize, lengths.data());
    qToLittleEndian<quint64>(quint64(m_sealed), lengths.data() + 8);
    crypto_onetimeauth_poly1305_update(&m_keys->tag, lengths.data(), lengths.size());
    std::array<unsigned char, TagSize + SumSize> closing{};
    crypto_onetimeauth_poly1305_final(&m_keys->tag, closing.data());
    // The tag goes into the sum before the sum is final, so the sum covers the header, the
    // ciphertext and the tag, as in seal().
    crypto_generichash_update(&m_keys->sum, closing.data(), TagSize);
    crypto_generichash_final(&m_keys->sum, closing.data() + TagSize, SumSize);
    // The keys are dropped before the closing bytes are appended, so a second finish() fails as
    // not begun.
    m_keys.reset();
    m_out.buffer().append(reinterpret_cast<const char*>(closing.data()), qsizetype(closing.size()));
    if (!written || !m_out.flushIfFull())
        return Failure{u"the sealed file could not be written"_s};
    return {};
}

// The checks run in this order: magic, size, version, stated length, closing sum, then the
// key-derivation fields. The first check that fails decides the outcome.
Opened inspect(QByteArrayView sealed)
{
    const std::size_t size = std::size_t(sealed.size());
    // For a short file only the bytes present are compared, so a truncated file with the right
    // start goes on to the size check and is named as too short.
    const std::size_t magicSeen = std::min(size, MagicSize);
    if (std::memcmp(sealed.data(), Magic.data(), magicSeen) != 0)
        return refuse(Outcome::Damaged, u"the file does not start with the sealed file's mark"_s);
    // The smallest sealed file, holding no plain bytes, is 80 + 16 + 32 = 128 bytes.
    if (size < HeaderSize + TagSize + SumSize)
        return refuse(Outcome::Damaged, u"%1 bytes are too few for a sealed file"_s.arg(size));
    // The version is looked at before the sum: a later layout may put its sum elsewhere.
    const auto major = readLe<quint16>(sealed, Offset::Version);
    if (major == 0)
        return refuse(Outcome::Damaged, u"version 0"_s);
    if (major > MajorVersion)
        return refuse(Outcome::Unsupported,
                      u"version %1 is newer than %2"_s.arg(major).arg(MajorVersion));
    const quint64 payloadSize = readLe<quint64>(sealed, Offset::Length);
    // The stated length must match exactly what lies between the header and the sum, which also
    // keeps open() from reading past the end.
    if (payloadSize != size - HeaderSize - SumSize)
        return refuse(Outcome::Damaged,
                      u"the payload is said to be %1 bytes but %2 are there"_s.arg(payloadSize)
                          .arg(size - HeaderSize - SumSize));
    if (!sodiumReady())
        return refuse(Outcome::KdfFailed, u"the encryption library could not be started"_s);
    // The sum is checked before the algorithm and limits are read, so a changed byte there is
    // named as damage rather than as an unsupported derivation.
    const auto sum = sumOf(sealed.first(qsizetype(size - SumSize)));
    if (sodium_memcmp(sum.data(), bytesOf(sealed) + size - SumSize, SumSize) != 0)
        return refuse(Outcome::Damaged, u"the closing sum does not match the contents"_s);
    const auto algorithm = readLe<quint32>(sealed, Offset::Algorithm);
    const KdfLimits limits{readLe<quint64>(sealed, Offset::OpsLimit),
                           readLe<quint64>(sealed, Offset::MemLimit)};
    if (algorithm != quint32(crypto_pwhash_ALG_ARGON2ID13))
        return refuse(Outcome::Unsupported, u"key derivation %1 is not Argon2id"_s.arg(algorithm));
    // The floors are the library's minimums and the ceilings are this program's, so a header
    // cannot demand more than eight passes or 256 MiB.
    if (limits.opsLimit < crypto_pwhash_OPSLIMIT_MIN || limits.opsLimit > OpsCeiling ||
        limits.memLimit < crypto_pwhash_MEMLIMIT_MIN || limits.memLimit > MemCeiling)
        return refuse(Outcome::Unsupported,
                      u"key derivation limits %1 passes, %2 bytes"_s.arg(limits.opsLimit)
                          .arg(limits.memLimit));
    return {Outcome::Opened, {}, {}};
}

Opened open(QByteArrayView sealed, const QString& password, const Options& options)
{
    // Every refusal from inspect() is returned unchanged, so a file that fails those checks never
    // reaches the derivation.
    Opened checked = inspect(sealed);
    if (checked.outcome != Outcome::Opened)
        return checked;
    // The limits come from the file, not from options, so a file sealed at other accepted limits
    // still opens; options supplies only the derivation function.
    const KdfLimits limits{readLe<quint64>(sealed, Offset::OpsLimit),
                           readLe<quint64>(sealed, Offset::MemLimit)};
    const unsigned char* in = bytesOf(sealed);
    WipedArray<KeySize> key;
    {
        const WipedBytes secret(password);
        if (!options.kdf(key.bytes.data(), KeySize, secret.bytes, in + Offset::Salt, limits))
            return refuse(Outcome::KdfFailed, u"the key could not be derived (memory)"_s);
    }
    const std::size_t payloadSize = std::size_t(sealed.size()) - HeaderSize - SumSize;
    // The plain size is the payload minus the tag; inspect() has ensured the payload holds at
    // least TagSize bytes.
    QByteArray plain(qsizetype(payloadSize - TagSize), '\0');
    unsigned long long plainSize = 0;
    // Decryption checks the tag over the header and ciphertext. Since the sum already matched, a
    // failing tag is taken to mean the key, and so the password, is wrong.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, in + HeaderSize,
            payloadSize, in, HeaderSize, in + Offset::Nonce, key.bytes.data()) != 0) {
        return refuse(Outcome::WrongPassword, u"the password does not open the file"_s);
    }
    return {Outcome::Opened, std::move(plain), {}};
}

} // namespace SealedFile
