#include "model/reportfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto report =
        ReportFile::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (report.ok())
        (void)ReportFile::write(*report);
    return 0;
}
