// The design search's parallel runtime (oneTBB) lives in kolom-parallel.so:
// kolom itself does not link it, a plain run never loads it, a search opens
// it, and a kolom without the module searches on one thread to the same
// result.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using testing::writeBytes;

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            out.append(buffer.data(), n);
        ::pclose(pipe);
    }
    return out;
}

bool mentions(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

class ParallelModule : public testing::KolomFolder {
protected:
    void SetUp() override {
        writeBytes(dir_ / "default.txt", testing::kExampleFile);
        writeBytes(dir_ / "loads.csv", "name,Pu,Mu\nK1,3000,300\nK2,1500,450\nK3,500,350\n");
    }
    // The dynamic loader's list of what `binary` loads in this run (LD_DEBUG
    // writes it to the standard error); the run's own output goes to `out`.
    std::string loadedBy(const fs::path& binary, const std::string& args,
                         std::string* out = nullptr) const {
        const fs::path outPath = dir_ / ".stdout";
        std::string account =
            commandOutput("cd '" + dir_.string() + "' && LD_DEBUG=libs '" + binary.string() + "' " +
                          args + " 2>&1 >'" + outPath.string() + "' </dev/null");
        if (out != nullptr) *out = testing::readBytes(outPath);
        fs::remove(outPath);
        return account;
    }
};

TEST_F(ParallelModule, KolomLinksNoParallelRuntime) {
    const std::string kolom = commandOutput("ldd '" KOLOM_BINARY "'");
    ASSERT_TRUE(mentions(kolom, "libc.so")) << kolom;
    EXPECT_FALSE(mentions(kolom, "libtbb")) << kolom;
    EXPECT_TRUE(mentions(commandOutput("ldd '" KOLOM_PARALLEL_MODULE "'"), "libtbb"));
}

// A search, or the curves of many moment directions, load it; a plain run or
// a single biaxial case, whose few curves cost less than starting the
// parallel runtime, do not.
TEST_F(ParallelModule, OnlyASearchOrManyCurvesLoadIt) {
    std::string many = "name,Pu,Mux,Muy\n";
    for (int k = 1; k <= 12; ++k)
        many += "K" + std::to_string(k) + ",2000," + std::to_string(20 * k) + ",150\n";
    writeBytes(dir_ / "many.csv", many);
    writeBytes(dir_ / "one.csv", "name,Pu,Mux,Muy\nK1,2000,150,120\n");
    struct Case {
        const char* args;
        bool loads;
    };
    for (const Case& c :
         {Case{"-q", false}, Case{"-q --svg --csv --loads loads.csv", false},
          Case{"-q --exact --code sni2847-2019 --csv --loads one.csv", false},
          Case{"-q --loads many.csv", true}, Case{"--design --loads loads.csv --top 1", true}}) {
        SCOPED_TRACE(c.args);
        const std::string account = loadedBy(KOLOM_BINARY, c.args);
        ASSERT_TRUE(mentions(account, "libc.so")) << account;
        EXPECT_EQ(mentions(account, "kolom-parallel.so"), c.loads) << account;
        EXPECT_EQ(mentions(account, "libtbb"), c.loads) << account;
    }
}

TEST_F(ParallelModule, WithoutItTheSearchRunsInOrderToTheSameResult) {
    const std::vector<std::string> args = {"--design", "--loads", "loads.csv", "--top", "3"};
    const testing::KolomRun spread = testing::runKolom(args, dir_, {dir_, {}});
    ASSERT_EQ(spread.status, 0) << spread.err;
    ASSERT_TRUE(mentions(spread.out, "1416 kandidat")) << spread.out;
    // kolom alone in a folder of its own: no module beside it or installed
    const fs::path alone = dir_ / "alone" / "bin" / "kolom";
    fs::create_directories(alone.parent_path());
    fs::copy_file(KOLOM_BINARY, alone);
    std::string inOrder;
    const std::string account = loadedBy(alone, "--design --loads loads.csv --top 3", &inOrder);
    EXPECT_FALSE(mentions(account, "libtbb")) << account;
    EXPECT_EQ(inOrder, spread.out);
}

}  // namespace
}  // namespace kolom
