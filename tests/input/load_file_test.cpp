#include "input/load_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kolom {
namespace {

namespace fs = std::filesystem;

class LoadFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kolom-load-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    fs::path dir_;
};

// The file is read a mebibyte at a time: a quoted name with a line break and
// a CR LF that straddle the piece boundary read as they would whole.
TEST_F(LoadFileOnDisk, RecordsAcrossThePiecesReadWhole) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::string text = "Nama;Pu;Mu\r\n";
    while (kPiece - 3 - text.size() >= 14) text += "A;1;2\r\n";
    // a last short row whose name pads the text to 3 bytes before the boundary
    text += std::string(kPiece - 3 - text.size() - 6, 'P') + ";1;2\r\n";
    ASSERT_EQ(text.size(), kPiece - 3);
    const std::size_t rows = (text.size() - 12) / 7;  // the padded row is 7 to 13 bytes
    // the quote opens before the boundary, the name's CR is the piece's last byte
    text += "\"x\r\ny\";9.000;-1,5\r\nB;2;3\r\n";
    ASSERT_EQ(text[kPiece - 1], '\r');
    const auto file = readLoadFile(write("beban.csv", text));
    ASSERT_TRUE(file.has_value());
    ASSERT_FALSE(file->refused()) << file->refusal;
    ASSERT_EQ(file->cases.size(), rows + 2);
    const LoadCase& spanning = file->cases[rows];
    EXPECT_EQ(spanning.name, "x\r\ny");
    EXPECT_EQ(spanning.Pu, 9000);  // the decimal comma of -1,5 makes 9.000 nine thousand
    EXPECT_EQ(spanning.Mu, -1.5);
    EXPECT_EQ(file->cases.back().name, "B");
}

// A CR LF cut by the boundary is one line end, not two.
TEST_F(LoadFileOnDisk, LineNumbersCountAcrossThePieces) {
    std::string text = "Nama,Pu,Mu\r\n";                    // line 1, 12 bytes
    for (int k = 0; k < 200'000; ++k) text += "A,1,2\r\n";  // lines 2 to 200001
    text += "B,x,2\r\n";
    // 12 + 7 * 149794 + 5 = 2^20 - 1: a CR is the first piece's last byte
    ASSERT_EQ(text[(std::size_t{1} << 20) - 1], '\r');
    const auto file = readLoadFile(write("beban.csv", text));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->cases.size(), 200'000u);
    ASSERT_EQ(file->problems.size(), 1u);
    EXPECT_EQ(file->problems[0].line, 200'002);
}

TEST_F(LoadFileOnDisk, MissingUnreadableAndTooLarge) {
    EXPECT_FALSE(readLoadFile(dir_ / "tidak-ada.csv").has_value());
    // a folder, and a FIFO without a writer, which must not hang
    fs::create_directory(dir_ / "folder.csv");
    EXPECT_THROW(readLoadFile(dir_ / "folder.csv"), std::runtime_error);
    ASSERT_EQ(::mkfifo((dir_ / "fifo.csv").c_str(), 0600), 0);
    EXPECT_THROW(readLoadFile(dir_ / "fifo.csv"), std::runtime_error);
    // one byte beyond 256 MiB is refused unread (the file is sparse)
    const fs::path big = write("besar.csv", "");
    fs::resize_file(big, kLoadFileSizeLimit + 1);
    const auto refused = readLoadFile(big);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->refusal.find("256 MiB"), std::string::npos) << refused->refusal;
    EXPECT_TRUE(refused->cases.empty());
}

}  // namespace
}  // namespace kolom
