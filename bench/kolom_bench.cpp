// Speed of one computation: Hitung alone, the report text and data file
// alone, and the full run (Hitung, report text and data file, no disk), on the
// example design with 22 extra points per zone (49 points), for both shapes
// and both axes.

#include <benchmark/benchmark.h>

#include "analysis/kurva.h"
#include "input/data_file.h"
#include "report/report.h"

namespace kolom {
namespace {

DataKolom design(benchmark::State& state) {
    DataKolom d = exampleDesign();
    d.n_tambahan = 22;
    d.bentuk = state.range(0) == 0 ? Bentuk::Persegi : Bentuk::Lingkaran;
    d.sumbu = state.range(1) == 0 ? Sumbu::Kuat : Sumbu::Lemah;
    state.SetLabel(std::string(d.bentuk == Bentuk::Persegi ? "square" : "circle") + "/" +
                   (d.sumbu == Sumbu::Kuat ? "strong" : "weak"));
    return d;
}

void BM_Hitung(benchmark::State& state) {
    const DataKolom d = design(state);
    const ProfileValues p = profileFor(d);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Hitung(d, p));
    }
}

void BM_HitungAndReport(benchmark::State& state) {
    const DataKolom d = design(state);
    const ProfileValues p = profileFor(d);
    for (auto _ : state) {
        const HasilKurva r = Hitung(d, p);
        benchmark::DoNotOptimize(formatReport(d, p, r));
        benchmark::DoNotOptimize(saveData(d));
    }
}

void BM_Report(benchmark::State& state) {
    const DataKolom d = design(state);
    const ProfileValues p = profileFor(d);
    const HasilKurva r = Hitung(d, p);
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatReport(d, p, r));
        benchmark::DoNotOptimize(saveData(d));
    }
}

BENCHMARK(BM_Hitung)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Report)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitungAndReport)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
