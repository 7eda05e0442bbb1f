#include "export/picture_export.h"

#include <string>

#include "graphics/drawings.h"
#include "graphics/svg_surface.h"

namespace kolom {

void drawPictures(DrawingSurface& section, DrawingSurface& diagram, const DataKolom& d,
                  const ProfileValues& p, const HasilKurva& r) {
    Plot_Penampang(section, d, p);
    Plot_KurvaINT(diagram, d, r);
}

std::vector<OutputFile> svgPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases,
                                    const CurveList& further,
                                    const std::vector<CheckedCase>* checked) {
    SvgSurface section(kSectionSize, kSectionSize, scale);
    SvgSurface diagram(kDiagramWidth, kDiagramHeight, scale);
    drawPictures(section, diagram, d, p, r);
    std::vector<OutputFile> files = {
        {std::string(kSectionPictureName) + ".svg", section.document()},
        {std::string(kDiagramPictureName) + ".svg", diagram.document()}};
    if (loadCases) {
        SvgSurface cases(kDiagramWidth, kDiagramHeight, scale);
        if (further.empty() && checked == nullptr) {
            plotLoadCases(cases, r, *loadCases);
        } else {
            plotLoadCases(cases, withStandardCurve(r, further), *loadCases, checked);
        }
        files.push_back({std::string(kLoadCasePictureName) + ".svg", cases.document()});
    }
    return files;
}

CurveList withStandardCurve(const HasilKurva& r, const CurveList& further) {
    CurveList all;
    all.reserve(further.size() + 1);
    all.push_back({CurveBasis::Standard, r});
    all.insert(all.end(), further.begin(), further.end());
    return all;
}

OutputFile loadCasePictureSvg(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale, const std::vector<CheckedCase>* checked) {
    SvgSurface surface(kDiagramWidth, kDiagramHeight, scale);
    plotLoadCases(surface, curves, cases, checked);
    return {std::string(kLoadCasePictureName) + ".svg", surface.document()};
}

OutputFile biaxialPictureSvg(const BiaxialPicture& picture, double scale) {
    SvgSurface surface(kAnnotatedWidth, kAnnotatedHeight, scale);
    AnnotatedLayout layout;
    layout.thinLine = thinLineFor(scale);
    plotBiaxialDiagram(surface, picture, layout);
    return {std::string(kBiaxialPictureName) + ".svg", surface.document()};
}

}  // namespace kolom
