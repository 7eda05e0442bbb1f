/*
 * Names the executable's own folder, then the installed module folder relative to it, or nothing
 * when the link to the executable cannot be read.
 */
#include "app/module_folders.h"

#include <filesystem>
#include <system_error>

namespace kolom {

std::vector<std::string> moduleFolders() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path bin = exe.parent_path();
    return {bin.string(), (bin / KOLOM_MODULES_FROM_BIN).lexically_normal().string()};
}

}  // namespace kolom
