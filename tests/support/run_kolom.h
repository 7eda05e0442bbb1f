#pragma once
// The one way the tests run the real kolom binary (KOLOM_BINARY): spawned
// without a shell, in a given folder, with its standard output and error
// caught in files and a guard against a hang; plus fresh temporary folders.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"

extern char** environ;

namespace kolom::testing {

// A fresh folder under the temporary directory, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kolom-test.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct KolomRun {
    bool exited = false;  // false: killed by a signal or stopped as hung
    int status = -1;
    std::string out, err;
};

struct RunIn {
    std::filesystem::path folder;         // the working folder; empty: the test's own
    std::vector<std::string> unsetNames;  // environment variables kolom must not see
};

// Runs kolom with `args`; its output goes through hidden files of `scratch`.
// A run still going after a generous limit counts as hung and is killed: the
// limit only guards against a hang, it measures nothing.
inline KolomRun runKolom(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                         const RunIn& in = {}) {
    const std::filesystem::path outPath = scratch / ".kolom-test-stdout";
    const std::filesystem::path errPath = scratch / ".kolom-test-stderr";
    std::vector<std::string> argv = {KOLOM_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        bool unset = false;
        for (const std::string& name : in.unsetNames) {
            unset = unset ||
                    (std::strncmp(*e, name.c_str(), name.size()) == 0 && (*e)[name.size()] == '=');
        }
        if (!unset) envp.push_back(*e);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!in.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, in.folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    KolomRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << KOLOM_BINARY << ": " << std::strerror(spawned);
        return run;
    }
    int wstatus = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pid_t done = 0;
    while ((done = ::waitpid(pid, &wstatus, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "kolom hung";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.exited = done == pid && WIFEXITED(wstatus);
    if (run.exited) run.status = WEXITSTATUS(wstatus);
    if (done == pid && WIFSIGNALED(wstatus)) {
        ADD_FAILURE() << "kolom died of signal " << WTERMSIG(wstatus);
    }
    run.out = readBytes(outPath);
    run.err = readBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

// The words of a command line without quotes: "--loads loads.csv -q".
inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// A fresh working folder per test, in which run() starts kolom.
class KolomFolder : public ::testing::Test {
protected:
    KolomRun run(const std::string& args = "") const {
        return runKolom(words(args), dir_, {dir_, {}});
    }
    TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path();
};

}  // namespace kolom::testing
