// kolom --svg / --png / --scale, run as a program in a fresh folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

#ifdef KOLOM_HAVE_PNG
constexpr bool kHavePng = true;
#else
constexpr bool kHavePng = false;
#endif

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PngSize {
    unsigned width = 0, height = 0;
    bool operator==(const PngSize&) const = default;
};

// The size in a PNG's header chunk; zero when the file is not a PNG.
PngSize pngSize(const fs::path& p) {
    const std::string b = readAll(p);
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        b.compare(12, 4, "IHDR") != 0) {
        return {};
    }
    auto be32 = [&](std::size_t at) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(b[at + k]);
        return v;
    };
    return {be32(16), be32(20)};
}

class PictureExport : public ::testing::Test {
protected:
    // Runs kolom quietly in the folder without a display, as on a build server.
    int kolom(const std::string& args) {
        std::vector<std::string> argv = {"-q"};
        for (std::string& w : testing::words(args)) argv.push_back(std::move(w));
        const testing::KolomRun r = testing::runKolom(
            argv, folder_, {folder_, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
        stderr_ = r.err;
        return r.status;
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder scratch_;
    const fs::path& folder_ = scratch_.path();
    std::string stderr_;
};

TEST_F(PictureExport, WritesBothPicturesBesideTheReportAtTheWindowsSize) {
    if (!kHavePng) GTEST_SKIP() << "built without Qt";
    ASSERT_EQ(kolom("--svg --png"), testing::kExampleStatus) << stderr_;
    EXPECT_EQ(files(), (std::vector<std::string>{"Kolom-diagram.png", "Kolom-diagram.svg",
                                                 "Kolom-penampang.png", "Kolom-penampang.svg",
                                                 "Kolom.out", "default.txt"}));
    EXPECT_EQ(pngSize(folder_ / "Kolom-diagram.png"), (PngSize{475, 421}));
    EXPECT_EQ(pngSize(folder_ / "Kolom-penampang.png"), (PngSize{105, 105}));
    EXPECT_NE(readAll(folder_ / "Kolom-diagram.svg").find("width=\"475\" height=\"421\""),
              std::string::npos);
    // Only kolom's own notice about the missing data file: Qt has nothing to say.
    std::istringstream lines(stderr_);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("kolom: ", 0), 0u) << line;

    // Artefacts for a person to look at.
    const fs::path artefacts = KOLOM_ARTEFACTS;
    fs::create_directories(artefacts);
    for (const char* name :
         {"Kolom-diagram.png", "Kolom-penampang.png", "Kolom-diagram.svg", "Kolom-penampang.svg"}) {
        fs::copy_file(folder_ / name, artefacts / name, fs::copy_options::overwrite_existing);
    }
}

TEST_F(PictureExport, ScaleMultipliesThePictureSize) {
    if (!kHavePng) GTEST_SKIP() << "built without Qt";
    ASSERT_EQ(kolom("--png --svg --scale 2"), testing::kExampleStatus) << stderr_;
    EXPECT_EQ(pngSize(folder_ / "Kolom-diagram.png"), (PngSize{950, 842}));
    EXPECT_EQ(pngSize(folder_ / "Kolom-penampang.png"), (PngSize{210, 210}));
    EXPECT_NE(readAll(folder_ / "Kolom-penampang.svg")
                  .find("width=\"210\" height=\"210\" viewBox=\"0 0 105 105\""),
              std::string::npos);
}

TEST_F(PictureExport, WithoutTheOptionsNoPictureIsWritten) {
    ASSERT_EQ(kolom(""), testing::kExampleStatus) << stderr_;
    EXPECT_EQ(files(), (std::vector<std::string>{"Kolom.out", "default.txt"}));
}

TEST_F(PictureExport, RefusesAScaleThatIsNotAPositiveFactor) {
    for (const char* scale : {"0", "-1", "abc", "11", "nan"}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(kolom(std::string("--png --scale ") + scale), 2);
        EXPECT_NE(stderr_.find("scale"), std::string::npos) << stderr_;
        EXPECT_TRUE(files().empty());
    }
}

TEST_F(PictureExport, PngWithoutQtIsRefusedBeforeAnythingIsWritten) {
    if (kHavePng) GTEST_SKIP() << "built with Qt";
    EXPECT_EQ(kolom("--png"), 2);
    EXPECT_NE(stderr_.find("dibangun tanpa Qt"), std::string::npos) << stderr_;
    EXPECT_TRUE(files().empty());
}

TEST_F(PictureExport, APictureThatCannotBeWrittenLeavesNoFileAtAll) {
    fs::create_directory(folder_ / "Kolom-diagram.svg");  // holds for root too
    EXPECT_EQ(kolom("--svg"), 1);
    EXPECT_NE(stderr_.find("Kolom-diagram.svg"), std::string::npos) << stderr_;
    EXPECT_EQ(files(), (std::vector<std::string>{"Kolom-diagram.svg"}));
}

}  // namespace
}  // namespace kolom
