#pragma once
// The one parallel loop of the analysis (the design search, the biaxial
// surface): each index on its own, spread over the cores, returning when all
// have run. Which runtime spreads them is chosen when a program is linked:
// the window and the tests call oneTBB directly; the command-line program
// opens it in a small module only when a search runs, so that its plain run
// does not load the parallel runtime at all.

#include <cstddef>
#include <exception>
#include <vector>

namespace kolom {

// The loop's plain interface: body(context, k) for every k in [0, n). The body
// must not throw: it may run in another runtime's threads.
using IndexBody = void (*)(void* context, std::size_t index);
void forEachIndexInParallel(std::size_t n, IndexBody body, void* context);

// Fewer indices than this run in order on the calling thread. An index of
// the analysis's loops is at least a curve (0.1 to 0.4 ms); starting the
// parallel runtime, and in kolom opening its module, costs about as much as
// ten of them, so the few curves of a single case are computed on the spot.
inline constexpr std::size_t kParallelFrom = 8;

// The loop for any callable: what an index throws is kept in its slot and,
// once every index has run, the first by index is thrown here, so the outcome
// does not depend on which thread ran what.
template <class F>
void forEachIndexInParallel(std::size_t n, F& f) {
    struct Context {
        F* f;
        std::vector<std::exception_ptr> failures;
    } context{&f, std::vector<std::exception_ptr>(n)};
    const IndexBody body = [](void* c, std::size_t k) {
        auto* self = static_cast<Context*>(c);
        try {
            (*self->f)(k);
        } catch (...) {
            self->failures[k] = std::current_exception();
        }
    };
    if (n < kParallelFrom) {
        for (std::size_t k = 0; k < n; ++k) body(&context, k);
    } else {
        forEachIndexInParallel(n, body, &context);
    }
    for (const std::exception_ptr& e : context.failures)
        if (e) std::rethrow_exception(e);
}

}  // namespace kolom
