#pragma once
// The pictures of a computed design as files for kolom: the section drawing
// and the interaction diagram as SVG (no dependency; as PNG see
// exporter.h). The caller writes them together with the report, whole or
// not at all.

#include <string_view>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "graphics/biaxial_diagram.h"
#include "graphics/drawing_surface.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/load_case.h"
#include "model/tabel_profil.h"

namespace kolom {

inline constexpr std::string_view kSectionPictureName = "Kolom-penampang";
inline constexpr std::string_view kDiagramPictureName = "Kolom-diagram";
inline constexpr std::string_view kLoadCasePictureName = "Kolom-beban";
inline constexpr std::string_view kBiaxialPictureName = "Kolom-biaksial";

// The window's surfaces in pixels of 15 twips: the diagram is 7125 x 6315
// twips, the section inset about 1579 twips square.
inline constexpr int kDiagramWidth = 475;
inline constexpr int kDiagramHeight = 421;
inline constexpr int kSectionSize = 105;

// The largest --scale: a diagram of 4750 x 4210 pixels is ample for print.
inline constexpr double kMaxPictureScale = 10;

// Draws both pictures of a computed design; nothing is asked (the computation
// has accepted the bar count).
void drawPictures(DrawingSurface& section, DrawingSurface& diagram, const DataKolom& d,
                  const ProfileValues& p, const HasilKurva& r);

// Kolom-penampang.svg and Kolom-diagram.svg, shown `scale` times the window's
// size; with load cases also Kolom-beban.svg, the diagram with every case.
// With `further` curves (the run's after the standard curve) Kolom-beban.svg is
// drawn as loadCasePictureSvg draws it: every case judged on every curve.
std::vector<OutputFile> svgPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases = nullptr,
                                    const CurveList& further = {},
                                    const std::vector<CheckedCase>* checked = nullptr);

// The whole list of a run's curves: the standard curve's `r` first, then `further`.
CurveList withStandardCurve(const HasilKurva& r, const CurveList& further);

// Kolom-beban.svg on every curve of `curves`: the first curve's diagram with
// the others dashed over it, each case judged on all of them.
// With `checked` (the check of the same cases on `curves`) the verdicts are its.
OutputFile loadCasePictureSvg(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale, const std::vector<CheckedCase>* checked = nullptr);

// Kolom-biaksial.svg: the Mx-My diagram of a run's biaxial cases
// (biaxialPicture), kAnnotatedWidth x kAnnotatedHeight shown `scale` times.
OutputFile biaxialPictureSvg(const BiaxialPicture& picture, double scale);

}  // namespace kolom
