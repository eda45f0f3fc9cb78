// The report file reader against arbitrary bytes. Besides not crashing, hanging or asking for
// absurd amounts of memory, every file it accepts must survive a write and a second read
// unchanged, and must lodge (or be refused) without fault.

#include "core/lodgement/lodgementgenerator.h"
#include "core/model/reportfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto report =
        ReportFile::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!report.ok())
        return 0;

    const QByteArray written = ReportFile::write(*report);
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
