// The PNG export lives in the module kolom-png.so: kolom itself loads no Qt,
// finds the module beside itself or in ../lib/kolom/, and a missing or broken
// module is an error of its own (exit 1), never a crash.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_kolom.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

class PngModule : public testing::KolomFolder {
protected:
    // Runs `binary` in the work folder with `environment` (env arguments).
    int runIn(const fs::path& binary, const std::string& args,
              const std::string& environment = "-u QT_QPA_PLATFORM") {
        const fs::path err = dir_ / ".stderr";
        const std::string command = "cd '" + work().string() + "' && env " + environment + " '" +
                                    binary.string() + "' -q " + args + " 2>'" + err.string() +
                                    "' </dev/null";
        const int raw = std::system(command.c_str());
        stderr_ = readBytes(err);
        fs::remove(err);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    fs::path work() const {
        fs::create_directories(dir_ / "work");
        return dir_ / "work";
    }
    bool isPng(const fs::path& p) const { return readBytes(p).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
    // kolom copied alone into a folder of its own, with or without the module
    // in the installed place.
    fs::path copiedKolom(bool withInstalledModule) const {
        fs::create_directories(dir_ / "prefix" / "bin");
        const fs::path kolom = dir_ / "prefix" / "bin" / "kolom";
        fs::copy_file(KOLOM_BINARY, kolom);
        if (withInstalledModule) {
            fs::create_directories(dir_ / "prefix" / "lib" / "kolom");
            fs::copy_file(KOLOM_PNG_MODULE, dir_ / "prefix" / "lib" / "kolom" / "kolom-png.so");
        }
        return kolom;
    }

    std::string stderr_;
};

TEST_F(PngModule, KolomLinksNoQt) {
    const std::string libraries = commandOutput("ldd '" KOLOM_BINARY "'");
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
    // the module is where Qt comes in
    EXPECT_NE(commandOutput("ldd '" KOLOM_PNG_MODULE "'").find("libQt6Gui"), std::string::npos);
}

TEST_F(PngModule, RendersOffscreenWhenTheDisplayCannotBeReached) {
    ASSERT_EQ(runIn(KOLOM_BINARY, "--png", "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:99"), 0)
        << stderr_;
    EXPECT_TRUE(isPng(work() / "Kolom-diagram.png"));
    EXPECT_TRUE(isPng(work() / "Kolom-penampang.png"));
    EXPECT_EQ(stderr_.find("display"), std::string::npos) << stderr_;
}

TEST_F(PngModule, IsFoundInTheInstalledPlaceAndDrawsTheSamePictures) {
    ASSERT_EQ(runIn(KOLOM_BINARY, "--png"), 0) << stderr_;
    const std::string fromBuildTree = readBytes(work() / "Kolom-diagram.png");
    fs::remove_all(work());
    ASSERT_EQ(runIn(copiedKolom(true), "--png"), 0) << stderr_;
    EXPECT_EQ(readBytes(work() / "Kolom-diagram.png"), fromBuildTree);
}

TEST_F(PngModule, AMissingModuleIsAnErrorAndNothingIsWritten) {
    const fs::path kolom = copiedKolom(false);
    EXPECT_EQ(runIn(kolom, "--png"), 1);
    // the message names the module and every place it was looked for
    EXPECT_NE(stderr_.find("kolom-png.so"), std::string::npos) << stderr_;
    EXPECT_NE(stderr_.find((dir_ / "prefix" / "lib" / "kolom").string()), std::string::npos)
        << stderr_;
    EXPECT_TRUE(fs::is_empty(work()));
    // a run without pictures needs no module
    EXPECT_EQ(runIn(kolom, ""), 0) << stderr_;
    EXPECT_TRUE(fs::exists(work() / "Kolom.out"));
}

TEST_F(PngModule, ABrokenModuleIsAnErrorNotACrash) {
    const fs::path kolom = copiedKolom(false);
    fs::create_directories(dir_ / "prefix" / "lib" / "kolom");
    testing::writeBytes(dir_ / "prefix" / "lib" / "kolom" / "kolom-png.so", "not a library\n");
    EXPECT_EQ(runIn(kolom, "--png --svg"), 1);
    EXPECT_NE(stderr_.find("kolom-png.so"), std::string::npos) << stderr_;
    EXPECT_TRUE(fs::is_empty(work()));
}

}  // namespace
}  // namespace kolom
