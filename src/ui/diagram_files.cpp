#include "ui/diagram_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/report_export.h"
#include "export/version.h"
#include "graphics/annotated_diagram.h"
#include "run/load_reading.h"
#include "run/pipeline.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// A message box holds this many bad rows; the rest are counted.
constexpr std::size_t kRowsListed = 20;

std::string whereOf(const std::filesystem::path& path) { return path.filename().string(); }

OutputFile picked(std::vector<OutputFile> files, const std::string& name) {
    for (OutputFile& f : files) {
        if (f.name == name) return std::move(f);
    }
    throw std::runtime_error(tr("gambar %1 tidak dibuat", {name}));
}

}  // namespace

LoadCaseReading readLoadCaseFile(const std::filesystem::path& path) {
    LoadCaseReading reading;
    const std::string where = whereOf(path);
    LoadFileReading read = readLoadCases(path);
    const LoadCaseFile& file = read.file;
    switch (read.status) {
        case LoadFileStatus::Read:
            reading.cases = std::move(read.file.cases);
            reading.biaxial = std::move(read.file.biaxial);
            break;
        case LoadFileStatus::Missing:
            reading.refusal = tr("Berkas %1 tidak ada.", {path.string()});
            break;
        case LoadFileStatus::Unreadable:
            reading.refusal = read.error;
            break;
        case LoadFileStatus::Refused:
            reading.refusal = tr("Berkas beban %1 ditolak seluruhnya: %2.", {where, file.refusal});
            break;
        case LoadFileStatus::BadRows: {
            std::string message =
                file.badRows == 1
                    ? tr("Berkas beban %1 ditolak seluruhnya: satu baris tidak dapat dibaca.",
                         {where})
                    : tr("Berkas beban %1 ditolak seluruhnya: %2 baris tidak dapat dibaca.",
                         {where, std::to_string(file.badRows)});
            const std::size_t listed = std::min(file.problems.size(), kRowsListed);
            for (std::size_t k = 0; k < listed; ++k) message += "\n" + describe(file.problems[k]);
            if (file.badRows > listed) {
                const std::size_t more = file.badRows - listed;
                message +=
                    "\n" + (more == 1 ? tr("... dan satu baris lagi.")
                                      : tr("... dan %1 baris lagi.", {std::to_string(more)}));
            }
            reading.refusal = message;
            break;
        }
        case LoadFileStatus::Empty:
            reading.refusal =
                tr("Berkas beban %1 tidak memuat kasus beban (kosong atau hanya baris judul).",
                   {where});
            break;
    }
    return reading;
}

CurveList curvesShown(const HasilKurva& result, const CurveList* further) {
    CurveList curves = {{CurveBasis::Standard, result}};
    if (further) curves.insert(curves.end(), further->begin(), further->end());
    return curves;
}

namespace {

// The curves shown after the standard one.
CurveList furtherCurves(const DiagramContent& c) { return c.further ? *c.further : CurveList{}; }

}  // namespace

std::vector<PictureKind> pictureKinds(bool biaxial) {
    std::vector<PictureKind> kinds;
    if (biaxial) kinds = {PictureKind::BiaxialPng, PictureKind::BiaxialSvg};
    for (const PictureKind k :
         {PictureKind::Png, PictureKind::Svg, PictureKind::AnnotatedPng, PictureKind::AnnotatedSvg})
        kinds.push_back(k);
    return kinds;
}

std::vector<std::string> pictureFilters(bool biaxial) {
    std::vector<std::string> filters;
    for (const PictureKind k : pictureKinds(biaxial)) {
        switch (k) {
            case PictureKind::Png:
                filters.push_back(tr("Gambar PNG (*.png)"));
                break;
            case PictureKind::Svg:
                filters.push_back(tr("Gambar SVG (*.svg)"));
                break;
            case PictureKind::AnnotatedPng:
                filters.push_back(tr("Diagram beranotasi PNG (*.png)"));
                break;
            case PictureKind::AnnotatedSvg:
                filters.push_back(tr("Diagram beranotasi SVG (*.svg)"));
                break;
            case PictureKind::BiaxialPng:
                filters.push_back(tr("Diagram Mx–My PNG (*.png)"));
                break;
            case PictureKind::BiaxialSvg:
                filters.push_back(tr("Diagram Mx–My SVG (*.svg)"));
                break;
        }
    }
    return filters;
}

std::string pictureSuffix(PictureKind kind) {
    const bool png = kind == PictureKind::Png || kind == PictureKind::AnnotatedPng ||
                     kind == PictureKind::BiaxialPng;
    return png ? ".png" : ".svg";
}

std::filesystem::path withSuffix(const std::filesystem::path& path, PictureKind kind) {
    if (path.has_extension()) return path;
    std::filesystem::path p = path;
    p += pictureSuffix(kind);
    return p;
}

OutputFile diagramPicture(const DiagramContent& c, PictureKind kind) {
    const bool loaded = c.cases != nullptr && !c.cases->empty();
    const CasesOnCurves checked = loaded ? CasesOnCurves(*c.cases) : CasesOnCurves();
    const std::vector<LoadCase> shown = loaded ? casesShown(checked) : std::vector<LoadCase>{};
    // the verdicts as the check gave them (a bare circle's in its weakest direction)
    const std::vector<CheckedCase> verdicts =
        loaded ? casesMarked(checked) : std::vector<CheckedCase>{};
    const std::string name = std::string(kDiagramPictureName) + pictureSuffix(kind);
    const auto mxMy = [&c] {
        if (c.biaxial == nullptr || c.biaxial->empty())
            throw std::runtime_error(
                tr("gambar %1 tidak dibuat", {std::string(kBiaxialPictureName)}));
        const CurveList curves = curvesShown(*c.result, c.further);
        return biaxialReport(*c.design, curves, *c.biaxial, c.basis).picture;
    };
    switch (kind) {
        case PictureKind::Png:
            if (loaded)
                return loadCasePicturePng(curvesShown(*c.result, c.further), shown, 1, &verdicts);
            return picked(pngPictures(*c.design, profileFor(*c.design), *c.result, 1), name);
        case PictureKind::Svg:
            if (loaded)
                return loadCasePictureSvg(curvesShown(*c.result, c.further), shown, 1, &verdicts);
            return picked(svgPictures(*c.design, profileFor(*c.design), *c.result, 1), name);
        case PictureKind::AnnotatedPng:
            return annotatedPng(*c.design, *c.result,
                                loaded ? verdicts : casesToCheck(*c.result, *c.design, nullptr), 1,
                                furtherCurves(c), loaded ? c.cases->size() : 0);
        case PictureKind::AnnotatedSvg:
            return annotatedSvg(*c.design, *c.result,
                                loaded ? verdicts : casesToCheck(*c.result, *c.design, nullptr), 1,
                                furtherCurves(c), loaded ? c.cases->size() : 0);
        case PictureKind::BiaxialPng:
            return biaxialPng(mxMy(), 1);
        case PictureKind::BiaxialSvg:
            return biaxialPictureSvg(mxMy(), 1);
    }
    throw std::logic_error("unknown picture kind");
}

OutputFile calculationReport(const DiagramContent& c, const ProjectSettings& settings,
                             const ReportFormat& format) {
    const bool loaded = c.cases != nullptr && !c.cases->empty();
    const CasesOnCurves checked = loaded ? CasesOnCurves(*c.cases) : CasesOnCurves();
    const std::vector<LoadCase> shown = loaded ? casesShown(checked) : std::vector<LoadCase>{};
    const CurveList curves = curvesShown(*c.result, c.further);
    std::optional<BiaxialReport> biaxial;
    if (c.biaxial != nullptr && !c.biaxial->empty())
        biaxial = biaxialReport(*c.design, curves, *c.biaxial, settings.basis);
    return format.write(reportContent(*c.design, curves, loaded ? &checked : nullptr, shown,
                                      settings, ".", biaxial),
                        qtExporter());
}

std::optional<std::string> writeChosenFile(const std::filesystem::path& path,
                                           const OutputFile& file) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return writeFilesAtomically(folder, {{path.filename().string(), file.bytes}});
}

}  // namespace kolom
