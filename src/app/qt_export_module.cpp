// The export module kolom-qt-export.so: its entries for the pictures painted
// with QPainter on images and encoded in memory, the annotated PNG and the PDF
// report (pdf_report.cpp). kolom opens it only when a run asks for one of
// them, so a plain run loads no Qt; the drawing code itself is kolom's own,
// found in the executable that opens the module.

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/export_module.h"
#include "app/picture_export.h"
#include "app/report_export.h"
#include "graphics/drawings.h"
#include "model/translate.h"
#include "ui/qt_surface.h"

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

std::vector<OutputFile> renderPictures(const DataKolom& d, const ProfileValues& p,
                                       const HasilKurva& r, double scale,
                                       const std::vector<LoadCase>* loadCases) {
    // Text needs the font database, which needs a QGuiApplication; it takes
    // argc by reference, so the arguments outlive it.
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

}  // namespace

}  // namespace kolom

// The entries, the module's only visible symbols.
#define KOLOM_ENTRY extern "C" __attribute__((visibility("default")))

KOLOM_ENTRY bool kolom_png_pictures(const kolom::PictureJob* job,
                                    std::vector<kolom::OutputFile>* files, std::string* error) {
    try {
        for (kolom::OutputFile& f : kolom::renderPictures(*job->design, *job->profile, *job->result,
                                                          job->scale, job->loadCases)) {
            files->push_back(std::move(f));
        }
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

KOLOM_ENTRY bool kolom_annotated_png(const kolom::AnnotatedJob* job, kolom::OutputFile* file,
                                     std::string* error) {
    try {
        *file =
            kolom::annotatedPng(*job->design, *job->result, *job->cases, job->scale, job->exact);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

KOLOM_ENTRY bool kolom_pdf_report(const kolom::ReportContent* content, kolom::OutputFile* file,
                                  std::string* error) {
    try {
        *file = kolom::pdfReport(*content);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}
