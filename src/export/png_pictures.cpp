// The PNG pictures, painted with QPainter on images and encoded in memory:
// the same drawing code as the SVG pictures and the window.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <stdexcept>
#include <string>

#include "export/gui_layer.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"
#include "graphics/drawings.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// Encodes through a QBuffer that writes into `bytes`, so no file is touched. The string is built
// with an explicit length because PNG data contains zero bytes, at which a plain C string would
// end.
std::string pngBytes(const QImage& image, std::string_view name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // save reports a failure only by its result; the exception keeps an empty or partial picture
    // out of the returned list.
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error(tr("tidak dapat menyandikan %1", {std::string(name) + ".png"}));
    }
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases,
                                    const CurveList& further) {
    // Drawing text needs Qt's GUI layer, so this stands before the first surface. Declared first,
    // it is also destroyed last, after the images and surfaces.
    const GuiLayer gui;

    QImage sectionImage = surfaceImage(kSectionSize, kSectionSize, scale);
    QImage diagramImage = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
    // A QtSurface refers to its image and does not own it, so the image is declared first and
    // outlives it. Each paint call ends its own painter, so the finished image can be encoded
    // while the surface still exists.
    QtSurface section(sectionImage);
    QtSurface diagram(diagramImage);
    drawPictures(section, diagram, d, p, r);
    std::vector<OutputFile> files = {
        {std::string(kSectionPictureName) + ".png", pngBytes(sectionImage, kSectionPictureName)},
        {std::string(kDiagramPictureName) + ".png", pngBytes(diagramImage, kDiagramPictureName)}};
    // As in svgPictures, the pointer decides whether this picture is made, not the number of
    // cases.
    if (loadCases) {
        QImage casesImage = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
        QtSurface cases(casesImage);
        if (further.empty()) {
            plotLoadCases(cases, r, *loadCases);
        } else {
            plotLoadCases(cases, withStandardCurve(r, further), *loadCases);
        }
        files.push_back({std::string(kLoadCasePictureName) + ".png",
                         pngBytes(casesImage, kLoadCasePictureName)});
    }
    return files;
}

OutputFile loadCasePicturePng(const CurveList& curves, const std::vector<LoadCase>& cases,
                              double scale) {
    const GuiLayer gui;
    QImage image = surfaceImage(kDiagramWidth, kDiagramHeight, scale);
    QtSurface surface(image);
    plotLoadCases(surface, curves, cases);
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

}  // namespace kolom
