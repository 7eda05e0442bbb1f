// Reading large load files. A million cases with names of 100 characters,
// as a spreadsheet set to Indonesian saves them (";" between fields, a
// decimal comma, CR LF), read from disk in pieces; and a million short cases
// parsed from text already in memory. The peak resident memory of the
// process is reported beside the time: the file benchmark runs first, so its
// figure is the file's alone.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "io/load_file.h"
#include "model/load_cases.h"

namespace kolom {
namespace {

constexpr int kCases = 1'000'000;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string row(int k, std::size_t nameLength) {
    std::string name = "Kombinasi " + std::to_string(k) + " ";
    name.resize(nameLength, 'x');
    return "\"" + name + "\";" + std::to_string(1000 + k % 5000) + ",25;" +
           std::to_string(100 + k % 700) + ",5\r\n";
}

// Written a row at a time, so that the benchmark never holds the file's text.
std::filesystem::path writeLongNamesFile() {
    auto path = std::filesystem::temp_directory_path() /
                ("kolom-load-bench-" + std::to_string(::getpid()) + ".csv");
    std::ofstream out(path, std::ios::binary);
    out << "Nama;Pu (kN);Mu (kN-m)\r\n";
    for (int k = 0; k < kCases; ++k) out << row(k, 100);
    return path;
}

void BM_ReadMillionLongNamesFromDisk(benchmark::State& state) {
    const auto path = writeLongNamesFile();
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    for (auto _ : state) {
        const auto file = readLoadFile(path);
        if (!file || file->cases.size() != kCases || file->refused()) {
            state.SkipWithError("the file did not read whole");
        }
        benchmark::DoNotOptimize(file);
    }
    std::filesystem::remove(path);
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_ReadMillionLongNamesFromDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseMillionCases(benchmark::State& state) {
    std::string text = "Nama;Pu (kN);Mu (kN-m)\r\n";
    text.reserve(static_cast<std::size_t>(kCases) * 32);
    for (int k = 0; k < kCases; ++k) {
        text += "\"Kombinasi " + std::to_string(k) + "\";" + std::to_string(1000 + k % 5000) +
                ",25;" + std::to_string(100 + k % 700) + ",5\r\n";
    }
    for (auto _ : state) {
        const LoadCaseFile file = parseLoadCases(text);
        if (file.cases.size() != kCases || file.refused()) {
            state.SkipWithError("the file did not read whole");
        }
        benchmark::DoNotOptimize(file);
    }
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_ParseMillionCases)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
