// kolom's parallel loop: the module's, once it is opened; the indices in
// order when it cannot be, since every body writes only its own slot and the
// results do not depend on how the work was spread.

#include "app/parallel_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/module_folders.h"

namespace kolom {
namespace {

const ParallelModuleTable* openParallelModule() {
    for (const std::string& folder : moduleFolders()) {
        const std::string path = (std::filesystem::path(folder) / kParallelModuleFile).string();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // RTLD_NODELETE: oneTBB's worker threads outlive any unload.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) return nullptr;
        const auto entry =
            reinterpret_cast<ParallelModuleEntry>(::dlsym(handle, kParallelModuleEntryName));
        return entry != nullptr ? entry() : nullptr;
    }
    return nullptr;
}

const ParallelModuleTable* parallelModule() {
    static const ParallelModuleTable* const table = openParallelModule();
    return table;
}

}  // namespace

bool parallelModuleLoaded() { return parallelModule() != nullptr; }

void forEachIndexInParallel(std::size_t n, IndexBody body, void* context) {
    if (n == 0) return;
    if (const ParallelModuleTable* table = parallelModule(); table != nullptr) {
        table->forEachIndex(n, body, context);
        return;
    }
    for (std::size_t k = 0; k < n; ++k) body(context, k);
}

}  // namespace kolom
