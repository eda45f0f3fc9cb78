#include "pdf/declarationimport.h"
#include "pdf/declarationreader.h"

#include <cstddef>
#include <cstdint>

// Completed declarations come from payees' own PDF programs, or from anyone: whatever the bytes,
// reading them and turning them into a payee must neither crash nor hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DeclarationRead read = DeclarationReader::read(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (read.status == DeclarationRead::Status::Read)
        (void)DeclarationImport::toPayee(read, 1);
    return 0;
}
