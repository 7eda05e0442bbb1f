#include "run/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/curve_csv.h"
#include "report/report.h"
#include "support/example.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

using kolom::testing::fixture;

class RunFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kolom-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void put(const std::string& bytes) const {
        std::ofstream(dir_ / "default.txt", std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(RunFolder, StartsFromTheExampleWhenNoDataFileExists) {
    const StartupDesign s = readStartupDesign(dir_);
    EXPECT_EQ(s.source, StartupSource::Missing);
    EXPECT_EQ(recordFromContent(s.content), exampleDesign());
}

TEST_F(RunFolder, ReadsTheExampleDataFile) {
    put(fixture("default.txt"));
    const StartupDesign s = readStartupDesign(dir_);
    EXPECT_EQ(s.source, StartupSource::File);
    EXPECT_EQ(recordFromContent(s.content), exampleDesign());
}

TEST_F(RunFolder, ARefusedOrUnreadableFileStartsTheExampleAndSaysWhy) {
    put("500,60,12,19\r\n400,30\r\n");
    StartupDesign s = readStartupDesign(dir_);
    EXPECT_EQ(s.source, StartupSource::Refused);
    EXPECT_NE(s.problem.find("baris 2: berkas berakhir setelah 6 dari 15 butirnya"),
              std::string::npos)
        << s.problem;
    EXPECT_EQ(recordFromContent(s.content), exampleDesign());

    // A folder where the file should be cannot be read, also by root.
    fs::remove(dir_ / "default.txt");
    fs::create_directory(dir_ / "default.txt");
    s = readStartupDesign(dir_);
    EXPECT_EQ(s.source, StartupSource::Unreadable);
    EXPECT_FALSE(s.problem.empty());
}

// A design kept under a name of its own: read from that file, saved to it
// (listed as the design, so it is replaced before the report), and
// default.txt of the folder is neither read nor written.
TEST_F(RunFolder, ADesignUnderAnotherNameIsReadAndSavedUnderIt) {
    const std::string name = "kolom lantai 2.txt";
    std::ofstream(dir_ / name, std::ios::binary) << fixture("default.txt");
    put("500,60\r\n");  // a refused default.txt beside it
    const StartupDesign s = readStartupDesign(dir_, name);
    EXPECT_EQ(s.source, StartupSource::File);
    EXPECT_EQ(recordFromContent(s.content), exampleDesign());

    const DataKolom d = exampleDesign();
    const RunFiles files = runFiles(d, Hitung(d, profileFor(d)), {.dataFileName = name});
    const auto ordered = files.inOrder();
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0].name, name);
    EXPECT_EQ(ordered[1].name, "Kolom.out");
    ASSERT_EQ(writeRunFiles(dir_, files), std::nullopt);
    std::ifstream in(dir_ / "default.txt", std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "500,60\r\n");
}

// The example's report and data file, byte for byte as the fixtures hold
// them, in the order they are written; the CSV only when asked for.
TEST_F(RunFolder, WritesTheFilesOfTheExampleRun) {
    const DataKolom d = exampleDesign();
    const HasilKurva result = Hitung(d, profileFor(d));

    const auto plain = runFiles(d, result).inOrder();
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].name, "default.txt");
    EXPECT_EQ(plain[1].name, "Kolom.out");

    const RunFiles files = runFiles(d, result, {.csv = true});
    ASSERT_EQ(files.inOrder().size(), 3u);
    EXPECT_EQ(files.inOrder()[2].name, kCurveCsvFileName);

    ASSERT_EQ(writeRunFiles(dir_, files), std::nullopt);
    std::ifstream report(dir_ / "Kolom.out", std::ios::binary);
    std::ostringstream text;
    text << report.rdbuf();
    EXPECT_EQ(text.str(), fixture("Kolom.out"));
    EXPECT_EQ(fixture("default.txt").size(), 65u);
    EXPECT_EQ(files.inOrder()[0].bytes, fixture("default.txt"));
    EXPECT_TRUE(fs::exists(dir_ / kCurveCsvFileName));
}

std::vector<std::string> namesOf(const std::vector<OutputFile>& files) {
    std::vector<std::string> names;
    for (const OutputFile& f : files) names.push_back(f.name);
    return names;
}

// The order is the kinds', never the names': the names below would mislead
// any rule that looked at how they end.
TEST(RunFileOrder, EachFileGoesBehindItsKindWhateverOrderItIsAddedIn) {
    RunFiles files;
    files.add(RunFileKind::Pdf, {"Kolom.pdf", ""});
    files.add(RunFileKind::Csv, {"Kolom-kurva.csv", ""});
    files.addAll(RunFileKind::Picture, {{"Kolom-diagram.svg", ""}, {"Kolom-penampang.svg", ""}});
    files.add(RunFileKind::Report, {"Kolom.out", ""});
    files.add(RunFileKind::Backup, {"default.txt.bak.1", ""});
    files.add(RunFileKind::Design, {"default.txt", ""});
    files.add(RunFileKind::Csv, {"Kolom-kurva-eksak.csv", ""});
    files.add(RunFileKind::Picture, {"Kolom-diagram-anotasi.png.bak", ""});
    EXPECT_EQ(namesOf(files.inOrder()),
              (std::vector<std::string>{"default.txt.bak.1", "default.txt", "Kolom.out",
                                        "Kolom-diagram.svg", "Kolom-penampang.svg",
                                        "Kolom-diagram-anotasi.png.bak", "Kolom-kurva.csv",
                                        "Kolom-kurva-eksak.csv", "Kolom.pdf"}));
}

// The window's first save after a refused start-up, with an older copy
// already kept: the second copy is renamed into place before default.txt
// replaces the file it copies, then the report and the CSV.
TEST_F(RunFolder, TheSecondCopyOfAnUnusedDataFileIsReplacedFirst) {
    put("refused");
    std::ofstream(dir_ / "default.txt.bak") << "older copy";
    const DataFileCopy copy = copyOfUnusedDataFile(dir_);
    ASSERT_TRUE(copy.copy);
    const DataKolom d = exampleDesign();
    RunFiles files = runFiles(d, Hitung(d, profileFor(d)), {.csv = true});
    files.add(RunFileKind::Backup, *copy.copy);

    std::vector<std::string> renamed;
    const auto failure =
        writeRunFiles(dir_, files, [&](WriteStep step, std::size_t, const std::string& name) {
            if (step == WriteStep::Rename) renamed.push_back(name);
            return true;
        });
    ASSERT_EQ(failure, std::nullopt);
    EXPECT_EQ(renamed, (std::vector<std::string>{"default.txt.bak.1", "default.txt", "Kolom.out",
                                                 kCurveCsvFileName}));
    std::ifstream kept(dir_ / "default.txt.bak.1", std::ios::binary);
    std::ostringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), "refused");
    EXPECT_EQ(files.inOrder()[1].bytes, fixture("default.txt"));
}

TEST_F(RunFolder, KeepsACopyOfTheUnusedDataFileUnderAFreeName) {
    EXPECT_FALSE(copyOfUnusedDataFile(dir_).copy);  // nothing to keep
    put("refused");
    std::ofstream(dir_ / "default.txt.bak") << "older copy";
    const DataFileCopy c = copyOfUnusedDataFile(dir_);
    ASSERT_TRUE(c.copy);
    EXPECT_EQ(c.copy->name, "default.txt.bak.1");
    EXPECT_EQ(c.copy->bytes, "refused");
}

}  // namespace
}  // namespace kolom
