// The PNG pictures as kolom writes them: the pixels painted, not one changed
// by the encoding, and packed as a compressed PNG (the fast deflate level
// still packs a line drawing to a small part of its pixels).

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "analysis/curve_list.h"
#include "export/gui_layer.h"
#include "export/picture_export.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"

namespace kolom {
namespace {

QImage decoded(const OutputFile& f) {
    return QImage::fromData(reinterpret_cast<const uchar*>(f.bytes.data()),
                            static_cast<int>(f.bytes.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

TEST(PngFiles, ThePicturesAreThePaintedPixelsCompressed) {
    const DataKolom d = exampleDesign();
    const ProfileValues p = profileFor(d);
    const HasilKurva r = std::get<HasilKurva>(computeCurves(d, p, {CurveBasis::Standard})[0].curve);
    constexpr double kScale = 2;
    const std::vector<OutputFile> files = pngPictures(d, p, r, kScale);
    ASSERT_EQ(files.size(), 2U);

    const GuiLayer gui;
    QImage section = surfaceImage(kSectionSize, kSectionSize, kScale);
    QImage diagram = surfaceImage(kDiagramWidth, kDiagramHeight, kScale);
    {
        QtSurface onSection(section), onDiagram(diagram);
        drawPictures(onSection, onDiagram, d, p, r);
    }
    const QImage painted[] = {section.convertToFormat(QImage::Format_RGB32),
                              diagram.convertToFormat(QImage::Format_RGB32)};
    for (std::size_t k = 0; k < files.size(); ++k) {
        SCOPED_TRACE(files[k].name);
        const QImage read = decoded(files[k]);
        ASSERT_EQ(read.size(), painted[k].size());
        EXPECT_TRUE(read == painted[k]);
        // three bytes a pixel unpacked; a line drawing deflates to far less
        const auto raw = static_cast<std::size_t>(read.width()) * read.height() * 3;
        EXPECT_LT(files[k].bytes.size(), raw / 4) << files[k].bytes.size() << " of " << raw;
    }
}

}  // namespace
}  // namespace kolom
