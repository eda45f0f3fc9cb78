#include "core/io/sealedfile.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace SealedFile {

namespace {

constexpr std::array<unsigned char, MagicSize> Magic = {0x89, 'P',  'V',  'R',
                                                        '\r', '\n', 0x1A, '\n'};
constexpr std::size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t SaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
static_assert(SaltSize == Offset::Nonce - Offset::Salt);
static_assert(NonceSize == Offset::Length - Offset::Nonce);
static_assert(TagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(Offset::Payload == HeaderSize);

bool sodiumReady()
{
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
    ~WipedArray() { sodium_memzero(bytes.data(), bytes.size()); }
};

struct WipedBytes {
    QByteArray bytes;
    explicit WipedBytes(const QString& password)
        : bytes(password.normalized(QString::NormalizationForm_C).toUtf8())
    {
    }
    ~WipedBytes() { sodium_memzero(bytes.data(), std::size_t(bytes.size())); }
};

std::array<unsigned char, SumSize> sumOf(QByteArrayView bytes)
{
    std::array<unsigned char, SumSize> sum{};
    crypto_generichash(sum.data(), sum.size(), bytesOf(bytes), std::size_t(bytes.size()), nullptr,
                       0);
    return sum;
}

template <typename T> T readLe(QByteArrayView bytes, std::size_t offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

template <typename T> void writeLe(QByteArray& bytes, std::size_t offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

Opened refuse(Outcome outcome, QString detail)
{
    return {outcome, {}, std::move(detail)};
}

} // namespace

KdfLimits interactiveLimits()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

bool argon2id(unsigned char* key, std::size_t keySize, QByteArrayView password,
              const unsigned char* salt, KdfLimits limits)
{
    return crypto_pwhash(key, keySize, password.data(), std::size_t(password.size()), salt,
                         limits.opsLimit, std::size_t(limits.memLimit),
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool looksSealed(QByteArrayView bytes)
{
    return !bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) == Magic[0];
}

Result<QByteArray> seal(QByteArrayView plain, const QString& password, const Options& options)
{
    if (!sodiumReady())
        return Failure{u"The encryption library could not be started."_s};
    const std::size_t payloadSize = std::size_t(plain.size()) + TagSize;
    QByteArray sealed(qsizetype(HeaderSize + payloadSize + SumSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(out, Magic.data(), Magic.size());
    writeLe<quint16>(sealed, Offset::Version, MajorVersion);
    writeLe<quint16>(sealed, Offset::Version + 2, MinorVersion);
    writeLe<quint32>(sealed, Offset::Algorithm, quint32(crypto_pwhash_ALG_ARGON2ID13));
    writeLe<quint64>(sealed, Offset::OpsLimit, options.limits.opsLimit);
    writeLe<quint64>(sealed, Offset::MemLimit, options.limits.memLimit);
    randombytes_buf(out + Offset::Salt, SaltSize);
    randombytes_buf(out + Offset::Nonce, NonceSize);
    writeLe<quint64>(sealed, Offset::Length, quint64(payloadSize));

    WipedArray<KeySize> key;
    {
        const WipedBytes secret(password);
        if (!options.kdf(key.bytes.data(), KeySize, secret.bytes, out + Offset::Salt,
                         options.limits))
            return Failure{u"There is not enough memory to protect this file with a password."_s};
    }
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + HeaderSize, &written, bytesOf(plain),
                                               std::size_t(plain.size()), out, HeaderSize, nullptr,
                                               out + Offset::Nonce, key.bytes.data());
    const std::size_t sumAt = HeaderSize + payloadSize;
    const auto sum = sumOf(QByteArrayView(sealed).first(qsizetype(sumAt)));
    std::memcpy(out + sumAt, sum.data(), SumSize);
    return sealed;
}

Opened inspect(QByteArrayView sealed)
{
    const std::size_t size = std::size_t(sealed.size());
    const std::size_t magicSeen = std::min(size, MagicSize);
    if (std::memcmp(sealed.data(), Magic.data(), magicSeen) != 0)
        return refuse(Outcome::Damaged, u"the file does not start with the sealed file's mark"_s);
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
    if (payloadSize != size - HeaderSize - SumSize)
        return refuse(Outcome::Damaged,
                      u"the payload is said to be %1 bytes but %2 are there"_s.arg(payloadSize)
                          .arg(size - HeaderSize - SumSize));
    if (!sodiumReady())
        return refuse(Outcome::KdfFailed, u"the encryption library could not be started"_s);
    const auto sum = sumOf(sealed.first(qsizetype(size - SumSize)));
    if (sodium_memcmp(sum.data(), bytesOf(sealed) + size - SumSize, SumSize) != 0)
        return refuse(Outcome::Damaged, u"the closing sum does not match the contents"_s);
    const auto algorithm = readLe<quint32>(sealed, Offset::Algorithm);
    const KdfLimits limits{readLe<quint64>(sealed, Offset::OpsLimit),
                           readLe<quint64>(sealed, Offset::MemLimit)};
    if (algorithm != quint32(crypto_pwhash_ALG_ARGON2ID13))
        return refuse(Outcome::Unsupported, u"key derivation %1 is not Argon2id"_s.arg(algorithm));
    if (limits.opsLimit < crypto_pwhash_OPSLIMIT_MIN || limits.opsLimit > OpsCeiling ||
        limits.memLimit < crypto_pwhash_MEMLIMIT_MIN || limits.memLimit > MemCeiling)
        return refuse(Outcome::Unsupported,
                      u"key derivation limits %1 passes, %2 bytes"_s.arg(limits.opsLimit)
                          .arg(limits.memLimit));
    return {Outcome::Opened, {}, {}};
}

Opened open(QByteArrayView sealed, const QString& password, const Options& options)
{
    Opened checked = inspect(sealed);
    if (checked.outcome != Outcome::Opened)
        return checked;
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
    QByteArray plain(qsizetype(payloadSize - TagSize), '\0');
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, in + HeaderSize,
            payloadSize, in, HeaderSize, in + Offset::Nonce, key.bytes.data()) != 0) {
        return refuse(Outcome::WrongPassword, u"the password does not open the file"_s);
    }
    return {Outcome::Opened, std::move(plain), {}};
}

} // namespace SealedFile
