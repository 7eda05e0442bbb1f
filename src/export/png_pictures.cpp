// The PNG pictures, painted with QPainter on images and encoded in memory:
// the same drawing code as the SVG pictures and the window.

#include <png.h>

#include <QImage>
#include <QSysInfo>
#include <stdexcept>
#include <string>

#include "export/gui_layer.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"
#include "export/report_export.h"
#include "graphics/annotated_diagram.h"
#include "graphics/drawings.h"
#include "translation/translate.h"

namespace kolom {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char*>(data), n);
    } catch (...) {
        png_error(png, "out of memory");  // never throws through libpng: it jumps back
    }
}

void flushNothing(png_structp /*png*/) {}

// The rows of an RGB32 image as 8-bit RGB, no interlace. libpng reports a
// failure by jumping back to the setjmp here, which then returns false; no
// object with a destructor lives in this frame.
bool writeRows(png_structp png, png_infop info, const QImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    }
    // The fastest deflate level and no row filter: libpng's choice of filter
    // for every row took more than half of the encoding, and the pictures'
    // long runs of one colour deflate well as they are.
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    // RGB32 holds 0xffRRGGBB words: B, G, R, 0xff in memory on a little-endian
    // machine, 0xff, R, G, B on a big-endian one.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::string pngFileBytes(const QImage& image, std::string_view fileName) {
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = png != nullptr && info != nullptr && !rgb.isNull();
    if (written) {
        png_set_write_fn(png, &bytes, appendBytes, flushNothing);
        written = writeRows(png, info, rgb);
    }
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error(tr("tidak dapat menyandikan %1", {std::string(fileName)}));
    return bytes;
}

namespace {

std::string pngBytes(const QImage& image, std::string_view name) {
    return pngFileBytes(image, std::string(name) + ".png");
}

}  // namespace

std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases,
                                    const CurveList& further,
                                    const std::vector<CheckedCase>* checked) {
    const GuiLayer gui;

    QImage sectionImage = surfaceImage(kSectionSize, kSectionSize, scale);
    QImage diagramImage = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
    QtSurface section(sectionImage);
    QtSurface diagram(diagramImage);
    drawPictures(section, diagram, d, p, r);
    std::vector<OutputFile> files = {
        {std::string(kSectionPictureName) + ".png", pngBytes(sectionImage, kSectionPictureName)},
        {std::string(kDiagramPictureName) + ".png", pngBytes(diagramImage, kDiagramPictureName)}};
    if (loadCases) {
        QImage casesImage = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
        QtSurface cases(casesImage);
        if (further.empty() && checked == nullptr) {
            plotLoadCases(cases, r, *loadCases);
        } else {
            plotLoadCases(cases, withStandardCurve(r, further), *loadCases, checked);
        }
        files.push_back({std::string(kLoadCasePictureName) + ".png",
                         pngBytes(casesImage, kLoadCasePictureName)});
    }
    return files;
}

OutputFile loadCasePicturePng(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale, const std::vector<CheckedCase>* checked) {
    const GuiLayer gui;
    QImage image = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
    QtSurface surface(image);
    plotLoadCases(surface, curves, cases, checked);
    return {std::string(kLoadCasePictureName) + ".png", pngBytes(image, kLoadCasePictureName)};
}

OutputFile biaxialPng(const BiaxialPicture& picture, double scale) {
    const GuiLayer gui;
    QImage image = surfaceImage(kAnnotatedWidth, kAnnotatedHeight, scale);
    QtSurface surface(image);
    AnnotatedLayout layout;
    // In layout pixels: at scale 4 the width is 0.5, which makes 2 device pixels.
    layout.thinLine = thinLineFor(scale);
    plotBiaxialDiagram(surface, picture, layout);
    return {std::string(kBiaxialPictureName) + ".png", pngBytes(image, kBiaxialPictureName)};
}

OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact, std::size_t caseCount) {
    return annotatedPng(d, r, cases, scale, exactOnly(exact), caseCount);
}

OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const CurveList& further, std::size_t caseCount) {
    const GuiLayer gui;
    QImage image = surfaceImage(kAnnotatedWidth, kAnnotatedHeight, scale);
    QtSurface surface(image);
    AnnotatedLayout layout;
    layout.thinLine = thinLineFor(scale);
    layout.title = designTitle(d);
    layout.caseCount = caseCount;
    plotAnnotatedDiagram(surface, r, cases, layout, further);
    const std::string name = std::string(kAnnotatedPictureName) + ".png";
    return {name, pngFileBytes(image, name)};
}

}  // namespace kolom
