// The Qt-free half of the report export: the annotated SVG and the date rule.

#include "export/report_export.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "graphics/annotated_diagram.h"
#include "graphics/svg_surface.h"

namespace kolom {

std::optional<long long> sourceDateSeconds(const char* sourceDateEpoch) {
    if (sourceDateEpoch == nullptr || *sourceDateEpoch == '\0') return std::nullopt;
    const std::string_view text(sourceDateEpoch);
    long long seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be the number: "12x" stops before the end, a value too large for long
    // long sets `ec`, and "-5" parses but is negative. Leading spaces and a plus sign are refused
    // by from_chars.
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
    return seconds;
}

std::optional<std::string> reportDate(const std::optional<std::string>& given,
                                      const char* sourceDateEpoch) {
    // A given date is passed on as it stands, with no check of its form.
    if (given) return given;
    const std::optional<long long> seconds = sourceDateSeconds(sourceDateEpoch);
    if (!seconds) return std::nullopt;
    const auto t = static_cast<std::time_t>(*seconds);
    std::tm utc{};
    // gmtime_r fails when the year does not fit its field; the report then has no date.
    if (gmtime_r(&t, &utc) == nullptr) return std::nullopt;
    std::array<char, 48> buf{};
    // tm counts years from 1900 and months from 0, so 86400 seconds gives 70 and 0, printed as
    // 1970-01-02.
    std::snprintf(buf.data(), buf.size(), "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday);
    return std::string(buf.data());
}

std::string folderTitle(const std::filesystem::path& folder) {
    std::error_code ec;
    // Resolving the path first lets "." yield the real folder's name. On an error the path is used
    // as given.
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder, ec);
    const std::string name = (ec ? folder : full).filename().string();
    // A root folder has no file name, hence the fallback.
    return name.empty() ? std::string("kolom") : name;
}

OutputFile annotatedSvg(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const CurveList& further, std::size_t caseCount) {
    SvgSurface surface(kAnnotatedWidth, kAnnotatedHeight, scale);
    AnnotatedLayout layout;
    layout.thinLine = thinLineFor(scale);
    layout.title = designTitle(d);
    // The legend gets its note only when this exceeds cases.size(): 12 marked cases of 200 are
    // noted, while 0 never is.
    layout.caseCount = caseCount;
    plotAnnotatedDiagram(surface, r, cases, layout, further);
    return {std::string(kAnnotatedPictureName) + ".svg", surface.document()};
}

OutputFile annotatedSvg(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact, std::size_t caseCount) {
    // Passing a CurveList selects the overload above; a null `exact` becomes an empty list and so
    // no dashed curve.
    return annotatedSvg(d, r, cases, scale, exactOnly(exact), caseCount);
}

CurveList exactOnly(const HasilKurva* exact) {
    CurveList further;
    // The curve is copied, so the list does not depend on the caller's object afterwards.
    if (exact) further.push_back({CurveBasis::Exact, *exact});
    return further;
}

}  // namespace kolom
