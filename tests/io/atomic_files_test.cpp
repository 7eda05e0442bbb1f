#include "io/atomic_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kolom {
namespace {

namespace fs = std::filesystem;

class AtomicFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kolom-io-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string contents(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(AtomicFiles, WritesNewFilesAndReplacesOldOnesKeepingPermissions) {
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
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 2u);  // no temporary or backup left behind
}

TEST_F(AtomicFiles, ReadFileIfExistsTellsMissingFromUnreadable) {
    EXPECT_FALSE(readFileIfExists(dir_ / "none.txt"));
    std::ofstream(dir_ / "x.txt", std::ios::binary) << "abc";
    EXPECT_EQ(readFileIfExists(dir_ / "x.txt"), "abc");
    fs::create_directory(dir_ / "d.txt");
    EXPECT_THROW(readFileIfExists(dir_ / "d.txt"), std::runtime_error);
}

}  // namespace
}  // namespace kolom
