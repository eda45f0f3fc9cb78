// Generating the lodgement file and its summary for a very large report.
//
//     bench_lodgement [--benchmark_filter=...]
//
// Peak memory: /usr/bin/time -v build/default/bench/bench_lodgement

#include "core/lodgement/lodgementgenerator.h"
#include "core/lodgement/lodgementstream.h"
#include "largereport.h"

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
// lodgement file and the summary file written as they are made, the summary also kept when the
// second argument is 1 (as the program keeps it for "Summary of ATO File"). The counters give
// the peak of the first run above what was resident before it, and the heap still held after
// the step (the kept summary), per payee: both should stay flat as the number of payees grows.
void streamLodgementFiles(benchmark::State& state)
{
    const Report report = LargeReport::make(int(state.range(0)));
    QTemporaryDir dir;
    const QString lodgementPath = dir.filePath(QStringLiteral("TFNDEC.N01"));
    const LodgementStream::Request request{lodgementPath, lodgementPath,
                                           dir.filePath(QStringLiteral("TFNDECSummary.txt")),
                                           state.range(1) != 0};
    double peakMegabytes = -1;
    double heldMegabytes = 0;
    for (auto _ : state) {
        const double heapBefore = ResidentMemory::heapMegabytes();
        const double residentBefore = ResidentMemory::currentMegabytes();
        ResidentMemory::resetPeak();
        const auto plan = LodgementStream::prepare(report, GenerationTime);
        const auto written = LodgementStream::write(report, *plan, request);
        if (!written.lodgement.saved)
            state.SkipWithError("the lodgement file could not be written");
        heldMegabytes = ResidentMemory::heapMegabytes() - heapBefore;
        if (peakMegabytes < 0)
            peakMegabytes = ResidentMemory::peakMegabytes() - residentBefore;
    }
    const double payees = double(state.range(0));
    state.counters["first_peak_MB"] = peakMegabytes;
    state.counters["first_peak_bytes_per_payee"] = peakMegabytes * 1048576.0 / payees;
    state.counters["held_bytes_per_payee"] = heldMegabytes * 1048576.0 / payees;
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
