// The progress line of a long design search, on a clock the tests turn by
// hand: when it shows, what it says in both languages, how it writes over
// itself on a terminal and writes whole lines elsewhere, and that a search
// run through design mode shows it on the standard error only.

#include "app/progress_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cli.h"
#include "app/design_cli.h"

namespace kolom {
namespace {

// A clock that stands still until the test moves it.
struct HandClock {
    std::shared_ptr<double> seconds = std::make_shared<double>(100);
    SecondsClock clock() const {
        return [t = seconds] { return *t; };
    }
    void set(double afterStart) const { *seconds = 100 + afterStart; }
};

std::size_t count(const std::string& s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

TEST(ProgressLine, NothingInTheFirstSecondThenALineThatWritesOverItself) {
    const HandClock t;
    std::ostringstream err;
    {
        ProgressLine line(err, {true, 0, t.clock()});
        line.sizeStarted(450, 1, 13);
        line.passStarted(10, false);
        for (int k = 0; k < 4; ++k) line.candidateDone();
        t.set(0.99);
        line.candidateDone();
        EXPECT_EQ(err.str(), "");  // a search under a second shows nothing

        t.set(1.0);
        line.candidateDone();
        const std::string first =
            "kolom: Mencari desain: h = 450 mm (ukuran 2 dari 13), kandidat 6 dari 10, 1 s";
        EXPECT_EQ(err.str(), "\r" + first);
        t.set(1.2);  // not yet a quarter second later: not drawn again
        line.candidateDone();
        EXPECT_EQ(err.str(), "\r" + first);

        // a shorter line covers the longer one with blanks
        t.set(1.3);
        line.passStarted(9, false);
        const std::string second =
            "kolom: Mencari desain: h = 450 mm (ukuran 2 dari 13), kandidat 0 dari 9, 1 s";
        EXPECT_EQ(err.str(), "\r" + first + "\r" + second + " ");

        line.sizeStarted(1000, 12, 13);
        t.set(75.5);
        line.passStarted(1200, true);
        const std::string closest =
            "kolom: Mencari kandidat terdekat: h = 1000 mm, kandidat 0 dari 1200, 1 min 15 s";
        const std::string drawn = "\r" + first + "\r" + second + " \r" + closest;
        ASSERT_EQ(err.str(), drawn);
        line.finish();
        EXPECT_EQ(err.str(), drawn + "\r" + std::string(closest.size(), ' ') + "\r");
    }
    // finished once: the destructor writes nothing more, and never a line end
    EXPECT_EQ(count(err.str(), '\n'), 0u);
    EXPECT_EQ(err.str().back(), '\r');
}

TEST(ProgressLine, ElsewhereAWholeLineEveryFewSeconds) {
    const HandClock t;
    std::ostringstream err;
    ProgressLine line(err, {false, 0, t.clock()});
    line.passStarted(2436, false);  // one size: no size in the line
    t.set(1.5);
    line.candidateDone();
    t.set(1.5 + kProgressLineInterval - 0.01);
    line.candidateDone();
    EXPECT_EQ(err.str(), "kolom: Mencari desain: kandidat 1 dari 2436, 1 s\n");
    t.set(1.5 + kProgressLineInterval);
    line.candidateDone();
    line.finish();
    EXPECT_EQ(err.str(),
              "kolom: Mencari desain: kandidat 1 dari 2436, 1 s\n"
              "kolom: Mencari desain: kandidat 3 dari 2436, 6 s\n");
    EXPECT_EQ(count(err.str(), '\r'), 0u);
}

TEST(ProgressLine, CutToTheTerminalAndInEnglish) {
    const HandClock t;
    std::ostringstream err;
    ::setenv("LANGUAGE", "en", 1);
    {
        ProgressLine line(err, {true, 40, t.clock()});
        line.sizeStarted(300, 0, 100);
        line.passStarted(888, false);
        t.set(3);
        line.candidateDone();
    }
    ::unsetenv("LANGUAGE");
    // one column short of the terminal's width
    const std::string full =
        "kolom: Searching designs: h = 300 mm (size 1 of 100), 1 of 888 candidates, 3 s";
    EXPECT_EQ(err.str(), "\r" + full.substr(0, 39) + "\r" + std::string(39, ' ') + "\r");

    std::ostringstream whole;
    ::setenv("LANGUAGE", "en", 1);
    ProgressLine log(whole, {false, 40, t.clock()});
    log.passStarted(5, true);
    t.set(10);
    log.candidateDone();
    ::unsetenv("LANGUAGE");
    EXPECT_EQ(whole.str(), "kolom: Searching the closest candidate: 1 of 5 candidates, 7 s\n");
}

// Candidates end on every thread at once: each is counted, and each line
// drawn is whole.
TEST(ProgressLine, CandidatesDoneOnManyThreads) {
    std::atomic<int> ticks{0};
    std::ostringstream err;
    {
        ProgressLine line(err, {false, 0, [&] { return 1000.0 + ticks++ * 0.01; }});
        line.passStarted(8000, false);
        std::vector<std::thread> threads;
        for (int k = 0; k < 8; ++k)
            threads.emplace_back([&] {
                for (int j = 0; j < 1000; ++j) line.candidateDone();
            });
        for (std::thread& th : threads) th.join();
        line.passStarted(8000, false);  // reads the count of the pass just ended
    }
    std::istringstream lines(err.str());
    std::string l;
    std::size_t shown = 0;
    while (std::getline(lines, l)) {
        ++shown;
        EXPECT_EQ(l.rfind("kolom: Mencari desain: kandidat ", 0), 0u) << l;
        EXPECT_NE(l.find(" dari 8000, "), std::string::npos) << l;
    }
    EXPECT_GE(shown, 2u);
}

// Design mode on a clock that runs 0.4 s at every look: the search shows its
// progress on the standard error and nothing of it on the standard output,
// which is what it is without progress; with --quiet nothing.
TEST(ProgressLine, DesignModeShowsItOnTheStandardErrorOnly) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kolom-progress-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DesignRequest request;
    request.loadsPath = "beban.csv";
    request.bars = "16,19,22";
    request.profiles = "none";
    request.curves = {CurveBasis::Standard, CurveBasis::Exact};
    request.folder = folder;
    request.sizes = "300:600:100";
    const std::vector<BiaxialCase> cases = {{"K1", 3000, 200, 150, 1}, {"K2", 1200, -80, 260, 2}};
    auto run = [&](bool quiet, bool terminal, std::string& out, std::string& err) {
        auto ticks = std::make_shared<std::atomic<int>>(0);
        request.quiet = quiet;
        request.progress = {terminal, 0, [ticks] { return 0.4 * (*ticks)++; }};
        DataKolom d = exampleDesign();
        std::ostringstream o, e;
        const auto status = runDesignMode(request, cases, d, o, e);
        out = o.str();
        err = e.str();
        return status;
    };
    std::string out, err;
    const auto status = run(false, false, out, err);
    ASSERT_EQ(status, kExitDone) << err;
    EXPECT_NE(err.find("kolom: Mencari desain: h = 300 mm (ukuran 1 dari 4), kandidat "),
              std::string::npos)
        << err;
    EXPECT_EQ(out.find("Mencari"), std::string::npos) << out;
    EXPECT_NE(out.find("Ukuran kolom h = "), std::string::npos) << out;

    std::string onTerminal, terminalErr;
    ASSERT_EQ(run(false, true, onTerminal, terminalErr), kExitDone);
    EXPECT_EQ(onTerminal, out);
    ASSERT_NE(terminalErr.find("\rkolom: Mencari desain: h = "), std::string::npos);
    EXPECT_EQ(terminalErr.back(), '\r');  // wiped before the results are printed

    std::string quietOut, quietErr;
    ASSERT_EQ(run(true, true, quietOut, quietErr), kExitDone);
    EXPECT_EQ(quietOut, "");
    EXPECT_EQ(quietErr, "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kolom
