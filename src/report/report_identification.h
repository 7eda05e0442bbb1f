#pragma once
// Who and what a calculation report is for: the cover block a building
// authority reads before the calculation, and the column mark every page
// carries. The command line fills it from --title, --date and --revision, the
// project file from its [proyek] table (the keys are the field names).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kolom {

struct ReportIdentification {
    std::optional<std::string> nama;       // project
    std::optional<std::string> lokasi;     // site
    std::optional<std::string> elemen;     // element or column mark, e.g. "K1"
    std::optional<std::string> lantai;     // storey
    std::optional<std::string> pemilik;    // client
    std::optional<std::string> perencana;  // the engineer who signs the design
    std::optional<std::string> pemeriksa;  // the checker
    std::optional<std::string> penyetuju;  // the approver
    std::optional<std::string> revisi;     // revision of the document
    std::optional<std::string> tanggal;    // date; none: the document carries no date
    bool operator==(const ReportIdentification&) const = default;
};

using IdentificationField = std::optional<std::string> ReportIdentification::*;

// The [proyek] keys, in the order the report's cover lists them.
inline constexpr std::array<std::pair<std::string_view, IdentificationField>, 10> kProyekKeys = {{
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

// The fields a project file's [proyek] table gives, by their keys; a key that
// is no field is left out, an empty text leaves its field out, a key given
// twice keeps its last text.
ReportIdentification identificationFrom(
    const std::vector<std::pair<std::string, std::string>>& proyek);

}  // namespace kolom
