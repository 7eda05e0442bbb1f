// The module kolom-parallel.so: the parallel loop on oneTBB
// (analysis/parallel_tbb.cpp) served to kolom through the module's table.
// Everything of the module's own is hidden but its entry, so its loop never
// meets the one of the executable that opens it.

#include "app/parallel_module.h"

namespace {

constexpr kolom::ParallelModuleTable kTable{kolom::forEachIndexInParallel};

}  // namespace

// The module's only visible symbol; its name is kParallelModuleEntryName.
extern "C" __attribute__((visibility("default"))) const kolom::ParallelModuleTable*
kolom_parallel_module_1() {
    return &kTable;
}
