// The window's rewrite of kolom.toml on any old text with any settings: the
// new text is read back and holds the settings, and, when the old text is
// TOML, every value of it the window does not write (but those the rewrite
// names as refused) as it was, and nothing more. A text that is not TOML is
// written anew. The first 8 bytes choose the settings (the first byte's bits
// the code, the spiral, srpmk, a tie that follows the bars and the spiral's
// values), the rest (when the first byte's lowest bit is set) is the old file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "input/project_file.h"
#include "input/toml_syntax.h"
#include "run/project_settings.h"
#include "run/run.h"
#include "support/project_rewrite_check.h"

namespace {

// Report texts a user may type, each a trap for some way of writing TOML.
constexpr std::array<std::string_view, 12> kTexts = {
    "Gedung A",
    "Gedung \"B\"",
    "C:\\proyek\\",
    "baris 1\nbaris 2",
    "\xC3\xA9 \xCF\xB0",
    "'''",
    "\"\"\"",
    "# bukan komentar",
    "a = 1",
    "[dasar]",
    "\t\r",
    " ",
};

kolom::ProjectSettings settingsFrom(const std::uint8_t* b) {
    kolom::ProjectSettings s;
    // the code in force, or the standard curve alone
    if ((b[0] & 2) == 0) s.codes.clear();
    s.basis.transverse = (b[0] & 4) != 0 ? kolom::Transverse::Spiral : kolom::Transverse::Tied;
    kolom::DetailingSettings& d = s.detailing;
    d.transverse = s.basis.transverse;
    d.srpmk = (b[0] & 8) != 0;
    // lengths from 0.5 to 1000 mm, with fractions
    d.selimut = 0.5 + b[1] * 3.9;
    // a tie that follows the bars is no setting, so no line
    if ((b[0] & 16) == 0) d.sengkang = 0.5 + b[2] / 7.0;
    d.agregat = 1 + b[3] * 1.25;
    // the spiral's keys are always written: their defaults or fractions
    if ((b[0] & 32) != 0) d.spiral = 0.5 + b[3] / 3.0;
    if ((b[0] & 64) != 0) d.jarak_spiral = 1 + b[1] * 3.9;
    if ((b[0] & 128) != 0) d.fyt = 240 + b[2] * 1.7;
    const unsigned fields = b[4] | (b[5] << 8u);
    std::size_t k = 0;
    for (const auto& [key, field] : kolom::kProyekKeys) {
        if ((fields >> k & 1u) != 0)
            s.identification.*field = std::string(kTexts[(b[6] + k * b[7]) % kTexts.size()]);
        ++k;
    }
    return s;
}

[[noreturn]] void fail(const char* why, const std::string& text) {
    std::fprintf(stderr, "%s\n--- new text ---\n%s\n", why, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const kolom::ProjectSettings s = settingsFrom(data);
    std::optional<std::string> old;
    if ((data[0] & 1) != 0) old = std::string(reinterpret_cast<const char*>(data) + 8, size - 8);
    const kolom::ProjectFileText t = kolom::projectFileText(s, old);
    try {
        if (kolom::settingsOf(kolom::readProjectFile(t.text, "kolom.toml", kolom::codeNames())) !=
            s)
            fail("the settings do not read back", t.text);
    } catch (const kolom::ProjectFileError& e) {
        fail(e.what(), t.text);
    }
    if (!old) return 0;
    bool isToml = !kolom::scanToml(*old).error;
    if (isToml) {
        try {
            (void)toml::parse(*old);
        } catch (const toml::parse_error&) {
            isToml = false;
        }
    }
    if (!isToml) {
        if (!t.rewritten) fail("a text that is not TOML was edited in place", t.text);
        return 0;
    }
    if (const auto lost = kolom::testing::valuesNotKept(*old, t.text, t.dropped))
        fail((*lost + (t.rewritten ? "(written anew)" : "(edited in place)")).c_str(), t.text);
    return 0;
}
