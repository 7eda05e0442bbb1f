#include "export/qt_export.h"

namespace kolom {

namespace {

class QtExporter final : public Exporter {
public:
    bool available() const override { return true; }
    std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p,
                                        const HasilKurva& r, double scale,
                                        const std::vector<LoadCase>* loadCases,
                                        const CurveList& further,
                                        const std::vector<CheckedCase>* checked) const override {
        return kolom::pngPictures(d, p, r, scale, loadCases, further, checked);
    }
    OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                            const std::vector<CheckedCase>& cases, double scale,
                            const CurveList& further, std::size_t caseCount) const override {
        return kolom::annotatedPng(d, r, cases, scale, further, caseCount);
    }
    OutputFile biaxialPng(const BiaxialPicture& picture, double scale) const override {
        return kolom::biaxialPng(picture, scale);
    }
    OutputFile pdfReport(const ReportContent& content) const override {
        return kolom::pdfReport(content);
    }
};

}  // namespace

const Exporter& qtExporter() {
    static const QtExporter exporter;
    return exporter;
}

}  // namespace kolom
