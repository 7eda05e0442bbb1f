// The Qt exports in the process, without the disk:
// - BM_PngPictures: Kolom-penampang.png and Kolom-diagram.png of the example
//   at a scale, painted and encoded; BM_PaintPictures paints the same images
//   and encodes nothing, the floor: their difference is the encoding;
// - BM_PdfReport/N: Kolom.pdf of N biaxial cases of random directions on the
//   standard and exact curves (the report's case table runs to N rows);
//   BM_PdfCellsAlone/N paints as many rows of cells on Qt's PDF writer and
//   does nothing else, the floor of the table.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <iterator>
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

// The floor of the case table on Qt's PDF writer: the same cells (nine a
// row, 57 rows a page, as the report's table of two curves lays them out)
// painted straight onto the pages, nothing measured and nothing laid out.
void BM_PdfCellsAlone(benchmark::State& state) {
    const GuiLayer gui;
    const auto n = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-1000, 6000);
    std::vector<QString> cells;
    for (std::size_t k = 0; k < 1000; ++k)
        cells.push_back(QString::number(value(random), 'f', 1).replace('.', ','));
    constexpr double kWidths[] = {24, 46, 50, 64, 64, 40, 78, 78, 50};
    std::size_t bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0), QPageLayout::Point));
            QPainter p(&writer);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(142);
            constexpr double kUnit = 1200 / 72.0;
            for (std::size_t row = 0; row < n; ++row) {
                if (row > 0 && row % 57 == 0) writer.newPage();
                const double y = 80 + static_cast<double>(row % 57) * 13;
                p.save();
                p.setFont(f);
                p.setPen(Qt::black);
                double x = 50;
                for (std::size_t c = 0; c < std::size(kWidths); ++c) {
                    p.drawText(
                        QRectF((x + 3) * kUnit, y * kUnit, (kWidths[c] - 6) * kUnit, 13 * kUnit),
                        static_cast<int>(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextDontClip,
                        cells[(row * 9 + c) % cells.size()]);
                    x += kWidths[c];
                }
                p.restore();
            }
        }
        bytes = static_cast<std::size_t>(pdf.size());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_PdfReport)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfCellsAlone)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolom

BENCHMARK_MAIN();
