#pragma once
// Runs the real kolom binary in a fresh temporary folder and reads what it wrote.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kolom::testing {

struct RunResult {
    int status = -1;
    std::string out, err;
};

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards.
class KolomFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = std::filesystem::temp_directory_path() /
               ("kolom-cli-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs kolom with `args` (already quoted for the shell) in the folder.
    RunResult run(const std::string& args = "") const {
        const auto out = dir_ / ".stdout", err = dir_ / ".stderr";
        const std::string command = "cd '" + dir_.string() + "' && '" KOLOM_BINARY "' " + args +
                                    " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
        RunResult r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readBytes(out);
        r.err = readBytes(err);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return r;
    }

    std::filesystem::path dir_;
};

}  // namespace kolom::testing
