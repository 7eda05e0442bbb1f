// PNG and PDF export live in the module kolom-qt-export.so: kolom itself
// loads no Qt, finds the module beside itself or in ../lib/kolom/, and a
// missing or broken module is an error of its own (exit 1), never a crash.
// An installed kolom finds it at KOLOM_MODULES_FROM_BIN from its bin/ folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/example.h"
#include "support/run_kolom.h"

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

class ExportModule : public testing::KolomFolder {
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
    fs::path installedModules() const {
        return (dir_ / "prefix" / "bin" / KOLOM_MODULES_FROM_BIN).lexically_normal();
    }
    bool isPng(const fs::path& p) const { return readBytes(p).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
    // kolom copied alone into a folder of its own, with or without the module
    // in the installed place.
    fs::path copiedKolom(bool withInstalledModule) const {
        fs::create_directories(dir_ / "prefix" / "bin");
        const fs::path kolom = dir_ / "prefix" / "bin" / "kolom";
        fs::copy_file(KOLOM_BINARY, kolom);
        if (withInstalledModule) {
            fs::create_directories(installedModules());
            fs::copy_file(KOLOM_EXPORT_MODULE, installedModules() / "kolom-qt-export.so");
        }
        return kolom;
    }

    std::string stderr_;
};

TEST_F(ExportModule, KolomLinksNoQt) {
    const std::string libraries = commandOutput("ldd '" KOLOM_BINARY "'");
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
    // the module is where Qt comes in
    EXPECT_NE(commandOutput("ldd '" KOLOM_EXPORT_MODULE "'").find("libQt6Gui"), std::string::npos);
}

TEST_F(ExportModule, RendersOffscreenWhenTheDisplayCannotBeReached) {
    ASSERT_EQ(runIn(KOLOM_BINARY, "--png --annotated --pdf",
                    "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:99"),
              testing::kExampleStatus)
        << stderr_;
    EXPECT_TRUE(isPng(work() / "Kolom-diagram.png"));
    EXPECT_TRUE(isPng(work() / "Kolom-penampang.png"));
    EXPECT_TRUE(isPng(work() / "Kolom-diagram-anotasi.png"));
    EXPECT_EQ(readBytes(work() / "Kolom.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(stderr_.find("display"), std::string::npos) << stderr_;
}

TEST_F(ExportModule, IsFoundInTheInstalledPlaceAndMakesTheSameFiles) {
    const std::string args = "--png --annotated --pdf --title Uji --date 2026-01-02";
    ASSERT_EQ(runIn(KOLOM_BINARY, args), testing::kExampleStatus) << stderr_;
    const std::string diagram = readBytes(work() / "Kolom-diagram.png");
    const std::string annotated = readBytes(work() / "Kolom-diagram-anotasi.png");
    const std::string pdf = readBytes(work() / "Kolom.pdf");
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    fs::remove_all(work());
    ASSERT_EQ(runIn(copiedKolom(true), args), testing::kExampleStatus) << stderr_;
    EXPECT_EQ(readBytes(work() / "Kolom-diagram.png"), diagram);
    EXPECT_EQ(readBytes(work() / "Kolom-diagram-anotasi.png"), annotated);
    EXPECT_EQ(readBytes(work() / "Kolom.pdf"), pdf);
}

TEST_F(ExportModule, AMissingModuleIsAnErrorAndNothingIsWritten) {
    const fs::path kolom = copiedKolom(false);
    for (const char* args : {"--png", "--pdf", "--annotated --png", "--svg --pdf"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(runIn(kolom, args), 1);
        // the message names the module and every place it was looked for
        EXPECT_NE(stderr_.find("kolom-qt-export.so"), std::string::npos) << stderr_;
        EXPECT_NE(stderr_.find(installedModules().string()), std::string::npos) << stderr_;
        EXPECT_TRUE(fs::is_empty(work()));
    }
    // a run without pictures needs no module
    EXPECT_EQ(runIn(kolom, ""), testing::kExampleStatus) << stderr_;
    EXPECT_TRUE(fs::exists(work() / "Kolom.out"));
}

TEST_F(ExportModule, ABrokenModuleIsAnErrorNotACrash) {
    const fs::path kolom = copiedKolom(false);
    fs::create_directories(installedModules());
    testing::writeBytes(installedModules() / "kolom-qt-export.so", "not a library\n");
    EXPECT_EQ(runIn(kolom, "--pdf --svg"), 1);
    EXPECT_NE(stderr_.find("kolom-qt-export.so"), std::string::npos) << stderr_;
    EXPECT_TRUE(fs::is_empty(work()));
}

// A shared object that opens but is not this build's module (here the maths
// library kolom itself loads) is refused by the entry it lacks.
TEST_F(ExportModule, ALibraryWithoutTheEntryIsRefusedByName) {
    const std::string libraries = commandOutput("ldd '" KOLOM_BINARY "'");
    const std::size_t at = libraries.find("libm.so.6 => ");
    ASSERT_NE(at, std::string::npos) << libraries;
    const std::size_t from = at + std::string("libm.so.6 => ").size();
    const fs::path libm = libraries.substr(from, libraries.find(' ', from) - from);
    const fs::path kolom = copiedKolom(false);
    fs::create_directories(installedModules());
    fs::copy_file(libm, installedModules() / "kolom-qt-export.so");
    EXPECT_EQ(runIn(kolom, "--png"), 1);
    EXPECT_NE(stderr_.find("kolom_export_module_3"), std::string::npos) << stderr_;
    EXPECT_TRUE(fs::is_empty(work()));
}

}  // namespace
}  // namespace kolom
