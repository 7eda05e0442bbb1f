#pragma once
// The Qt half of the export (library kolom_qtexport): the PNG pictures, the
// annotated PNG and the PDF report, painted with QPainter through the same
// drawing code as the window and the SVG pictures. The window links it and
// calls it directly; kolom never links it, but opens the module built from
// the same objects (app/export_module.h), which serves qtExporter().

#include <cstddef>
#include <vector>

#include "analysis/curve_list.h"
#include "export/exporter.h"

namespace kolom {

// Kolom-penampang.png and Kolom-diagram.png (with load cases also
// Kolom-beban.png), `scale` device pixels per window pixel. Qt's GUI layer
// starts on the offscreen platform unless QT_QPA_PLATFORM names another.
// Throws std::runtime_error when an image cannot be encoded.
// With `further` curves (the run's after the standard curve) Kolom-beban.png shows
// them dashed and judges every case on every curve, as loadCasePicturePng.
std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases = nullptr,
                                    const CurveList& further = {},
                                    const std::vector<CheckedCase>* checked = nullptr);

// Kolom-beban.png as loadCasePictureSvg draws it, for a program that has its
// own Qt application (the window).
// With `checked` (the check of the same cases on `curves`) the verdicts are its.
OutputFile loadCasePicturePng(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale, const std::vector<CheckedCase>* checked = nullptr);

// Kolom-diagram-anotasi.png at `scale` device pixels per layout pixel.
// Throws std::runtime_error when it cannot be made.
OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact = nullptr, std::size_t caseCount = 0);
// The same with every further curve of a run dashed.
OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const CurveList& further, std::size_t caseCount);

// Kolom-biaksial.png, the Mx-My diagram, at `scale` device pixels per
// layout pixel. Throws std::runtime_error when it cannot be encoded.
OutputFile biaxialPng(const BiaxialPicture& picture, double scale);

// Kolom.pdf, A4. Throws std::runtime_error when it cannot be made.
OutputFile pdfReport(const ReportContent& content);

// The functions above as an Exporter, always available.
const Exporter& qtExporter();

}  // namespace kolom
