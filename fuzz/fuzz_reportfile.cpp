// The report file reader against arbitrary bytes. Besides not crashing, hanging or asking for
// absurd amounts of memory, it must read the bytes from a device a piece at a time as it reads
// them whole, and every file it accepts must survive a write and a second read unchanged, and
// must lodge (or be refused) without fault.

#include "core/model/reportfile.h"
#include "reference/lodgementgenerator.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto report = ReportFile::read(QByteArrayView(bytes));
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const auto streamed = ReportFile::read(device, bytes.size());
    if (streamed.ok() != report.ok() || (report.ok() && !(*streamed == *report)) ||
        (!report.ok() && streamed.failure().detail != report.failure().detail))
        std::abort();
    if (!report.ok())
        return 0;

    const QByteArray written = ReportFile::write(*report);
    if (ReportFile::writtenSize(*report) != written.size())
        std::abort();
    const auto reread = ReportFile::read(written);
    if (!reread.ok() || !(*reread == *report) || ReportFile::write(*reread) != written)
        std::abort();

    const auto lodgement =
        LodgementGenerator::generate(*report, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
    if (lodgement.ok()) {
        LodgementFile file = *lodgement;
        if (file.summaryBody().isEmpty() || file.completeSummary(QStringLiteral("/x")).isEmpty())
            std::abort();
    }
    return 0;
}
