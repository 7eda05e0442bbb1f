// Any bytes as default.txt: bacaData refuses them or gives a record, and a
// record it gives must save and read back to itself (its numbers rounded to
// the 15 significant digits that the file holds).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "input/data_file.h"
#include "model/number_text.h"
#include "translation/translate.h"

namespace {

double rounded15(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);
    return std::strtod(buffer, nullptr);
}

bool allFinite(const kolom::DataKolom& d) {
    for (const kolom::Field f : kolom::kBoxOrder) {
        if (!std::isfinite(kolom::fieldValue(d, f))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kolom::DataFileResult parsed = kolom::bacaData(bytes);
    if (const auto* e = std::get_if<kolom::Refusal>(&parsed)) {
        if (kolom::translated(*e).empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const kolom::DataKolom d = kolom::recordFromContent(std::get<kolom::DataFileContent>(parsed));
    if (d.idx_profil < -1 || d.idx_profil > 10 || d.idx_mutu < -1 || d.idx_mutu > 2) std::abort();
    // A record with a field that is not finite is refused before anything is
    // saved; all others must survive the file.
    if (!allFinite(d)) return 0;

    const std::string saved = kolom::saveData(d);
    const kolom::DataFileResult again = kolom::bacaData(saved);
    const auto* content = std::get_if<kolom::DataFileContent>(&again);
    if (content == nullptr) std::abort();
    const kolom::DataKolom back = kolom::recordFromContent(*content);

    kolom::DataKolom expected = d;
    for (const kolom::Field f : kolom::kBoxOrder)
        kolom::fieldRef(expected, f) = rounded15(kolom::fieldValue(d, f));
    if (!(back == expected)) std::abort();
    if (kolom::saveData(back) != saved) std::abort();
    return 0;
}
