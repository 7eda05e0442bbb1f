#include "app/export_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "translation/translate.h"

namespace kolom {

#if KOLOM_EXPORT_MODULE_BUILT
namespace {

// The module's table once opened, or why it could not be.
struct OpenedModule {
    const ExportModuleTable* table = nullptr;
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
        // RTLD_NODELETE: Qt keeps state of its own that must outlive any unload.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            opened.error = tr("modul ekspor %1 tidak dapat dimuat: %2",
                              {kExportModuleFile, why != nullptr ? why : path});
            return opened;
        }
        const auto entry =
            reinterpret_cast<ExportModuleEntry>(::dlsym(handle, kExportModuleEntryName));
        opened.table = entry != nullptr ? entry() : nullptr;
        if (opened.table == nullptr) {
            opened.error =
                tr("modul ekspor %1 tidak dapat dimuat: %2",
                   {kExportModuleFile, tr("%1 tidak memuat %2", {path, kExportModuleEntryName})});
        }
        return opened;
    }
    opened.error = tr("modul ekspor %1 tidak ditemukan (dicari di: %2)",
                      {kExportModuleFile, tried.empty() ? "-" : tried});
    return opened;
}

const ExportModuleTable& moduleTable() {
    static const OpenedModule opened = openModule();
    if (opened.table == nullptr) throw std::runtime_error(opened.error);
    return *opened.table;
}

// The exports made by the module, which is opened on the first of them.
class ModuleExporter final : public Exporter {
public:
    bool available() const override { return true; }

    std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p,
                                        const HasilKurva& r, double scale,
                                        const std::vector<LoadCase>* loadCases,
                                        const CurveList& further,
                                        const std::vector<CheckedCase>* checked) const override {
        const PictureJob job{&d, &p, &r, scale, loadCases, &further, checked};
        std::vector<OutputFile> files;
        std::string error;
        if (!moduleTable().pngPictures(&job, &files, &error)) throw std::runtime_error(error);
        return files;
    }

    OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                            const std::vector<CheckedCase>& cases, double scale,
                            const CurveList& further, std::size_t caseCount) const override {
        const AnnotatedJob job{&d, &r, &cases, scale, &further, caseCount};
        OutputFile file;
        std::string error;
        if (!moduleTable().annotatedPng(&job, &file, &error)) throw std::runtime_error(error);
        return file;
    }

    OutputFile biaxialPng(const BiaxialPicture& picture, double scale) const override {
        const BiaxialJob job{&picture, scale};
        OutputFile file;
        std::string error;
        if (!moduleTable().biaxialPng(&job, &file, &error)) throw std::runtime_error(error);
        return file;
    }

    OutputFile pdfReport(const ReportContent& content) const override {
        OutputFile file;
        std::string error;
        if (!moduleTable().pdfReport(&content, &file, &error)) throw std::runtime_error(error);
        return file;
    }
};

}  // namespace
#endif

const Exporter& exportModule() {
#if KOLOM_EXPORT_MODULE_BUILT
    static const ModuleExporter exporter;
#else
    static const MissingExporter exporter;
#endif
    return exporter;
}

}  // namespace kolom
