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
    return {bin.string(), (bin / KOLOM_MODULES_FROM_BIN).lexically_normal().string()};
}

namespace {

// The module once opened, or why it could not be.
struct OpenedModule {
    void* handle = nullptr;
    std::string path;
    std::string error;
};

OpenedModule openModule() {
    OpenedModule opened;
    std::string tried;
    for (const std::string& folder : moduleFolders()) {
        const std::string path = (std::filesystem::path(folder) / kExportModuleFile).string();
        if (!tried.empty()) tried += ", ";
        tried += path;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        opened.path = path;
        // RTLD_NODELETE: Qt keeps state of its own that must outlive any unload.
        opened.handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (opened.handle == nullptr) {
            const char* why = ::dlerror();
            opened.error = tr("modul ekspor %1 tidak dapat dimuat: %2",
                              {kExportModuleFile, why != nullptr ? why : path});
        }
        return opened;
    }
    opened.error = tr("modul ekspor %1 tidak ditemukan (dicari di: %2)",
                      {kExportModuleFile, tried.empty() ? "-" : tried});
    return opened;
}

}  // namespace

void* exportEntry(const char* name) {
    static const OpenedModule opened = openModule();
    if (opened.handle == nullptr) throw std::runtime_error(opened.error);
    void* entry = ::dlsym(opened.handle, name);
    if (entry == nullptr) {
        throw std::runtime_error(
            tr("modul ekspor %1 tidak dapat dimuat: %2",
               {kExportModuleFile, tr("%1 tidak memuat %2", {opened.path, name})}));
    }
    return entry;
}

}  // namespace kolom
