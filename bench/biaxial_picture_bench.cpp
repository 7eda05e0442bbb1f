// Speed of the Mx-My picture of a run: the contours of the three curves of a
// run (the standard curve's at four levels, the further ones at the governing level)
// and 100 marked cases, drawn as SVG; and the window's picture of one case.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/biaxial_check.h"
#include "export/picture_export.h"
#include "graphics/biaxial_diagram.h"

namespace kolom {
namespace {

struct Run {
    DataKolom d = exampleDesign();
    ProfileValues p = profileFor(d);
    CurveList curves =
        computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Exact, CurveBasis::Sni2847});
    std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, p, curves);
    BiaxialCasesOnCurves checked;
    Run() {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> P(-2000, 5000), M(-600, 600);
        std::vector<BiaxialCase> cases;
        for (std::size_t k = 1; k <= 1000; ++k)
            cases.push_back({"c", P(random), M(random), M(random), k});
        checked = checkBiaxialOnCurves(designs, cases);
    }
};

void BM_BiaxialPictureOfARun(benchmark::State& state) {
    const Run run;
    for (auto _ : state) {
        const BiaxialPicture pic = biaxialPicture(run.d, run.designs, run.checked);
        benchmark::DoNotOptimize(biaxialPictureSvg(pic, 1));
    }
    state.SetLabel("3 curves, 1000 cases, 100 marked, every core");
}

void BM_BiaxialPictureOfOneCase(benchmark::State& state) {
    const Run run;
    for (auto _ : state)
        benchmark::DoNotOptimize(biaxialCasePicture(run.d, run.designs, run.checked, 0));
    state.SetLabel("3 curves, one level, every core");
}

BENCHMARK(BM_BiaxialPictureOfARun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiaxialPictureOfOneCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
