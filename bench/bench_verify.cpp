// Verifying and reading back the lodgement file of a very large report.
//
//     bench_verify [--benchmark_filter=...]
//
// Each file is generated once, in a child process, and written to a temporary folder, so that the
// peak memory counter (the process's VmHWM, reset before the runs) shows what verifying a file
// read from disk costs and nothing else. The same with the program:
//     /usr/bin/time -v parvane-cli verify FILE
// Two files: a clean one (the sample's payees over and over) and one where nine payees in ten
// have a TFN that fails its check digit (the large report of the other benchmarks), the worst
// case for the problem list.

#include "core/lodgement/lodgementgenerator.h"
#include "core/lodgement/lodgementreader.h"
#include "core/lodgement/lodgementverifier.h"
#include "core/model/reportfile.h"
#include "largereport.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDate Today(2026, 6, 30);

enum Kind { Clean, Faulty };

Report cleanReport(int payees)
{
    auto sample = ReportFile::load(QStringLiteral(PARVANE_SOURCE_DIR "/samples/sample.tfnr"));
    Report report = *sample;
    std::vector<CCards> models;
    for (const auto& [id, payee] : sample->Payees())
        models.push_back(payee);
    report.ClearPayees();
    for (int id = 1; id <= payees; ++id) {
        CCards payee = models[std::size_t(id) % models.size()];
        payee.SetPayeeId(id);
        report.PutPayee(std::move(payee));
    }
    return report;
}

// Generated in a child process, so that none of the report's memory stays with this one.
QString lodgementFile(int payees, Kind kind)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TFNDEC-%1-%2.N01").arg(payees).arg(kind));
    if (QFile::exists(path))
        return path;
    const pid_t child = fork();
    if (child == 0) {
        const Report report = kind == Clean ? cleanReport(payees) : LargeReport::make(payees);
        auto lodgement =
            LodgementGenerator::generate(report, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) &&
                             file.write(lodgement->bytes()) == lodgement->bytes().size();
        _exit(written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return path;
}

// Linux: writing 5 to clear_refs resets the peak resident set size to the current one.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void verifyFile(benchmark::State& state)
{
    const QString path = lodgementFile(int(state.range(0)), Kind(state.range(1)));
    resetPeakMemory();
    int problems = 0;
    for (auto _ : state) {
        auto verified = LodgementVerifier::verifyFile(path, Today);
        problems = verified->errorCount;
        benchmark::DoNotOptimize(problems);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["problems"] = problems;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void readFileIntoReport(benchmark::State& state)
{
    const QString path = lodgementFile(int(state.range(0)), Clean);
    resetPeakMemory();
    for (auto _ : state) {
        auto read = LodgementReader::readFile(path);
        benchmark::DoNotOptimize(read->report.PayeeCount());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(verifyFile)
    ->ArgNames({"payees", "faulty"})
    ->Args({1000, Clean})
    ->Args({100000, Clean})
    ->Args({100000, Faulty})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readFileIntoReport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
