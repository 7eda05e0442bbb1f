#pragma once
// The parallel loop of the command-line program: oneTBB lives in the module
// kolom-parallel.so, opened on the first search that runs, so that a plain
// run neither loads nor initialises the parallel runtime.

#include <cstddef>
#include <string_view>

#include "analysis/parallel_for.h"

namespace kolom {

inline constexpr std::string_view kParallelModuleFile = "kolom-parallel.so";

// What crosses between kolom and the module: the loop's plain interface and
// nothing else. The bodies kolom hands over keep their exceptions to
// themselves (parallel_for.h), so none unwinds through the module.
struct ParallelModuleTable {
    void (*forEachIndex)(std::size_t n, IndexBody body, void* context);
};

// The module's one visible symbol, numbered with its table's layout.
using ParallelModuleEntry = const ParallelModuleTable* (*)();
inline constexpr const char* kParallelModuleEntryName = "kolom_parallel_module_1";

// Whether the module is open and runs the loop; false when it was not
// found or could not be opened, and the loop then runs the indices in order
// on the calling thread (the same results, only slower).
bool parallelModuleLoaded();

}  // namespace kolom
