#include "input/load_file.h"

#include <string>
#include <string_view>

#include "io/atomic_files.h"
#include "translation/translate.h"

namespace kolom {

std::optional<LoadCaseFile> readLoadFile(const std::filesystem::path& path) {
    LoadCaseReader reader;
    try {
        if (!readFileInPieces(path, kLoadFileSizeLimit,
                              [&](std::string_view piece) { reader.feed(piece); }))
            return std::nullopt;
    } catch (const FileTooLarge&) {
        LoadCaseFile refused;
        refused.refusal =
            tr("berkas lebih besar dari 256 MiB dan tidak dibaca; bagilah kasus bebannya ke "
               "beberapa berkas");
        return refused;
    }
    return reader.finish();
}

}  // namespace kolom
