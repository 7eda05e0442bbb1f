#pragma once
// The files for handing a column check in: the annotated diagram as SVG or
// PNG, and the calculation report Kolom.pdf. This half is free of Qt: the
// annotated SVG and what the PDF reports; the PNG and the PDF themselves are
// made behind the Exporter interface (exporter.h).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "report/report_content.h"

namespace kolom {

inline constexpr std::string_view kAnnotatedPictureName = "Kolom-diagram-anotasi";
inline constexpr std::string_view kPdfFileName = "Kolom.pdf";

// The date a report carries: `given` when there is one, else the day (UTC,
// YYYY-MM-DD) of SOURCE_DATE_EPOCH when it is a whole number of seconds, else
// none, so that equal designs give equal documents.
std::optional<std::string> reportDate(const std::optional<std::string>& given,
                                      const char* sourceDateEpoch);

// The report's title when none is given: the name of the folder.
std::string folderTitle(const std::filesystem::path& folder);

// SOURCE_DATE_EPOCH as seconds, when it is a whole number of 0 or more.
std::optional<long long> sourceDateSeconds(const char* sourceDateEpoch);

// Kolom-diagram-anotasi.svg, shown `scale` times its layout size; with
// `exact`, that curve dashed beside the standard curve. `caseCount` is the number
// of cases of the run when `cases` marks only some of them (the legend says
// so); 0 when it marks all.
OutputFile annotatedSvg(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact = nullptr, std::size_t caseCount = 0);
// The same with every further curve of a run dashed (see ReportContent).
OutputFile annotatedSvg(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const CurveList& further, std::size_t caseCount);

// The further curves of a run that has at most the exact section's.
CurveList exactOnly(const HasilKurva* exact);

}  // namespace kolom
