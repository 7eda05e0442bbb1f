// Speed of the biaxial check: one case with its design's curves (the stored
// curve and the curve of the case's direction), and 10,000 cases of random
// directions and sizes that share their curves (and 20 such cases, the load
// of one candidate of a design search), on the built-in example; then the
// same on the three curves of a run (the standard curve's, the exact section's and
// the code's), their stored curves included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/biaxial_curve.h"
#include "analysis/direction_check.h"

namespace kolom {
namespace {

// `count` cases of random directions and sizes about the example's curve,
// the same ones in every benchmark.
std::vector<BiaxialCase> randomCases(std::int64_t count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::vector<BiaxialCase> cases;
    for (std::int64_t k = 0; k < count; ++k)
        cases.push_back({"K", P(random), M(random), M(random), static_cast<std::size_t>(k + 1)});
    return cases;
}

void BM_BiaxialOneCase(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    for (auto _ : state) {
        const BiaxialDesign b = prepareBiaxial(d, p);
        benchmark::DoNotOptimize(biaxialUtilisation(b, {2500, 300, 200}));
    }
}

void BM_BiaxialCases(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    std::vector<BiaxialLoad> loads;
    for (const BiaxialCase& c : randomCases(state.range(0))) loads.push_back({c.Pu, c.Mux, c.Muy});
    for (auto _ : state) {
        const BiaxialDesign b = prepareBiaxial(d, p);
        benchmark::DoNotOptimize(biaxialUtilisations(b, loads));
    }
    state.SetLabel(std::to_string(loads.size()) + " cases, every core");
}

const std::vector<CurveBasis> kThreeCurves = {CurveBasis::Standard, CurveBasis::Exact,
                                              CurveBasis::Sni2847};

void BM_BiaxialThreeCurvesOneCase(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    for (auto _ : state) {
        const CurveList curves = computeCurves(d, p, kThreeCurves);
        benchmark::DoNotOptimize(checkBiaxialOnCurves(d, p, curves, {{"K1", 2500, 300, 200, 1}}));
    }
}

void BM_BiaxialThreeCurvesCases(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const std::vector<BiaxialCase> cases = randomCases(state.range(0));
    for (auto _ : state) {
        const CurveList curves = computeCurves(d, p, kThreeCurves);
        benchmark::DoNotOptimize(checkBiaxialOnCurves(d, p, curves, cases));
    }
    state.SetLabel(std::to_string(cases.size()) + " cases on three curves, every core");
}

// Three-field cases of a circle without a profile (600 mm, 5 D25), each in
// its weakest direction on the three curves: the curves of the directions
// are shared by the cases.
void BM_WeakestDirectionCases(benchmark::State& state) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.h = 600;
    d.d1 = 50;
    d.nbar = 5;
    d.dbar = 25;
    d.idx_profil = -1;
    const ProfileValues p = profileFor(d);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> P(-1000, 6000), M(-400, 400);
    std::vector<LoadCase> cases;
    for (std::int64_t k = 0; k < state.range(0); ++k) cases.push_back({"K", P(random), M(random)});
    for (auto _ : state) {
        const CurveList curves = computeCurves(d, p, kThreeCurves);
        benchmark::DoNotOptimize(checkOnSection(d, p, curves, cases));
    }
    state.SetLabel(std::to_string(cases.size()) + " cases on three curves");
}

BENCHMARK(BM_BiaxialOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiaxialCases)->Arg(20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiaxialThreeCurvesOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiaxialThreeCurvesCases)->Arg(20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeakestDirectionCases)->Arg(1)->Arg(20)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
