/*
 * Times SortListModel on long lists. fill builds every row's texts first, with an ID, a surname, a
 * day/month/year date and a two-decimal amount, and hands them to the model in one addRows call.
 * SortColumn times sortRows on one column, and FillList times building and filling a new model.
 */
#include "gui/controls/sortlistmodel.h"

#include <QLocale>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A payee list as long as any payer will have: IDs, names, dates of birth and amounts.
void fill(SortListModel& model, int rows)
{
    model.setHeaders({u"ID"_s, u"Surname"_s, u"Born"_s, u"Amount"_s});
    std::vector<QStringList> texts;
    texts.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i) {
        // 7919 is prime and shares no factor with 1000 or 100000, so n runs through every value
        // from 0 to rows-1 exactly once, out of order. For example, with 1000 rows, i = 1 gives n
        // = 919. IDs stay unique, but the rows never arrive already sorted.
        const int n = int((qint64(i) * 7919) % rows);
        texts.push_back({QString::number(n), u"Surname%1"_s.arg(n % 9973),
                         u"%1/%2/%3"_s.arg(1 + n % 28, 2, 10, QChar(u'0'))
                             .arg(1 + n % 12, 2, 10, QChar(u'0'))
                             .arg(1950 + n % 60),
                         u"%1.%2"_s.arg(n).arg(n % 100, 2, 10, QChar(u'0'))});
    }
    model.addRows(std::move(texts));
}

void SortColumn(benchmark::State& state)
{
    // Set before the model is built so that every run uses the same default locale, whatever the
    // machine's own locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
    SortListModel model;
    fill(model, int(state.range(0)));
    const int column = int(state.range(1));
    bool ascending = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.sortRows(column, ascending));
        // The direction flips on each iteration, so no sort is asked for the order the previous
        // one left.
        ascending = !ascending;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(SortColumn)
    ->ArgsProduct({{1000, 100000}, {0, 1, 2, 3}})
    ->ArgNames({"rows", "column"})
    ->Unit(benchmark::kMillisecond);

void FillList(benchmark::State& state)
{
    for (auto _ : state) {
        SortListModel model;
        fill(model, int(state.range(0)));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

BENCHMARK(FillList)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
