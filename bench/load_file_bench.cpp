// Reading a large load file: a million cases as a spreadsheet set to
// Indonesian saves them (";" between fields, a decimal comma, CR LF), in one
// pass. The peak resident memory of the process is reported beside the time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "model/load_cases.h"

namespace kolom {
namespace {

std::string spreadsheetFile(int cases) {
    std::string text = "Nama;Pu (kN);Mu (kN-m)\r\n";
    text.reserve(static_cast<std::size_t>(cases) * 32);
    for (int k = 0; k < cases; ++k) {
        text += "\"Kombinasi " + std::to_string(k) + "\";" + std::to_string(1000 + k % 5000) +
                ",25;" + std::to_string(100 + k % 700) + ",5\r\n";
    }
    return text;
}

void BM_ParseMillionCases(benchmark::State& state) {
    const std::string text = spreadsheetFile(1'000'000);
    for (auto _ : state) {
        const LoadCaseFile file = parseLoadCases(text);
        if (file.cases.size() != 1'000'000 || !file.problems.empty()) {
            state.SkipWithError("the file did not read whole");
        }
        benchmark::DoNotOptimize(file);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ParseMillionCases)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
