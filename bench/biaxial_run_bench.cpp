// Speed of a run's biaxial load check as kolom does it, without the disk:
// the text of a four-field load file read into cases, the three curves of the
// run (the standard curve's, the exact section's, SNI 2847:2019) computed, every case
// checked on each in its own moment direction, the verdict, the summary's
// text and Kolom-beban.csv's. 10,000 cases of random directions
// on the built-in example, and one case with its curves.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "app/biaxial_summary.h"
#include "input/load_cases.h"
#include "model/number_text.h"
#include "report/load_check_csv.h"
#include "report/utilisation_text.h"

namespace kolom {
namespace {

// A load file as a spreadsheet saves it: a header, then name,Pu,Mux,Muy.
std::string loadFileText(int n) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> P(-3000, 8000), M(-700, 700);
    std::string text = "name,Pu (kN),Mux (kN-m),Muy (kN-m)\r\n";
    for (int k = 0; k < n; ++k) {
        text += "K" + std::to_string(k + 1) + "," + fixedNumber(P(random), 2, false) + "," +
                fixedNumber(M(random), 2, false) + "," + fixedNumber(M(random), 2, false) + "\r\n";
    }
    return text;
}

void BM_BiaxialRunCheck(benchmark::State& state) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const std::vector<CurveBasis> bases = {CurveBasis::Standard, CurveBasis::Exact,
                                           CurveBasis::Sni2847};
    const BasisSettings settings;
    const std::string text = loadFileText(static_cast<int>(state.range(0)));
    std::size_t cases = 0;
    bool ok = false;
    for (auto _ : state) {
        LoadCaseFile file = parseLoadCases(text);
        cases = file.biaxial.size();
        const CurveList curves = computeCurves(d, p, bases, settings);
        const BiaxialCasesOnCurves checked =
            checkBiaxialOnCurves(d, p, curves, std::move(file.biaxial), settings);
        ok = checked.allOk();
        std::ostringstream summary;
        printBiaxialCasesOnCurves(summary, bases, checked);
        benchmark::DoNotOptimize(summary.str());
        benchmark::DoNotOptimize(loadCheckCsv(bases, checked, utilisationWords()));
    }
    state.SetLabel(std::to_string(cases) + " cases, three curves, every core, " +
                   (ok ? "all OK" : "some NOT OK"));
}

BENCHMARK(BM_BiaxialRunCheck)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
