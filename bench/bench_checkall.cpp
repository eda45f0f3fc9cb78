#include "core/validation/checkall.h"
#include "core/validation/screencheck.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

// Check All over a large report. The target is 100,000 payees in under half a second.

namespace {

const QDateTime Now(QDate(2024, 6, 15), QTime(10, 30));

CCards payee(int id)
{
    CCards p(id);
    // Most pass; a few fail at different depths of the rule book, as in a real import.
    p.SetTfn(id % 50 == 0 ? u"123 456 782"_s : u"123456782"_s);
    p.SetTitle(u"Mr"_s);
    p.SetSurname(u"Citizen-Smith"_s);
    p.SetFirstName(u"John"_s);
    p.SetSecondName(u"Paul"_s);
    p.SetNameChanged(u"0"_s);
    p.SetDobDay(u"15"_s);
    p.SetDobMonth(u"03"_s);
    p.SetDobYear(u"1980"_s);
    p.SetAddress1(u"Unit 4 12 High Street"_s);
    p.SetSuburb(u"Melbourne"_s);
    p.SetState(id % 97 == 0 ? u"vic"_s : u"VIC"_s);
    p.SetPostcode(id % 31 == 0 ? u"0800"_s : u"3000"_s);
    p.SetEmail(u"john.citizen@example.com.au"_s);
    p.SetBasisOfPayment(u"Full-time employment"_s);
    p.SetResidency(u"An Australian resident for tax purposes"_s);
    p.SetTaxFreeThreshold(u"1"_s);
    p.SetHelpDebt(u"0"_s);
    p.SetSignaturePresent(u"1"_s);
    p.SetSignedDay(u"01"_s);
    p.SetSignedMonth(u"06"_s);
    p.SetSignedYear(u"2024"_s);
    p.SetPayrollNumber(u'E' + QString::number(id));
    p.SetChecked(u"No"_s);
    p.SetWarningCount(u"0"_s);
    p.SetWarningsIgnored(u"No"_s);
    return p;
}

Report bigReport(int count)
{
    Report report;
    for (int id = 1; id <= count; ++id)
        report.PutPayee(payee(id));
    return report;
}

void CheckAll(benchmark::State& state)
{
    const Report original = bigReport(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Report report = original; // each run starts from unchecked payees
        state.ResumeTiming();
        const CheckAllResult result = CheckAllPayees(report, Now);
        benchmark::DoNotOptimize(result.errorCount);
        state.PauseTiming();
        report = Report();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckAll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A second Check All over payees that were checked already: nothing left to write back.
void CheckAllAgain(benchmark::State& state)
{
    Report report = bigReport(int(state.range(0)));
    (void)CheckAllPayees(report, Now);
    for (auto _ : state) {
        const CheckAllResult result = CheckAllPayees(report, Now);
        benchmark::DoNotOptimize(result.errorCount);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckAllAgain)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Check All as the payee list runs it: under a progress dialog that may cancel, so every change
// is kept until the run is complete.
void CheckAllWithProgress(benchmark::State& state)
{
    const Report original = bigReport(int(state.range(0)));
    const ProgressCallback progress = [](qint64, qint64) { return true; };
    for (auto _ : state) {
        state.PauseTiming();
        Report report = original;
        state.ResumeTiming();
        const CheckAllResult result = CheckAllPayees(report, Now, progress);
        benchmark::DoNotOptimize(result.errorCount);
        state.PauseTiming();
        report = Report();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckAllWithProgress)->Arg(100000)->Unit(benchmark::kMillisecond);

void OnScreenCheck(benchmark::State& state)
{
    const PayeeEntry entry = PayeeEntryFromRecord(payee(1));
    for (auto _ : state) {
        const ScreenCheck check = CheckPayeeOnScreen(entry, Now);
        benchmark::DoNotOptimize(check.warningCount);
    }
}
BENCHMARK(OnScreenCheck);

} // namespace

BENCHMARK_MAIN();
