// Opening a 100,000-payee report sealed with a password, against opening it plain: the seal
// must add well under half a second (the key derivation at the interactive limits, the sum and
// the decryption).
//
//     bench_sealedreport [--benchmark_filter=...]

#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"
#include "largereport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Password = QStringLiteral("correct horse battery staple");

// arg 0: plain, 1: sealed.
void openReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tfnr"));
    const QString password = state.range(1) != 0 ? Password : QString();
    if (!SealedReport::save(LargeReport::make(int(state.range(0))), path, password)) {
        state.SkipWithError("the report could not be saved");
        return;
    }
    for (auto _ : state) {
        const auto loaded = SealedReport::load(path, password);
        if (!loaded)
            state.SkipWithError("the report could not be read");
        benchmark::DoNotOptimize(loaded->PayeeCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The parts of the seal alone, on the bytes already in memory.
void unsealOnly(benchmark::State& state)
{
    const QByteArray plain = ReportFile::write(LargeReport::make(int(state.range(0))));
    const auto sealed = SealedFile::seal(plain, Password);
    if (!sealed) {
        state.SkipWithError("the report could not be sealed");
        return;
    }
    for (auto _ : state) {
        const auto opened = SealedFile::open(*sealed, Password);
        benchmark::DoNotOptimize(opened.plain.size());
    }
    state.SetBytesProcessed(state.iterations() * plain.size());
}

} // namespace

BENCHMARK(openReport)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(unsealOnly)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
