#include "app/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <utility>

#include "model/number_text.h"
#include "translation/translate.h"

namespace kolom {

SecondsClock steadySeconds() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

ProgressOutput standardErrorProgress() {
    ProgressOutput out;
    out.terminal = ::isatty(STDERR_FILENO) == 1;
    winsize size{};
    if (out.terminal && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0) out.columns = size.ws_col;
    return out;
}

namespace {

// "12 s", "10 min 05 s": whole seconds, in symbols that read alike in both languages.
std::string elapsedText(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    if (whole < 60) return std::to_string(whole) + " s";
    const long long s = whole % 60;
    return std::to_string(whole / 60) + " min " + (s < 10 ? "0" : "") + std::to_string(s) + " s";
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, ProgressOutput output)
    : err_(err), output_(std::move(output)) {
    if (!output_.clock) output_.clock = steadySeconds();
    start_ = now();
}

ProgressLine::~ProgressLine() { finish(); }

double ProgressLine::now() const { return output_.clock(); }

void ProgressLine::sizeStarted(double h, std::size_t index, std::size_t count) {
    const std::lock_guard lock(mutex_);
    h_ = h;
    size_ = index;
    sizes_ = count;
}

void ProgressLine::passStarted(std::size_t candidates, bool closest) {
    const std::lock_guard lock(mutex_);
    all_ = candidates;
    closest_ = closest;
    done_ = 0;
    showIfDue();
}

void ProgressLine::candidateDone() {
    ++done_;
    // a thread that finds another drawing leaves the line to it
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock.owns_lock()) showIfDue();
}

std::string ProgressLine::text(double elapsed) const {
    const std::string done = std::to_string(done_.load()), all = std::to_string(all_);
    const std::string time = elapsedText(elapsed);
    if (sizes_ > 0) {
        const std::string h = boxText(h_);
        return closest_
                   ? tr("Mencari kandidat terdekat: h = %1 mm, kandidat %2 dari %3, %4",
                        {h, done, all, time})
                   : tr("Mencari desain: h = %1 mm (ukuran %2 dari %3), kandidat %4 dari "
                        "%5, %6",
                        {h, std::to_string(size_ + 1), std::to_string(sizes_), done, all, time});
    }
    return closest_ ? tr("Mencari kandidat terdekat: kandidat %1 dari %2, %3", {done, all, time})
                    : tr("Mencari desain: kandidat %1 dari %2, %3", {done, all, time});
}

void ProgressLine::showIfDue() {
    const double t = now();
    if (t - start_ < kProgressAfter) return;
    const double interval = output_.terminal ? kProgressRedraw : kProgressLineInterval;
    if (t - lastShown_ < interval) return;
    lastShown_ = t;
    std::string line = "kolom: " + text(t - start_);
    if (!output_.terminal) {
        err_ << line << "\n" << std::flush;
        return;
    }
    // One column is left free: a line that fills the terminal's last column
    // moves the cursor to the next line on some terminals.
    if (output_.columns > 1 && line.size() >= output_.columns) line.resize(output_.columns - 1);
    const std::size_t width = line.size();
    if (width < shownWidth_) line.append(shownWidth_ - width, ' ');
    err_ << '\r' << line << std::flush;
    shownWidth_ = width;
}

void ProgressLine::finish() {
    const std::lock_guard lock(mutex_);
    if (shownWidth_ == 0) return;
    err_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
    shownWidth_ = 0;
}

}  // namespace kolom
