#include "app/export_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "model/translate.h"

namespace kolom {

std::vector<std::string> moduleFolders() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path bin = exe.parent_path();
    return {bin.string(), (bin.parent_path() / "lib" / "kolom").string()};
}

PictureEntry loadPictureEntry(std::string_view moduleFile, const char* entryName) {
    std::string tried;
    std::string reason;
    for (const std::string& folder : moduleFolders()) {
        const std::string path = (std::filesystem::path(folder) / moduleFile).string();
        if (!tried.empty()) tried += ", ";
        tried += path;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // RTLD_NODELETE: Qt keeps state of its own that must outlive any unload.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            reason = why != nullptr ? why : path;
            break;
        }
        if (void* entry = ::dlsym(handle, entryName)) {
            return reinterpret_cast<PictureEntry>(entry);
        }
        reason = tr("%1 tidak memuat %2", {path, entryName});
        break;
    }
    if (reason.empty()) {
        throw std::runtime_error(tr("modul ekspor %1 tidak ditemukan (dicari di: %2)",
                                    {moduleFile, tried.empty() ? "-" : tried}));
    }
    throw std::runtime_error(tr("modul ekspor %1 tidak dapat dimuat: %2", {moduleFile, reason}));
}

}  // namespace kolom
