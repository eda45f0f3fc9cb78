// Generating the lodgement file and its summary for a very large report.
//
//     bench_lodgement [--benchmark_filter=...]
//
// Peak memory: /usr/bin/time -v build/default/bench/bench_lodgement

#include "largereport.h"
#include "lodgement/lodgementgenerator.h"

#include <benchmark/benchmark.h>

namespace {

const QDateTime GenerationTime(QDate(2024, 11, 23), QTime(10, 15));

// The records and the summary body, as the ATO File step builds them before asking for a name.
void generateRecordsAndSummary(benchmark::State& state)
{
    const Report report = LargeReport::make(int(state.range(0)));
    for (auto _ : state) {
        auto lodgement = LodgementGenerator::generate(report, GenerationTime);
        benchmark::DoNotOptimize(lodgement->bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same, then the summary completed with the chosen file name, as it is stored in the report.
void generateAndCompleteSummary(benchmark::State& state)
{
    const Report report = LargeReport::make(int(state.range(0)));
    for (auto _ : state) {
        auto lodgement = LodgementGenerator::generate(report, GenerationTime);
        const QString& summary =
            lodgement->completeSummary(QStringLiteral("/home/clerk/Lodgements/TFNDEC.N01"));
        benchmark::DoNotOptimize(summary.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(generateRecordsAndSummary)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCompleteSummary)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
