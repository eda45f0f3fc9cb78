// Feeds arbitrary bytes to the tab-delimited import and checks what must always hold: the line
// splitter counts what it splits, a refused file changes nothing, no payee already in the report
// is ever replaced, every ID issued is a free ID of at most nine digits, and the export of the
// result reads back with every payee in its 28 columns.
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz_tabimport
//   mkdir -p corpus && cp tests/fixtures/payees/*.txt corpus/
//   build/fuzz/fuzz/fuzz_tabimport -max_len=8192 -max_total_time=300 corpus
#include "core/model/report.h"
#include "core/payees/importtext.h"
#include "core/payees/payeeidallocator.h"
#include "core/payees/tabexport.h"
#include "core/payees/tabfields.h"
#include "core/payees/tabimport.h"
#include "core/payees/tablinereader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

Report reportWithPayees()
{
    Report report;
    for (const int id : {0, 1, 7, 100000}) {
        CCards payee(id);
        payee.SetSurname(QStringLiteral("Existing %1").arg(id));
        report.PutPayee(payee);
    }
    report.SetHighestPayeeId(5); // lower than the payees, as a foreign report may have it
    return report;
}

void checkSplitting(const QString& text)
{
    TabLineReader reader(text);
    QStringView line;
    while (reader.next(line))
        require(TabFields::count(line) == TabFields::split(line).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkSplitting(ImportText::decode(bytes));

    const Report before = reportWithPayees();
    Report report = before;
    const auto outcome = TabImport::importBytes(bytes, report);
    if (!outcome) {
        require(report == before);
        return 0;
    }

    require(report.PayeeCount() == before.PayeeCount() + outcome->importedCount());
    for (const auto& [id, payee] : before.Payees())
        require(*report.FindPayee(id) == payee);
    std::set<int> issued;
    for (const int id : outcome->importedIds) {
        require(id >= 0 && id <= PayeeIdAllocator::MaxPayeeId);
        require(before.FindPayee(id) == nullptr);
        require(issued.insert(id).second);
        require(id <= report.GetHighestPayeeId());
        require(report.FindPayee(id)->GetChecked() == QStringLiteral("No"));
    }
    require(outcome->messages().size() == qsizetype(outcome->problems.size()) + 1);
    require(report.IsModified() == (outcome->importedCount() > 0));

    Report reread;
    const auto again = TabImport::importBytes(TabExport::encode(report), reread);
    require(again.ok());
    require(again->problems.empty());
    require(reread.PayeeCount() == report.PayeeCount());
    return 0;
}
