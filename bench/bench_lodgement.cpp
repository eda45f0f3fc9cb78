// Generating the lodgement file and its summary for a very large report.
//
//     bench_lodgement [--benchmark_filter=...]
//
// Peak memory: /usr/bin/time -v build/default/bench/bench_lodgement

#include "largereport.h"
#include "lodgement/lodgementgenerator.h"
#include "lodgement/lodgementstream.h"

#include <QTemporaryDir>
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

// The ATO File step as the program runs it: every record built once to count it, then the
// lodgement file and the summary file written as they are made, the summary also kept (as the
// program keeps it for "Summary of ATO File"). The counters give the memory the step needs
// above the report itself, in all and per payee: it should stay flat per payee.
void streamLodgementFiles(benchmark::State& state)
{
    const Report report = LargeReport::make(int(state.range(0)));
    QTemporaryDir dir;
    const QString lodgementPath = dir.filePath(QStringLiteral("TFNDEC.N01"));
    const LodgementStream::Request request{lodgementPath, lodgementPath,
                                           dir.filePath(QStringLiteral("TFNDECSummary.txt")),
                                           state.range(1) != 0};
    double extraMegabytes = 0;
    for (auto _ : state) {
        const double before = ResidentMemory::currentMegabytes();
        ResidentMemory::resetPeak();
        const auto plan = LodgementStream::prepare(report, GenerationTime);
        const auto written = LodgementStream::write(report, *plan, request);
        if (!written.lodgement.saved)
            state.SkipWithError("the lodgement file could not be written");
        extraMegabytes = ResidentMemory::peakMegabytes() - before;
    }
    state.counters["extra_MB"] = extraMegabytes;
    state.counters["extra_bytes_per_payee"] = extraMegabytes * 1048576.0 / double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(generateRecordsAndSummary)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCompleteSummary)->Arg(100000)->Unit(benchmark::kMillisecond);
// Second argument: 1 keeps the summary in memory as the program does, 0 as the command line.
BENCHMARK(streamLodgementFiles)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
