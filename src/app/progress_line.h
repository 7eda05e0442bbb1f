#pragma once
// How far a long design search has come, on the standard error: nothing in
// its first second; then, on a terminal, one line that is written over in
// place (size, candidates done of all, time taken) and wiped when the search
// ends; on anything else (a log, a pipe) a whole line every few seconds,
// since a line written over in place is only noise in a log.

#include <atomic>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <mutex>
#include <string>

#include "analysis/search_progress.h"

namespace kolom {

// Seconds from some fixed moment; the tests give their own.
using SecondsClock = std::function<double()>;
SecondsClock steadySeconds();

// Where the progress goes and what it may do there.
struct ProgressOutput {
    bool terminal = false;    // a line written over in place; else a line every few seconds
    std::size_t columns = 0;  // the terminal's width, 0 when not known
    SecondsClock clock;       // empty: the steady clock
};

// The standard error as the process has it: a terminal or not, and its width.
ProgressOutput standardErrorProgress();

inline constexpr double kProgressAfter = 1;           // s before anything is shown
inline constexpr double kProgressRedraw = 0.25;       // s between redraws on a terminal
inline constexpr double kProgressLineInterval = 5.0;  // s between lines elsewhere

class ProgressLine final : public SearchProgress {
public:
    ProgressLine(std::ostream& err, ProgressOutput output);
    ~ProgressLine() override;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void sizeStarted(double h, std::size_t index, std::size_t count) override;
    void passStarted(std::size_t candidates, bool closest) override;
    void candidateDone() override;

    // Wipes the line from the terminal, so that what follows starts on a
    // clean one. Called by the destructor too.
    void finish();

private:
    double now() const;
    void showIfDue();  // with mutex_ held
    std::string text(double elapsed) const;

    std::ostream& err_;
    ProgressOutput output_;
    double start_ = 0;
    std::mutex mutex_;
    std::atomic<std::size_t> done_{0};
    // what the search is on; written between passes, read under mutex_
    double h_ = 0;
    std::size_t size_ = 0, sizes_ = 0, all_ = 0;
    bool closest_ = false;
    double lastShown_ = -std::numeric_limits<double>::infinity();
    std::size_t shownWidth_ = 0;  // of the line now on the terminal
};

}  // namespace kolom
