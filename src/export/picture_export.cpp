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
                                    double scale, const std::vector<LoadCase>* loadCases) {
    SvgSurface section(kSectionSize, kSectionSize, scale);
    SvgSurface diagram(kDiagramWidth, kDiagramHeight, scale);
    drawPictures(section, diagram, d, p, r);
    std::vector<OutputFile> files = {
        {std::string(kSectionPictureName) + ".svg", section.document()},
        {std::string(kDiagramPictureName) + ".svg", diagram.document()}};
    if (loadCases) {
        SvgSurface cases(kDiagramWidth, kDiagramHeight, scale);
        plotLoadCases(cases, r, *loadCases);
        files.push_back({std::string(kLoadCasePictureName) + ".svg", cases.document()});
    }
    return files;
}

OutputFile loadCasePictureSvg(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale) {
    SvgSurface surface(kDiagramWidth, kDiagramHeight, scale);
    plotLoadCases(surface, curves, cases);
    return {std::string(kLoadCasePictureName) + ".svg", surface.document()};
}

}  // namespace kolom
