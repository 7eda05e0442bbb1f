// The PNG pictures, painted with QPainter on images and encoded in memory:
// the same drawing code as the SVG pictures and the window.

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "export/picture_export.h"
#include "export/qt_surface.h"
#include "graphics/drawings.h"
#include "model/translate.h"

namespace kolom {

namespace {

std::string pngBytes(const QImage& image, std::string_view name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error(tr("tidak dapat menyandikan %1", {std::string(name) + ".png"}));
    }
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Pictures need no screen: the offscreen platform renders them the same
// everywhere, and a display that cannot be reached cannot abort the run. A
// platform the user names is kept.
void chooseOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's notice that it falls back to a runtime folder of its own concerns
// nothing kolom does; every other message takes Qt's default way to standard
// error.
void quietRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, message);
    qInstallMessageHandler(quietRuntimeFolderNotice);
}

}  // namespace

bool pngAvailable() { return true; }

std::vector<OutputFile> pngPictures(const DataKolom& d, const ProfileValues& p, const HasilKurva& r,
                                    double scale, const std::vector<LoadCase>* loadCases) {
    // Text needs the font database, which needs a QGuiApplication (the
    // window has one already); it takes argc by reference, so the arguments
    // outlive it.
    int argc = 1;
    std::array<char, 6> name{"kolom"};
    std::array<char*, 2> argv{name.data(), nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        chooseOffscreenPlatform();
        const QtMessageHandler previous = qInstallMessageHandler(quietRuntimeFolderNotice);
        app = std::make_unique<QGuiApplication>(argc, argv.data());
        qInstallMessageHandler(previous);
    }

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
        plotLoadCases(cases, r, *loadCases);
        files.push_back({std::string(kLoadCasePictureName) + ".png",
                         pngBytes(casesImage, kLoadCasePictureName)});
    }
    return files;
}

}  // namespace kolom
