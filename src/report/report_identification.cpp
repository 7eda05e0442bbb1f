#include "report/report_identification.h"

#include <array>

namespace kolom {

ReportIdentification identificationFrom(
    const std::vector<std::pair<std::string, std::string>>& proyek) {
    ReportIdentification id;
    for (const auto& [key, text] : proyek) {
        for (const auto& [name, field] : kProyekKeys) {
            if (key == name && !text.empty()) id.*field = text;
        }
    }
    return id;
}

}  // namespace kolom
