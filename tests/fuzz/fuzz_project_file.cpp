// Any bytes as kolom.toml: read, or refused with a ProjectFileError and
// nothing else; a kode read holds only the codes offered, each once; and a
// kode written into a file that reads, when the file can be edited in place,
// reads back as written.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/project_file.h"

namespace {

constexpr std::array<std::string_view, 2> kCodes = {"sni2847-2019", "aci318m-19"};

std::optional<kolom::ProjectFile> read(std::string_view text) {
    try {
        return kolom::readProjectFile(text, "kolom.toml", kCodes);
    } catch (const kolom::ProjectFileError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<kolom::ProjectFile> file = read(bytes);
    if (!file) return 0;
    if (file->kode) {
        const std::vector<std::string>& k = *file->kode;
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (std::find(kCodes.begin(), kCodes.end(), k[i]) == kCodes.end()) std::abort();
            if (std::find(k.begin() + static_cast<std::ptrdiff_t>(i) + 1, k.end(), k[i]) != k.end())
                std::abort();
        }
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> written = {
        {R"("sistem")", {}},
        {R"("aci318m-19")", {"aci318m-19"}},
        {R"(["sni2847-2019", "aci318m-19"])", {"sni2847-2019", "aci318m-19"}},
    };
    for (const auto& [toml, codes] : written) {
        const auto edited = kolom::editProjectFile(bytes, {{"dasar", "kode", toml}});
        if (!edited) continue;
        const std::optional<kolom::ProjectFile> back = read(*edited);
        if (!back || !back->kode || *back->kode != codes) std::abort();
    }
    return 0;
}
