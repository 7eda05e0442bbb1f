#pragma once
// The exports that need Qt's painter (the PNG pictures, the annotated PNG and
// the PDF report) behind one interface, so that each program chooses at run
// time who makes them: the window paints them itself (qt_export.h), kolom
// asks the module it opens on first use (app/export_module.h), and a kolom
// built without Qt has the stub below, which says they are missing.

#include <cstddef>
#include <vector>

#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "export/report_export.h"
#include "graphics/biaxial_diagram.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/load_case.h"
#include "model/tabel_profil.h"

namespace kolom {

class Exporter {
public:
    Exporter() = default;
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;
    Exporter(Exporter&&) = delete;
    Exporter& operator=(Exporter&&) = delete;
    virtual ~Exporter() = default;

    // Whether this program can make the files at all; asked before any file
    // is read, so it opens nothing (a module that is there but cannot be
    // opened is found out by the first export, which says why).
    virtual bool available() const = 0;

    // Kolom-penampang.png and Kolom-diagram.png (with load cases also
    // Kolom-beban.png, every case judged on `r` and every `further` curve,
    // which are drawn dashed), `scale` device pixels per window pixel.
    virtual std::vector<OutputFile> pngPictures(
        const DataKolom& d, const ProfileValues& p, const HasilKurva& r, double scale,
        const std::vector<LoadCase>* loadCases, const CurveList& further,
        const std::vector<CheckedCase>* checked = nullptr) const = 0;

    // Kolom-diagram-anotasi.png; `further` and `caseCount` as for annotatedSvg.
    virtual OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                                    const std::vector<CheckedCase>& cases, double scale,
                                    const CurveList& further, std::size_t caseCount) const = 0;

    // Kolom-biaksial.png, the Mx-My diagram (biaxialPicture), `scale` device
    // pixels per layout pixel.
    virtual OutputFile biaxialPng(const BiaxialPicture& picture, double scale) const = 0;

    // Kolom.pdf, A4.
    virtual OutputFile pdfReport(const ReportContent& content) const = 0;
    // Each export throws std::runtime_error, with the reason, when it cannot
    // make its file.
};

// The exports of a program built without Qt: not available, and each one
// refused with a message that says so.
class MissingExporter final : public Exporter {
public:
    bool available() const override;
    std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p,
                                        const HasilKurva& r, double scale,
                                        const std::vector<LoadCase>* loadCases,
                                        const CurveList& further,
                                        const std::vector<CheckedCase>* checked) const override;
    OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                            const std::vector<CheckedCase>& cases, double scale,
                            const CurveList& further, std::size_t caseCount) const override;
    OutputFile biaxialPng(const BiaxialPicture& picture, double scale) const override;
    OutputFile pdfReport(const ReportContent& content) const override;
};

}  // namespace kolom
