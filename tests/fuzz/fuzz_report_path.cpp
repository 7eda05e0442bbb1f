// The whole road of a data file's bytes to the report text: read, fill the
// record, apply the profile, compute (a refusal is an answer), format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/kurva.h"
#include "input/data_file.h"
#include "model/tabel_profil.h"
#include "report/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kolom::DataFileResult parsed = kolom::bacaData(bytes);
    const auto* content = std::get_if<kolom::DataFileContent>(&parsed);
    if (content == nullptr) return 0;
    const kolom::DataKolom d = kolom::recordFromContent(*content);
    const kolom::ProfileValues p = kolom::profileFor(d);
    kolom::HasilKurva r;
    try {
        r = kolom::Hitung(d, p);
    } catch (const kolom::Refused& e) {
        if (std::string_view(e.what()).empty()) std::abort();
        return 0;
    }
    if (r.TitikKurva.size() != static_cast<std::size_t>(r.totals.n_titik)) std::abort();
    if (r.TitikKurvaReduksi.size() != r.TitikKurva.size()) std::abort();
    // A design that is computed gives a curve of numbers, never NaN or infinity.
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const kolom::BarisTitikKurva& n = r.TitikKurva[k];
        const kolom::BarisTitikKurvaReduksi& red = r.TitikKurvaReduksi[k];
        if (!std::isfinite(n.Pn) || !std::isfinite(n.Mn) || !std::isfinite(red.phiPn) ||
            !std::isfinite(red.phiMn)) {
            std::abort();
        }
    }
    const std::string report = kolom::formatReport(d, p, r);
    // CR LF lines only: no lone line feed
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\n' && (i == 0 || report[i - 1] != '\r')) std::abort();
    }
    return 0;
}
