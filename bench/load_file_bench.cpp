// Reading large load files. A million cases with names of 100 characters,
// as a spreadsheet set to Indonesian saves them (";" between fields, a
// decimal comma, CR LF), read from disk in pieces; the same file read and
// checked on the standard and the exact curve, as `kolom --exact --loads`
// does; and a million short cases parsed from text already in memory. The
// peak resident memory of the process is reported beside the time: the
// benchmarks run in that order and the peak only grows, so the first figure
// is the file's alone and the second the file's with its check.
//
// Measured (RelWithDebInfo, 113 MB file, peak resident memory): with every
// name in one arena (100 bytes a name, no allocation of its own, where a
// string of its own cost 144) and the check adding only the utilisations
// beside the cases (where it used to move them into a second array of 80
// bytes a case, each with its own vector), reading went from 167 MB to 154
// MB and reading with the check from 271 MB to 169 MB. The whole `kolom
// --quiet --loads` run on a million 100-character names (a 111 MB file,
// `/usr/bin/time -v`) went from 278 MB to 160 MB, with --exact from 278 MB
// to 168 MB.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "analysis/curve_list.h"
#include "input/load_cases.h"
#include "input/load_file.h"
#include "model/tabel_profil.h"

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

void BM_CheckMillionLongNamesOnTwoCurves(benchmark::State& state) {
    const auto path = writeLongNamesFile();
    const DataKolom d = exampleDesign();
    const CurveList curves =
        computeCurves(d, profileFor(d), {CurveBasis::Standard, CurveBasis::Exact});
    for (auto _ : state) {
        auto file = readLoadFile(path);
        if (!file || file->cases.size() != kCases || file->refused()) {
            state.SkipWithError("the file did not read whole");
            break;
        }
        const auto checked = checkOnCurves(curves, std::move(file->cases));
        std::size_t ok = 0;
        for (std::size_t k = 0; k < checked.size(); ++k) ok += checked[k].ok() ? 1 : 0;
        benchmark::DoNotOptimize(ok);
    }
    std::filesystem::remove(path);
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_CheckMillionLongNamesOnTwoCurves)->Unit(benchmark::kMillisecond)->Iterations(3);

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
