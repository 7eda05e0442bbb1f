// A write that fails part-way, injected through the WriteFault seam as a full
// disk would make it: nothing may change in the folder, whichever file fails.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "io/atomic_files.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

// Every regular file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    }
    return files;
}

struct FaultCase {
    std::string name;
    std::size_t failingIndex;
    bool oldFilesExist;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class WriteFaults : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kolom-io-faults.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_P(WriteFaults, LeaveTheFolderAsItWasAndSayWhichFileFailed) {
    const FaultCase& c = GetParam();
    const std::vector<OutputFile> files = {{"Kolom.out", "new report\r\n"},
                                           {"default.txt", "new data\r\n"}};
    if (c.oldFilesExist) {
        std::ofstream(folder_ / "Kolom.out", std::ios::binary) << "old report\r\n";
        std::ofstream(folder_ / "default.txt", std::ios::binary) << "old data\r\n";
    }
    const auto before = folderContents(folder_);

    std::vector<std::string> asked;
    const auto failure =
        writeFilesAtomically(folder_, files, [&](std::size_t k, const std::string& name) {
            asked.push_back(name);
            return k != c.failingIndex;
        });

    ASSERT_TRUE(failure.has_value());
    const std::string& failed = files[c.failingIndex].name;
    EXPECT_NE(failure->find("cannot write " + (folder_ / failed).string()), std::string::npos)
        << *failure;
    EXPECT_NE(failure->find("No space left on device"), std::string::npos) << *failure;
    // The files before the failing one were written before it failed.
    EXPECT_EQ(asked.size(), c.failingIndex + 1);
    EXPECT_EQ(asked.back(), failed);
    // Old files untouched, new ones not created, no temporary left behind.
    EXPECT_EQ(folderContents(folder_), before);
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecondFile, WriteFaults,
                         testing::Values(FaultCase{"FirstFailsOverOldFiles", 0, true},
                                         FaultCase{"SecondFailsOverOldFiles", 1, true},
                                         FaultCase{"FirstFailsInAnEmptyFolder", 0, false},
                                         FaultCase{"SecondFailsInAnEmptyFolder", 1, false}),
                         [](const testing::TestParamInfo<FaultCase>& test) {
                             return test.param.name;
                         });

TEST_F(WriteFaults, ASeamThatLetsEveryWriteThroughWritesBoth) {
    std::ofstream(folder_ / "Kolom.out", std::ios::binary) << "old report\r\n";
    std::size_t calls = 0;
    const auto failure = writeFilesAtomically(
        folder_, {{"Kolom.out", "new report\r\n"}, {"default.txt", "new data\r\n"}},
        [&](std::size_t, const std::string&) { return ++calls > 0; });
    ASSERT_FALSE(failure.has_value()) << *failure;
    EXPECT_EQ(calls, 2u);
    EXPECT_EQ(folderContents(folder_),
              (std::map<std::string, std::string>{{"Kolom.out", "new report\r\n"},
                                                  {"default.txt", "new data\r\n"}}));
}

}  // namespace
}  // namespace kolom
