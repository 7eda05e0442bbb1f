#pragma once
// Who and what a calculation report is for: the cover block a building
// authority reads before the calculation, and the column mark every page
// carries. The command line fills it from --title, --date and --revision, the
// project file from its [proyek] table (the keys are the field names).

#include <optional>
#include <string>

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

}  // namespace kolom
