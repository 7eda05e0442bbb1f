#include "report/report_identification.h"

#include <array>

namespace kolom {

ReportIdentification identificationFrom(
    const std::vector<std::pair<std::string, std::string>>& proyek) {
    ReportIdentification id;
    using Field = std::optional<std::string> ReportIdentification::*;
    const std::array<std::pair<const char*, Field>, 10> fields = {{
        {"nama", &ReportIdentification::nama},
        {"lokasi", &ReportIdentification::lokasi},
        {"elemen", &ReportIdentification::elemen},
        {"lantai", &ReportIdentification::lantai},
        {"pemilik", &ReportIdentification::pemilik},
        {"perencana", &ReportIdentification::perencana},
        {"pemeriksa", &ReportIdentification::pemeriksa},
        {"penyetuju", &ReportIdentification::penyetuju},
        {"revisi", &ReportIdentification::revisi},
        {"tanggal", &ReportIdentification::tanggal},
    }};
    for (const auto& [key, text] : proyek) {
        for (const auto& [name, field] : fields) {
            if (key == name) id.*field = text;
        }
    }
    return id;
}

}  // namespace kolom
