// Any bytes as kolom.toml: the reader refuses them with a message or reads
// them (the TOML library seeing only text of the grammar, so that none of its
// undefined behaviour is reached), and settings it reads are written to a new
// file that reads back as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "input/project_file.h"
#include "run/project_settings.h"
#include "run/run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kolom::ProjectFile file;
    try {
        file = kolom::readProjectFile(text, "kolom.toml", kolom::codeNames());
    } catch (const kolom::ProjectFileError& e) {
        if (std::string_view(e.what()).empty()) std::abort();
        return 0;
    }
    for (const std::string& w : file.warnings) {
        if (w.empty()) std::abort();
    }
    const kolom::ProjectSettings s = kolom::settingsOf(file);
    const kolom::ProjectFileText fresh = kolom::projectFileText(s, std::nullopt);
    if (kolom::settingsOf(kolom::readProjectFile(fresh.text, "kolom.toml", kolom::codeNames())) !=
        s)
        std::abort();
    return 0;
}
