// Feeds arbitrary bytes to the CSV reader and the spreadsheet import behind it, and checks what
// must always hold: every record the parser gives has at most the allowed number of fields; a
// table that reads is imported whole or refused with the report unchanged; no payee already in
// the report is replaced; and the CSV export of what came in reads back with as many payees.
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz_csvreader
//   scripts/fuzz-run fuzz_csvreader 300
#include "core/io/csvreader.h"
#include "core/model/report.h"
#include "core/payees/csvexport.h"
#include "core/payees/sheetimport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = CsvReader::decode(bytes, CsvReader::detectEncoding(bytes));
    const QChar separator = CsvReader::detectSeparator(text);
    require(separator == u',' || separator == u';' || separator == u'\t');
    if (const auto records = CsvReader::parse(text, separator)) {
        for (const QStringList& record : *records)
            require(record.size() <= SheetLimits::MaxColumns);
    }

    const auto source = SheetImport::readBytes(bytes, SheetImport::FileKind::Csv, QString());
    if (!source)
        return 0;
    require(source->sheets.size() == 1);
    const SheetTable& sheet = source->sheets.front();
    Report before;
    CCards existing(1);
    existing.SetSurname(QStringLiteral("Existing"));
    before.PutPayee(existing);
    Report report = before;

    const auto layout = SheetImport::layout(sheet);
    if (!layout)
        return 0;
    SheetColumns::Matching matching;
    for (const auto& kind : SheetColumns::matchHeadings(layout->headings))
        matching.push_back(kind.value_or(SheetColumns::Kind::Ignore));
    const auto outcome = SheetImport::importSheet(sheet, matching, report);
    if (!outcome) {
        require(report == before);
        return 0;
    }
    require(report.PayeeCount() == before.PayeeCount() + outcome->importedCount());
    require(*report.FindPayee(1) == existing);
    require(outcome->importedCount() == int(layout->payeeRows.size()));

    const auto again =
        SheetImport::readBytes(CsvExport::encode(report), SheetImport::FileKind::Csv, QString());
    require(again.ok());
    const auto reread = SheetImport::layout(again->sheets.front());
    require(reread.ok());
    require(int(reread->payeeRows.size()) == report.PayeeCount());
    return 0;
}
