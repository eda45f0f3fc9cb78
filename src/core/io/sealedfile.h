#pragma once

#include "core/io/bytesink.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// A file's bytes sealed with a password: Argon2id derives the key, XChaCha20-Poly1305 seals the
// bytes, and an unkeyed BLAKE2b sum closes the file so that damage is told from a wrong password
// before the slow key derivation runs.
//
// Layout, integers little-endian:
//   magic       8  89 'P' 'V' 'R' CR LF 1A LF (the non-ASCII byte and CR LF catch text mangling)
//   version     4  major (16 bits), minor (16 bits); a newer major is refused
//   algorithm   4  crypto_pwhash_ALG_ARGON2ID13
//   opslimit    8
//   memlimit    8  bytes
//   salt       16
//   nonce      24
//   length      8  sealed payload length: the ciphertext and its 16-byte tag
//   payload        the ciphertext, then the tag; the header above is its additional data
//   sum        32  BLAKE2b of every byte before it
namespace SealedFile {

inline constexpr std::size_t MagicSize = 8;
inline constexpr std::size_t HeaderSize = 80;
inline constexpr std::size_t TagSize = 16;
inline constexpr std::size_t SumSize = 32;
inline constexpr std::uint16_t MajorVersion = 1;
inline constexpr std::uint16_t MinorVersion = 0;

// Where each part of the container starts, for readers and for tests that damage one part.
namespace Offset {
inline constexpr std::size_t Magic = 0;
inline constexpr std::size_t Version = 8;
inline constexpr std::size_t Algorithm = 12;
inline constexpr std::size_t OpsLimit = 16;
inline constexpr std::size_t MemLimit = 24;
inline constexpr std::size_t Salt = 32;
inline constexpr std::size_t Nonce = 48;
inline constexpr std::size_t Length = 72;
inline constexpr std::size_t Payload = 80;
} // namespace Offset

// How hard the key derivation works. Files are written at the library's interactive limits;
// a file asking for more than the ceilings is refused without running the derivation, so that a
// crafted file cannot choose how much memory the program takes.
struct KdfLimits {
    std::uint64_t opsLimit;
    std::uint64_t memLimit;
};
KdfLimits interactiveLimits();
inline constexpr std::uint64_t OpsCeiling = 8;
inline constexpr std::uint64_t MemCeiling = std::uint64_t(256) << 20;

// Derives `keySize` bytes from the password and salt; false when it could not (memory).
using Kdf = std::function<bool(unsigned char* key, std::size_t keySize, QByteArrayView password,
                               const unsigned char* salt, KdfLimits limits)>;
bool argon2id(unsigned char* key, std::size_t keySize, QByteArrayView password,
              const unsigned char* salt, KdfLimits limits);

struct Options {
    KdfLimits limits = interactiveLimits();
    Kdf kdf = argon2id;
};

enum class Outcome {
    Opened,
    Damaged,       // cut off, or a byte changed: the sum or the sizes do not match
    WrongPassword, // the file is whole but the password does not open it
    Unsupported,   // a newer version or limits beyond ours: written by a newer program, or forged
    KdfFailed,     // the key could not be derived (not enough memory); never a wrong password
};

struct Opened {
    Outcome outcome = Outcome::Damaged;
    QByteArray plain;
    QString detail; // for diagnosis only
};

// The first byte decides: a sealed file starts with the magic's non-ASCII byte, which no plain
// file of the program starts with. A file cut off inside the magic still counts as sealed.
bool looksSealed(QByteArrayView bytes);

// The password is taken as UTF-8 of its NFC form, so that the same typed password opens the
// file whichever way the keyboard composed its accents.
Result<QByteArray> seal(QByteArrayView plain, const QString& password, const Options& options = {});

// Seals bytes as a writer makes them and hands the sealed file on to another sink a piece at a
// time, so that a large file is never held whole, plain or sealed: the file is the one seal()
// makes of the same bytes. The header, which the seal covers, carries the payload's length, so
// the size of the plain bytes is given first.
class Sealer final : public ByteSink {
public:
    explicit Sealer(ByteSink& out);
    ~Sealer() override;
    Sealer(const Sealer&) = delete;
    Sealer& operator=(const Sealer&) = delete;

    // Derives the key and writes the header.
    Status begin(qint64 plainSize, const QString& password, const Options& options = {});
    QByteArray& buffer() override { return m_plain; }
    bool flushIfFull() override;
    // Seals what is left, then writes the tag and the closing sum. Fails when the bytes given
    // did not come to the size begin() was told, or when the sink failed.
    Status finish();

private:
    bool sealPiece(qsizetype length);

    struct Keys;
    ByteSink& m_out;
    std::unique_ptr<Keys> m_keys;
    QByteArray m_plain;
    qint64 m_expected = 0;
    qint64 m_sealed = 0;
};

// Everything that can be checked without the password; Outcome::Opened when the derivation may
// run (plain stays empty).
Opened inspect(QByteArrayView sealed);
Opened open(QByteArrayView sealed, const QString& password, const Options& options = {});

} // namespace SealedFile
