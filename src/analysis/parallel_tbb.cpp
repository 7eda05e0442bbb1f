// The parallel loop on the standard parallel algorithms, whose GNU
// implementation runs on oneTBB.

#include <algorithm>
#include <execution>
#include <numeric>

#include "analysis/parallel_for.h"

namespace kolom {

void forEachIndexInParallel(std::size_t n, IndexBody body, void* context) {
    std::vector<std::size_t> index(n);
    std::iota(index.begin(), index.end(), std::size_t{0});
    std::for_each(std::execution::par, index.begin(), index.end(),
                  [&](std::size_t k) { body(context, k); });
}

}  // namespace kolom
