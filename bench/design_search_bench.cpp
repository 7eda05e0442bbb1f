// Speed of the design search: the default search of a square column of
// 650 mm (every bar diameter, none and every profile: 2436 candidates) against
// four load cases, on one thread and on every core. The second benchmark is
// the worst case: no candidate meets the rules (h < 5 d1), so the curve of
// every candidate is computed to find the closest. The biaxial benchmarks
// search the same candidates with 20 cases of random moment directions (each
// candidate's cases on the standard and the exact curve in their own
// directions, and on the code's curve too): with d1 = 65
// many candidates carry them; with the cases scaled up none does, so every
// candidate is given up at a case and then checked in full for the closest.
// The size searches look for the smallest square that carries 20 biaxial
// cases, from 400 and from 550 mm to 1000 mm in steps of 50: 550 is the
// first that carries, so both give the same answer, and each size below it
// costs only its first pass, whose candidates are given up at a case.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "analysis/design_search.h"
#include "analysis/design_sizes.h"

namespace kolom {
namespace {

// Times the search of `cases` and labels the run with what it found.
template <class Loads>
void timeSearch(benchmark::State& state, const DataKolom& d, const Loads& cases,
                const DesignSearchOptions& o, const std::string& curves) {
    std::size_t candidates = 0;
    std::size_t valid = 0;
    for (auto _ : state) {
        const DesignSearchResult r = searchDesigns(d, cases, o);
        candidates = r.candidateCount;
        valid = r.valid.size();
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel((o.parallel ? "every core, " : "one thread, ") + curves +
                   std::to_string(candidates) + " candidates, " + std::to_string(valid) + " valid");
}

void search(benchmark::State& state, double d1) {
    DataKolom d = exampleDesign();
    d.h = 650;
    d.d1 = d1;
    const std::vector<LoadCase> cases = {
        {"K1", 6000, 500}, {"K2", 3000, 900}, {"K3", 800, 700}, {"K4", -500, 200}};
    DesignSearchOptions o;
    o.parallel = state.range(0) != 0;
    timeSearch(state, d, cases, o, "");
}

void BM_DesignSearch(benchmark::State& state) { search(state, 65); }
void BM_DesignSearchEveryCurve(benchmark::State& state) { search(state, 140); }

void searchBiaxial(benchmark::State& state, double scale) {
    DataKolom d = exampleDesign();
    d.h = 650;
    d.d1 = 65;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> P(-1000, 7000), M(-500, 500);
    std::vector<BiaxialLoad> cases;
    for (int k = 0; k < 20; ++k)
        cases.push_back({scale * P(random), scale * M(random), scale * M(random)});
    DesignSearchOptions o;
    o.parallel = state.range(0) != 0;
    const bool code = state.range(1) != 0;
    if (code) o.curves.push_back(CurveBasis::Sni2847);
    timeSearch(state, d, cases, o, code ? "three curves, " : "two curves, ");
}

void BM_DesignSearchBiaxial(benchmark::State& state) { searchBiaxial(state, 1); }
void BM_DesignSearchBiaxialNoneCarries(benchmark::State& state) { searchBiaxial(state, 3); }

// Sizes from state.range(0) to 1000 mm in steps of 50, on every core, with
// the cases scaled by state.range(1) %.
void BM_SizeSearchBiaxial(benchmark::State& state) {
    DataKolom d = exampleDesign();
    d.d1 = 65;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> P(-1000, 7000), M(-500, 500);
    std::vector<BiaxialLoad> cases;
    const double scale = static_cast<double>(state.range(1)) / 100;
    for (int k = 0; k < 20; ++k)
        cases.push_back({scale * P(random), scale * M(random), scale * M(random)});
    const std::vector<double> sizes = columnSizes(static_cast<double>(state.range(0)), 1000, 50);
    const DesignSearchOptions o;
    SizeSearchResult r;
    for (auto _ : state) {
        r = searchSizes(d, cases, o, sizes);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(
        std::to_string(sizes.size()) + " sizes, " +
        (r.found ? "h = " + std::to_string(static_cast<int>(r.h)) + " carries" : "none carries"));
}

BENCHMARK(BM_DesignSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearchEveryCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// {every core, with the code's curve}
BENCHMARK(BM_DesignSearchBiaxial)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearchBiaxialNoneCarries)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// {from, cases scaled by %}: at 90 % and 100 % a 550 mm square is the first that carries
BENCHMARK(BM_SizeSearchBiaxial)
    ->ArgsProduct({{400, 550}, {90, 100}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
