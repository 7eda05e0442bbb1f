// Whole kolom processes, started as a shell starts them (posix_spawn, the
// standard output and error to /dev/null) in a folder on tmpfs, on the
// built-in example design; each iteration is one process, and the counter
// peak_MB is the largest resident memory of its runs (wait4). What is timed:
// - BM_KolomRun/plain: `kolom -q`, the reference of the others;
// - BM_KolomRun/one_biaxial: one biaxial case (`--loads`), whose two
//   curves in its direction run on the spot, without the parallel module;
// - BM_KolomRun/svg and /png: the section and the diagram as SVG or PNG;
// - BM_KolomPdf/N: the report of N biaxial cases of random directions
//   (`--loads --pdf`), its time and its memory against N.
// The path of kolom is built in; KOLOM_BENCH_BINARY names another one (a
// build from before a change) to time in its place. KOLOM_BENCH_MILLION=1
// adds the report of a million cases, run once.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string kolomBinary() {
    const char* other = std::getenv("KOLOM_BENCH_BINARY");
    return other != nullptr && *other != '\0' ? other : KOLOM_BINARY;
}

// A folder of its own on tmpfs (else the temporary folder), removed at the end.
class Folder {
public:
    Folder() {
        const fs::path shm = "/dev/shm";
        std::string pattern =
            ((fs::is_directory(shm) ? shm : fs::temp_directory_path()) / "kolom-bench-XXXXXX")
                .string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// kolom with `args` in `folder`; its exit status and its peak memory (kB).
struct Ran {
    int status = -1;
    long peakKb = 0;
};

Ran runKolom(const fs::path& folder, const std::vector<std::string>& args) {
    const std::string binary = kolomBinary();
    std::vector<std::string> words = {binary};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    Ran ran;
    if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
            ran.status = WEXITSTATUS(status);
            ran.peakKb = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

// n biaxial cases of random directions, as a spreadsheet saves them.
void writeBiaxialCases(const fs::path& file, long n) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> P(-1000, 6000), M(-400, 400);
    std::ofstream out(file, std::ios::binary);
    out << "name,Pu,Mux,Muy\r\n";
    char line[96];
    for (long k = 0; k < n; ++k) {
        std::snprintf(line, sizeof line, "K%ld,%.1f,%.1f,%.1f\r\n", k + 1, P(random), M(random),
                      M(random));
        out << line;
    }
}

// Times kolom with `args` in a fresh folder that holds the example design's
// default.txt (written by a first, unmeasured run) and what `prepare` puts.
template <class Prepare>
void timeKolom(benchmark::State& state, const std::vector<std::string>& args, Prepare prepare) {
    const Folder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no folder");
        return;
    }
    prepare(folder.path());
    if (runKolom(folder.path(), {"-q"}).status != 0) {
        state.SkipWithError("kolom did not run");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const Ran ran = runKolom(folder.path(), args);
        if (ran.status != 0 && ran.status != 3) {  // 3: a case beyond its capacity
            state.SkipWithError("kolom failed");
            break;
        }
        peak = std::max(peak, ran.peakKb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
}

void BM_KolomRun(benchmark::State& state, std::vector<std::string> args) {
    timeKolom(state, args, [](const fs::path& folder) {
        std::ofstream(folder / "one.csv", std::ios::binary)
            << "name,Pu,Mux,Muy\r\nK1,2000,150,120\r\n";
    });
}
BENCHMARK_CAPTURE(BM_KolomRun, plain, std::vector<std::string>{"-q"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KolomRun, one_biaxial, std::vector<std::string>{"-q", "--loads", "one.csv"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KolomRun, svg, std::vector<std::string>{"-q", "--svg"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KolomRun, png, std::vector<std::string>{"-q", "--png"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_KolomPdf(benchmark::State& state) {
    const long n = state.range(0);
    timeKolom(state, {"-q", "--loads", "cases.csv", "--pdf"},
              [n](const fs::path& folder) { writeBiaxialCases(folder / "cases.csv", n); });
    state.SetLabel(std::to_string(n) + " biaxial cases");
}
BENCHMARK(BM_KolomPdf)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // A million cases, once, only when asked: a build from before the report
    // was paged took more than 11 GB for it.
    if (const char* million = std::getenv("KOLOM_BENCH_MILLION"); million && *million == '1') {
        benchmark::RegisterBenchmark("BM_KolomPdf/1000000", BM_KolomPdf)
            ->Arg(1000000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
