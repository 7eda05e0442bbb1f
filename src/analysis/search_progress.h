#pragma once
// What a design search tells while it runs, so that a long one can show how
// far it has come: the size it is on, each pass over the candidates and each
// candidate done. The search only reports; what is shown, and when, is the
// listener's.

#include <cstddef>

namespace kolom {

class SearchProgress {
public:
    virtual ~SearchProgress() = default;
    // A size's search begins: h (mm), the index-th (from 0) of `count` sizes.
    virtual void sizeStarted(double h, std::size_t index, std::size_t count) = 0;
    // A pass over `candidates` begins; `closest` when it checks the given-up
    // candidates in full to find the closest.
    virtual void passStarted(std::size_t candidates, bool closest) = 0;
    // One candidate of the pass is done. Called from any thread of the search,
    // at the same time from several: an implementation must allow that.
    virtual void candidateDone() = 0;
};

}  // namespace kolom
