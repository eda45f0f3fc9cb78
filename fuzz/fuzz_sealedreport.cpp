// The sealed report reader against arbitrary bytes. The first byte chooses how the rest is used:
//   0  as a sealed file, as read from disk;
//   1  as a sealed file whose closing sum is made right first, so that the fuzzer reaches the
//      header checks and the decryption behind the sum;
//   2  as plain report bytes, sealed and opened again: they must come back unchanged.
// A fast stand-in replaces Argon2id, and counts its calls: a file found damaged or refused must
// be decided before any key is derived.

#include "core/io/sealedfile.h"
#include "core/model/reportfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sodium.h>

namespace {

int kdfCalls = 0;

bool fastKdf(unsigned char* key, std::size_t keySize, QByteArrayView password,
             const unsigned char* salt, SealedFile::KdfLimits)
{
    ++kdfCalls;
    return crypto_generichash(key, keySize, reinterpret_cast<const unsigned char*>(password.data()),
                              std::size_t(password.size()), salt, 16) == 0;
}

const SealedFile::Options Options{{1, 8192}, fastKdf};
const QString Password = QStringLiteral("fuzz");

void resum(QByteArray& bytes)
{
    if (bytes.size() < qsizetype(SealedFile::SumSize))
        return;
    const auto at = bytes.size() - qsizetype(SealedFile::SumSize);
    crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data()) + at, SealedFile::SumSize,
                       reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(at),
                       nullptr, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || sodium_init() < 0)
        return 0;
    const int mode = data[0] % 3;
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    if (mode == 2) {
        const auto sealed = SealedFile::seal(bytes, Password, Options);
        if (!sealed.ok())
            std::abort();
        const auto opened = SealedFile::open(*sealed, Password, Options);
        if (opened.outcome != SealedFile::Outcome::Opened || opened.plain != bytes)
            std::abort();
        (void)ReportFile::read(opened.plain);
        return 0;
    }

    if (mode == 1)
        resum(bytes);
    kdfCalls = 0;
    const SealedFile::Opened checked = SealedFile::inspect(bytes);
    const SealedFile::Opened opened = SealedFile::open(bytes, Password, Options);
    if (checked.outcome != SealedFile::Outcome::Opened) {
        if (opened.outcome != checked.outcome || kdfCalls != 0)
            std::abort();
        return 0;
    }
    if (kdfCalls != 1)
        std::abort();
    if (opened.outcome == SealedFile::Outcome::Opened)
        (void)ReportFile::read(opened.plain);
    return 0;
}
