#include "core/payers/payerlistfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads outside bytes as a payer list file. Whatever is read must write back to bytes that read
// again to the same list, and a second write must give the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PayerList list;
    (void)PayerListFile::readInto(bytes, list);

    const QByteArray written = PayerListFile::write(list);
    PayerList again;
    if (!PayerListFile::readInto(written, again).ok() || !(again == list) ||
        PayerListFile::write(again) != written)
        std::abort();
    return 0;
}
