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

void loadReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tfnr"));
    if (!ReportFile::save(LargeReport::make(int(state.range(0))), path)) {
        state.SkipWithError("the report could not be saved");
        return;
    }
    for (auto _ : state) {
        const auto loaded = ReportFile::load(path);
        if (!loaded)
            state.SkipWithError("the report could not be read");
        benchmark::DoNotOptimize(loaded->PayeeCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(saveReport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadReport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
