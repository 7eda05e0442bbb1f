// A write that fails part-way, injected through the WriteFault seam as a full
// disk would make it: nothing may change in the folder, whichever file fails.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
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
    WriteStep step;
    std::size_t failingIndex;  // in the order given: kNames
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

// The window's first save after a refused start-up with an older copy kept:
// the copy must be renamed first, although its name sorts last.
const std::vector<std::string> kNames = {"default.txt.bak.1", "default.txt", "Kolom.out"};

TEST_P(WriteFaults, EveryFileIsWholeAndTheMessageSaysWhichAreNew) {
    const FaultCase& c = GetParam();
    const std::vector<OutputFile> files = {{kNames[0], "refused data\r\n"},
                                           {kNames[1], "new data\r\n"},
                                           {kNames[2], "new report\r\n"}};
    if (c.oldFilesExist) {
        for (const std::string& name : kNames) std::ofstream(folder_ / name) << "old " << name;
    }
    const auto before = folderContents(folder_);

    std::vector<std::pair<WriteStep, std::string>> asked;
    const auto failure = writeFilesAtomically(
        folder_, files, [&](WriteStep step, std::size_t k, const std::string& name) {
            asked.emplace_back(step, name);
            return !(step == c.step && k == c.failingIndex);
        });

    ASSERT_TRUE(failure.has_value());
    const std::string& failed = kNames[c.failingIndex];
    EXPECT_NE(failure->find((folder_ / failed).string()), std::string::npos) << *failure;
    EXPECT_NE(failure->find(c.step == WriteStep::Write ? "No space left on device"
                                                       : "No such file or directory"),
              std::string::npos)
        << *failure;
    // every write comes before any rename, each in the order given
    std::vector<std::pair<WriteStep, std::string>> expected;
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (c.step == WriteStep::Write && k > c.failingIndex) break;
        expected.emplace_back(WriteStep::Write, kNames[k]);
    }
    for (std::size_t k = 0; c.step == WriteStep::Rename && k <= c.failingIndex; ++k)
        expected.emplace_back(WriteStep::Rename, kNames[k]);
    EXPECT_EQ(asked, expected);

    // The files before a failed rename are new, the others as they were; a
    // failed write replaces nothing. No temporary is left behind.
    auto now = before;
    const std::size_t replaced = c.step == WriteStep::Rename ? c.failingIndex : 0;
    for (std::size_t k = 0; k < replaced; ++k) {
        for (const OutputFile& f : files) {
            if (f.name == kNames[k]) now[f.name] = f.bytes;
        }
    }
    EXPECT_EQ(folderContents(folder_), now);
    if (replaced == 0) {
        EXPECT_NE(failure->find("tidak ada berkas yang diganti"), std::string::npos) << *failure;
    } else {
        std::string done, kept;
        for (std::size_t k = 0; k < kNames.size(); ++k)
            ((k < replaced) ? done : kept) +=
                (((k < replaced) ? done : kept).empty() ? "" : ", ") + kNames[k];
        EXPECT_NE(failure->find("sudah diganti: " + done + "; tidak diganti: " + kept),
                  std::string::npos)
            << *failure;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WritesAndRenames, WriteFaults,
    testing::Values(FaultCase{"FirstWriteOverOldFiles", WriteStep::Write, 0, true},
                    FaultCase{"LastWriteOverOldFiles", WriteStep::Write, 2, true},
                    FaultCase{"SecondWriteInAnEmptyFolder", WriteStep::Write, 1, false},
                    FaultCase{"FirstRenameOverOldFiles", WriteStep::Rename, 0, true},
                    FaultCase{"SecondRenameOverOldFiles", WriteStep::Rename, 1, true},
                    FaultCase{"LastRenameInAnEmptyFolder", WriteStep::Rename, 2, false}),
    [](const testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

}  // namespace
}  // namespace kolom
