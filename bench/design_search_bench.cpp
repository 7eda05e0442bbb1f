// Speed of the design search: the default search of a square column of
// 650 mm (every bar diameter, none and every profile: 2436 candidates) against
// four load cases, on one thread and on every core. The second benchmark is
// the worst case: no candidate meets the rules (h < 5 d1), so the curve of
// every candidate is computed to find the closest.

#include <benchmark/benchmark.h>

#include "analysis/design_search.h"

namespace kolom {
namespace {

void search(benchmark::State& state, double d1) {
    DataKolom d = exampleDesign();
    d.h = 650;
    d.d1 = d1;
    const std::vector<LoadCase> cases = {
        {"K1", 6000, 500}, {"K2", 3000, 900}, {"K3", 800, 700}, {"K4", -500, 200}};
    DesignSearchOptions o;
    o.parallel = state.range(0) != 0;
    std::size_t candidates = 0;
    std::size_t valid = 0;
    for (auto _ : state) {
        const DesignSearchResult r = searchDesigns(d, cases, o);
        candidates = r.candidateCount;
        valid = r.valid.size();
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel((o.parallel ? "every core, " : "one thread, ") + std::to_string(candidates) +
                   " candidates, " + std::to_string(valid) + " valid");
}

void BM_DesignSearch(benchmark::State& state) { search(state, 65); }
void BM_DesignSearchEveryCurve(benchmark::State& state) { search(state, 140); }

BENCHMARK(BM_DesignSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearchEveryCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
