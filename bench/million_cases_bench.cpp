// Speed of the load check on a million cases: three-field cases (Pu, Mu) and
// biaxial cases (Pu, Mux, Muy) of random sizes and directions on the three
// curves of a run (the standard curve's, the exact section's and the code's),
// on the built-in example; and a handful of cases, the load of one candidate
// of a design search. The curves are computed once, outside the timing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"

namespace kolom {
namespace {

const std::vector<CurveBasis> kThreeCurves = {CurveBasis::Standard, CurveBasis::Exact,
                                              CurveBasis::Sni2847};

// `count` cases about the example's curves, the same ones in every benchmark:
// from full tension to beyond the top cut, inside and outside.
std::vector<LoadCase> threeFieldCases(std::int64_t count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::vector<LoadCase> cases;
    cases.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k)
        cases.push_back({"K", P(random), M(random), static_cast<std::size_t>(k + 1)});
    return cases;
}

std::vector<BiaxialCase> biaxialCases(std::int64_t count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::vector<BiaxialCase> cases;
    cases.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k)
        cases.push_back({"K", P(random), M(random), M(random), static_cast<std::size_t>(k + 1)});
    return cases;
}

void BM_ThreeFieldCases(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const CurveList curves = computeCurves(d, p, kThreeCurves);
    const std::vector<LoadCase> cases = threeFieldCases(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<LoadCase> copy = cases;
        state.ResumeTiming();
        benchmark::DoNotOptimize(checkOnCurves(curves, std::move(copy)));
    }
    state.SetLabel(std::to_string(cases.size()) + " cases on three curves");
}

void BM_BiaxialCases(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const CurveList curves = computeCurves(d, p, kThreeCurves);
    const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, p, curves);
    const std::vector<BiaxialCase> cases = biaxialCases(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<BiaxialCase> copy = cases;
        state.ResumeTiming();
        benchmark::DoNotOptimize(checkBiaxialOnCurves(designs, std::move(copy)));
    }
    state.SetLabel(std::to_string(cases.size()) + " cases on three curves, every core");
}

BENCHMARK(BM_ThreeFieldCases)->Arg(4)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiaxialCases)->Arg(20)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
