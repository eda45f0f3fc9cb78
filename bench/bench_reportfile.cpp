// Saving a very large report as a .tfnr file and reading it back.
//
//     bench_reportfile [--benchmark_filter=...]
//
// Peak memory: /usr/bin/time -v build/default/bench/bench_reportfile

#include "core/model/reportfile.h"
#include "largereport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void saveReport(benchmark::State& state)
{
    const Report report = LargeReport::make(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tfnr"));
    for (auto _ : state) {
        const Status saved = ReportFile::save(report, path);
        if (!saved)
            state.SkipWithError("the report could not be saved");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The counters give the heap the open report holds, in all and per payee, and the peak of the
// first read above what was resident before it, per payee: both should stay flat as the number
// of payees grows.
void loadReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tfnr"));
    if (!ReportFile::save(LargeReport::make(int(state.range(0))), path)) {
        state.SkipWithError("the report could not be saved");
        return;
    }
    double reportMegabytes = 0;
    double peakMegabytes = -1;
    for (auto _ : state) {
        const double heapBefore = ResidentMemory::heapMegabytes();
        const double residentBefore = ResidentMemory::currentMegabytes();
        ResidentMemory::resetPeak();
        const auto loaded = ReportFile::load(path);
        if (!loaded)
            state.SkipWithError("the report could not be read");
        benchmark::DoNotOptimize(loaded->PayeeCount());
        reportMegabytes = ResidentMemory::heapMegabytes() - heapBefore;
        if (peakMegabytes < 0)
            peakMegabytes = ResidentMemory::peakMegabytes() - residentBefore;
    }
    const double payees = double(state.range(0));
    state.counters["report_MB"] = reportMegabytes;
    state.counters["report_bytes_per_payee"] = reportMegabytes * 1048576.0 / payees;
    state.counters["first_peak_bytes_per_payee"] = peakMegabytes * 1048576.0 / payees;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(saveReport)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadReport)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
