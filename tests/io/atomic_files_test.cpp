/*
 * Runs the atomic writer and the limited reader against real files, and the replacement order
 * against plain lists in memory. writeFilesAtomically returns nothing on success and a message on
 * failure, so ASSERT_FALSE around a call means that it worked. Each fixture test has a folder to
 * itself, which lets a count of its entries reveal a forgotten temporary as well as a missing
 * file.
 */
#include "io/atomic_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kolom {
namespace {

namespace fs = std::filesystem;

class AtomicFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("kolom-io-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so remains of an interrupted run could sit under the same name
        // and upset entries().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file that cannot be opened also gives "", so an expected empty text does not prove that
    // the file exists; entries() has to show that.
    std::string contents(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts direct children only: a subfolder or a link is one entry, whatever is behind it.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(AtomicFiles, WritesNewFilesAndReplacesOldOnesKeepingPermissions) {
    // The length 3 is needed because the text holds a zero byte, where a string built from the
    // bare literal would end after one byte.
    ASSERT_FALSE(
        writeFilesAtomically(dir_, {{"a.txt", "one\r\n"}, {"b.txt", std::string("\xD8\0x", 3)}}));
    EXPECT_EQ(contents("a.txt"), "one\r\n");
    EXPECT_EQ(contents("b.txt"), std::string("\xD8\0x", 3));
    ::chmod((dir_ / "a.txt").c_str(), 0640);
    ASSERT_FALSE(writeFilesAtomically(dir_, {{"a.txt", "two"}, {"b.txt", ""}}));
    EXPECT_EQ(contents("a.txt"), "two");
    EXPECT_EQ(contents("b.txt"), "");
    struct stat st {};
    ::stat((dir_ / "a.txt").c_str(), &st);
    // st_mode also holds the file type; the mask keeps the permission bits. Under the common umask
    // 022 a newly created file would show 0644 here, so 0640 must have come from the old file.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 2u);  // no temporary or backup left behind
}

TEST_F(AtomicFiles, ReadFileIfExistsTellsMissingFromUnreadable) {
    // Three answers are kept apart: a missing file gives an empty optional, a readable one its
    // bytes, and something that exists but cannot be read as a file throws.
    EXPECT_FALSE(readFileIfExists(dir_ / "none.txt"));
    std::ofstream(dir_ / "x.txt", std::ios::binary) << "abc";
    EXPECT_EQ(readFileIfExists(dir_ / "x.txt"), "abc");
    fs::create_directory(dir_ / "d.txt");
    EXPECT_THROW(readFileIfExists(dir_ / "d.txt"), std::runtime_error);
}

TEST_F(AtomicFiles, ALinkIsWrittenThroughToItsTargetWhichKeepsItsMode) {
    fs::create_directory(dir_ / "real");
    std::ofstream(dir_ / "real" / "design.txt", std::ios::binary) << "old";
    ::chmod((dir_ / "real" / "design.txt").c_str(), 0604);
    // The relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("real/design.txt", dir_ / "default.txt");
    ASSERT_FALSE(writeFilesAtomically(dir_, {{"default.txt", "new"}}));
    // Renaming a temporary onto the link's name would replace the link itself and leave the target
    // old, so the writer has to follow the link first.
    EXPECT_TRUE(fs::is_symlink(dir_ / "default.txt"));
    EXPECT_EQ(contents("real/design.txt"), "new");
    struct stat st {};
    ::stat((dir_ / "real" / "design.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(entries(), 2u);
    // The target's folder is counted too, since a temporary could have been left there instead.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

TEST_F(AtomicFiles, ADanglingLinkOrADirectoryRefusesTheWholeRun) {
    std::ofstream(dir_ / "default.txt", std::ios::binary) << "old";
    // The folder "gone" is never made, so the link leads to a place where no file can be created.
    fs::create_symlink("gone/Kolom.out", dir_ / "Kolom.out");
    const auto failure =
        writeFilesAtomically(dir_, {{"Kolom.out", "new report"}, {"default.txt", "new"}});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find((dir_ / "Kolom.out").string()), std::string::npos) << *failure;
    EXPECT_NE(failure->find("tidak ada berkas yang diganti"), std::string::npos) << *failure;
    // default.txt could have been written on its own; one unusable name holds back the whole set.
    EXPECT_EQ(contents("default.txt"), "old");  // not replaced although it comes first
    EXPECT_EQ(entries(), 2u);
}

TEST_F(AtomicFiles, StaleTemporariesOfOurNamingAreRemovedYoungOnesKept) {
    for (const char* name : {".kolom-AbC123", ".kolom-young1", ".kolom-toolong1", "keep.txt"})
        std::ofstream(dir_ / name) << "x";
    const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // .kolom-young1 is left out and keeps its fresh time. It has the same form as .kolom-AbC123,
    // six characters after the prefix, so age alone decides between these two.
    for (const char* name : {".kolom-AbC123", ".kolom-toolong1", "keep.txt"})
        fs::last_write_time(dir_ / name, twoHoursAgo);
    // The clean-up has no call of its own; it happens as part of a write into the folder.
    ASSERT_FALSE(writeFilesAtomically(dir_, {{"Kolom.out", "r"}}));
    EXPECT_FALSE(fs::exists(dir_ / ".kolom-AbC123"));
    EXPECT_TRUE(fs::exists(dir_ / ".kolom-young1"));    // a concurrent run's
    EXPECT_TRUE(fs::exists(dir_ / ".kolom-toolong1"));  // not our pattern
    EXPECT_TRUE(fs::exists(dir_ / "keep.txt"));
    EXPECT_TRUE(isTemporaryName(".kolom-Zz09aB"));
    // Six characters are not enough: the dot is outside the letters and digits a temporary name
    // may have.
    EXPECT_FALSE(isTemporaryName(".kolom-Zz09a."));
}

TEST(ReplacementOrder, TheDesignFirstThenTheReportThenTheRest) {
    const auto ordered = inReplacementOrder({{"Kolom-kurva.csv", ""},
                                             {"Kolom-diagram.svg", ""},
                                             {"Kolom.out", ""},
                                             {"notes", ""},
                                             {"default.txt", ""},
                                             {"default.txt.bak", ""}});
    std::vector<std::string> names;
    for (const OutputFile& f : ordered) names.push_back(f.name);
    // The backup leads, so a run that stops part-way has the old data in place before the design
    // is replaced. The diagram precedes the curve although it was given after it.
    EXPECT_EQ(names, (std::vector<std::string>{"default.txt.bak", "default.txt", "Kolom.out",
                                               "Kolom-diagram.svg", "Kolom-kurva.csv", "notes"}));
}

// A design saved under a name of the user's (even one that looks like a
// backup or a CSV) is marked as the data file and still precedes the report.
TEST(ReplacementOrder, AMarkedDataFileOfAnyNameGoesBeforeTheReport) {
    for (const char* name : {"rancangan A.txt", "kolom", "lama.bak", "kolom.csv"}) {
        // The marked file is given last, so its second place comes from the mark and not from the
        // input order; only the backup stays ahead of it.
        const auto ordered = inReplacementOrder({{"Kolom.out", ""},
                                                 {"default.txt.bak", ""},
                                                 {"Kolom-diagram.png", ""},
                                                 {name, "", true}});
        std::vector<std::string> names;
        for (const OutputFile& f : ordered) names.push_back(f.name);
        EXPECT_EQ(names, (std::vector<std::string>{"default.txt.bak", name, "Kolom.out",
                                                   "Kolom-diagram.png"}))
            << name;
    }
}

TEST_F(AtomicFiles, AFileAboveTheLimitIsRefusedUnread) {
    // The two files sit on either side of the edge: exactly the limit is still read, one byte more
    // throws.
    std::ofstream(dir_ / "big.txt", std::ios::binary) << std::string(kDataFileSizeLimit + 1, 'x');
    std::ofstream(dir_ / "fits.txt", std::ios::binary) << std::string(kDataFileSizeLimit, 'x');
    EXPECT_THROW(readFileIfExists(dir_ / "big.txt", kDataFileSizeLimit), std::runtime_error);
    EXPECT_EQ(readFileIfExists(dir_ / "fits.txt", kDataFileSizeLimit)->size(), kDataFileSizeLimit);
    // Without a limit argument the same oversized file is read whole, so the limit is the caller's
    // choice.
    EXPECT_EQ(readFileIfExists(dir_ / "big.txt")->size(), kDataFileSizeLimit + 1);
}

}  // namespace
}  // namespace kolom
