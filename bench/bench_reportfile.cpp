// Saving a very large report as a .tfnr file and reading it back.
//
//     bench_reportfile [--benchmark_filter=...]
//
// Peak memory: /usr/bin/time -v build/default/bench/bench_reportfile

#include "largereport.h"
#include "model/reportfile.h"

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

// The counters give the memory the open report holds (report_MB) and the peak while it is
// read, per payee: both should stay flat as the number of payees grows.
void loadReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tfnr"));
    if (!ReportFile::save(LargeReport::make(int(state.range(0))), path)) {
        state.SkipWithError("the report could not be saved");
        return;
    }
    double reportMegabytes = 0;
    double peakMegabytes = 0;
    for (auto _ : state) {
        const double before = ResidentMemory::currentMegabytes();
        ResidentMemory::resetPeak();
        const auto loaded = ReportFile::load(path);
        if (!loaded)
            state.SkipWithError("the report could not be read");
        benchmark::DoNotOptimize(loaded->PayeeCount());
        reportMegabytes = ResidentMemory::currentMegabytes() - before;
        peakMegabytes = ResidentMemory::peakMegabytes() - before;
    }
    const double payees = double(state.range(0));
    state.counters["report_MB"] = reportMegabytes;
    state.counters["report_bytes_per_payee"] = reportMegabytes * 1048576.0 / payees;
    state.counters["peak_bytes_per_payee"] = peakMegabytes * 1048576.0 / payees;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(saveReport)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadReport)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
