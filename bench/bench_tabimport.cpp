// Times the tab-delimited payee import and export on a file of 100,000 payees: the import must
// take well under half a second so that a large payroll comes in without a wait.
#include "core/io/ansitext.h"
#include "core/model/report.h"
#include "core/payees/tabexport.h"
#include "core/payees/tabimport.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int PayeeCount = 100'000;

// A template as a payroll program would write it: 19 heading lines, then one payee per line
// with every column filled, some quoted, CR LF line ends.
QString templateText(const QString& firstName)
{
    QString text;
    for (int line = 1; line <= 19; ++line)
        text += u"Heading line %1\r\n"_s.arg(line);
    for (int id = 1; id <= PayeeCount; ++id) {
        text += u"%1\tE%1\t123456782\t\"Citizen-%1\"\t%2\tAnne\tMs\t\t\t\t%3\t%4\t1985\t"
                u"%1  Main   Street\tUnit 2\tOrrindale\t2000\tnsw\taustralia\t"
                u"payee%1@example.com.au\ta\tc\tyes\tno\tYes\t1\t7\t2021\r\n"_s.arg(id)
                    .arg(firstName)
                    .arg(id % 28 + 1)
                    .arg(id % 12 + 1);
    }
    return text;
}

void importBytes(benchmark::State& state, const QByteArray& bytes, bool intoFullReport)
{
    Report base;
    if (intoFullReport)
        (void)TabImport::importBytes(bytes, base); // every ID of the file is taken
    // The reports are freed only after the timing: freeing millions of small strings between
    // two imports leaves the allocator a clean-up that a user's first import never meets.
    std::vector<std::unique_ptr<Report>> reports;
    for (auto _ : state) {
        state.PauseTiming();
        reports.push_back(std::make_unique<Report>(base));
        state.ResumeTiming();
        const auto outcome = TabImport::importBytes(bytes, *reports.back());
        if (!outcome || outcome->importedCount() != PayeeCount)
            state.SkipWithError("the import did not bring in every payee");
    }
    state.SetItemsProcessed(state.iterations() * PayeeCount);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_TabImport100kWindows1252(benchmark::State& state)
{
    importBytes(state, AnsiText::encode(templateText(u"Zo\u00EB"_s)), false);
}

void BM_TabImport100kUtf8(benchmark::State& state)
{
    importBytes(state, templateText(u"\u0141ukasz"_s).toUtf8(), false);
}

void BM_TabImport100kIntoReportHoldingEveryId(benchmark::State& state)
{
    importBytes(state, AnsiText::encode(templateText(u"Zo\u00EB"_s)), true);
}

void BM_TabExport100k(benchmark::State& state)
{
    Report report;
    (void)TabImport::importBytes(AnsiText::encode(templateText(u"Zo\u00EB"_s)), report);
    for (auto _ : state)
        benchmark::DoNotOptimize(TabExport::encode(report));
    state.SetItemsProcessed(state.iterations() * PayeeCount);
}

} // namespace

BENCHMARK(BM_TabImport100kWindows1252)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_TabImport100kUtf8)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_TabImport100kIntoReportHoldingEveryId)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_TabExport100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
