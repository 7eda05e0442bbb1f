// The Qt exports in the process, without the disk:
// - BM_PngPictures: Kolom-penampang.png and Kolom-diagram.png of the example
//   at a scale, painted and encoded; BM_PaintPictures paints the same images
//   and encodes nothing, the floor: their difference is the encoding;
// - BM_PdfReport/N: Kolom.pdf of N biaxial cases of random directions on the
//   standard and exact curves (the report's case table runs to N rows).

#include <benchmark/benchmark.h>

#include <QImage>
#include <random>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "export/gui_layer.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"
#include "export/report_export.h"

namespace kolom {
namespace {

struct Example {
    DataKolom d = exampleDesign();
    ProfileValues p = profileFor(d);
    CurveList curves = computeCurves(d, p, {CurveBasis::Standard, CurveBasis::Exact});
    const HasilKurva& standard() const { return std::get<HasilKurva>(curves[0].curve); }
};

void BM_PngPictures(benchmark::State& state) {
    const Example e;
    const double scale = static_cast<double>(state.range(0));
    const GuiLayer gui;  // Qt's set-up once, as in a run
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<OutputFile> files = pngPictures(e.d, e.p, e.standard(), scale);
        bytes = files[0].bytes.size() + files[1].bytes.size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1000;
}

void BM_PaintPictures(benchmark::State& state) {
    const Example e;
    const double scale = static_cast<double>(state.range(0));
    const GuiLayer gui;
    for (auto _ : state) {
        QImage section = surfaceImage(kSectionSize, kSectionSize, scale);
        QImage diagram = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
        QtSurface onSection(section), onDiagram(diagram);
        drawPictures(onSection, onDiagram, e.d, e.p, e.standard());
        benchmark::DoNotOptimize(section.constBits());
        benchmark::DoNotOptimize(diagram.constBits());
    }
}

BENCHMARK(BM_PngPictures)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPictures)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PdfReport(benchmark::State& state) {
    const Example e;
    const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(e.d, e.p, e.curves);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> P(-1000, 6000), M(-400, 400);
    std::vector<BiaxialCase> cases;
    const auto n = static_cast<std::size_t>(state.range(0));
    for (std::size_t k = 1; k <= n; ++k)
        cases.push_back({"K" + std::to_string(k), P(random), M(random), M(random), k});
    const BiaxialCasesOnCurves checked = checkBiaxialOnCurves(designs, std::move(cases));
    ReportContent content;
    content.design = e.d;
    content.profile = e.p;
    content.result = e.standard();
    content.further = {e.curves[1]};
    content.title = "bench";
    content.program = "kolom";
    content.biaxial = BiaxialReport{biaxialPicture(e.d, designs, checked, 100),
                                    {CurveBasis::Standard, CurveBasis::Exact},
                                    checked};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const OutputFile pdf = pdfReport(content);
        bytes = pdf.bytes.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_PdfReport)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
