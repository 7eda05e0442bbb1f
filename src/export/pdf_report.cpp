// Kolom.pdf: the report's document laid out on A4 pages through QPainter,
// first to count the pages, then to paint them, each as it is laid out.

#include <QGuiApplication>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "export/gui_layer.h"
#include "export/painter_surface.h"
#include "export/pdf_bytes.h"
#include "export/pdf_layout.h"
#include "export/pdf_report_blocks.h"
#include "export/qt_export.h"
#include "export/report_export.h"
#include "report/report_document.h"
#include "translation/translate.h"

namespace kolom {

namespace {

using namespace pdf;

void line(Pages& pages, const document::Line& l) {
    switch (l.style) {
        case document::LineStyle::Title:
            for (const std::string& s : pages.wrap(l.text, font(18, true), kContentWidth)) {
                pages.text(s, font(18, true), kMargin, 24);
                pages.advance(24);
            }
            break;
        case document::LineStyle::Subtitle:
            pages.text(l.text, font(11), kMargin, 15);
            pages.advance(16);
            break;
        case document::LineStyle::Note:
            pages.text(l.text, font(9), kMargin, 13);
            pages.advance(13);
            break;
    }
}

void figure(Pages& pages, const document::Figure& f) {
    const double w = f.width, h = w * f.surfaceHeight / f.surfaceWidth;
    pages.need(h + f.after);
    const double top = pages.y();
    pages.add([&](QPainter& p) {
        PainterSurface surface(p, device(kMargin + (kContentWidth - w) / 2, top, w, h),
                               f.surfaceWidth, f.surfaceHeight, kWhite);
        f.draw(surface);
    });
    pages.advance(h + f.after);
}

void verdictBox(Pages& pages, const document::VerdictBox& v) {
    std::vector<std::string> wrapped;
    for (const std::string& l : v.lines) {
        for (std::string& w : pages.wrap(l, font(8.5), kContentWidth - 16))
            wrapped.push_back(std::move(w));
    }
    const double height = 26 + static_cast<double>(wrapped.size()) * 12 + 6;
    pages.need(height + 8);
    const double top = pages.y();
    pages.add([&](QPainter& p) {
        p.setPen(QPen(Qt::black, (v.failed ? 2.0 : 1.0) * kUnit));
        p.setBrush(QColor(246, 246, 246));
        p.drawRect(device(kMargin, top, kContentWidth, height));
        p.setFont(font(12, true));
        p.drawText(device(kMargin + 8, top + 5, kContentWidth - 16, 16),
                   static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(v.head));
        p.setFont(font(8.5));
        for (std::size_t k = 0; k < wrapped.size(); ++k) {
            p.drawText(
                device(kMargin + 8, top + 26 + 12 * static_cast<double>(k), kContentWidth - 16, 12),
                static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(wrapped[k]));
        }
    });
    pages.advance(height + 10);
}

// Boxes side by side: the role, the name, room to sign.
void signatureBoxes(Pages& pages, const document::SignatureBoxes& b) {
    constexpr double kGap = 8, kBoxHeight = 78;
    const auto n = static_cast<double>(b.roles.size());
    const double w = (kContentWidth - (n - 1) * kGap) / n;
    pages.need(kBoxHeight + 6);
    const double top = pages.y();
    for (std::size_t k = 0; k < b.roles.size(); ++k) {
        const double x = kMargin + static_cast<double>(k) * (w + kGap);
        const std::string& role = b.roles[k].first;
        const std::vector<std::string> name = pages.wrap(b.roles[k].second, font(8.5), w - 8);
        pages.add([&](QPainter& p) {
            p.setPen(QPen(Qt::black, 0.6 * kUnit));
            p.setBrush(Qt::NoBrush);
            p.drawRect(device(x, top, w, kBoxHeight));
            p.setFont(font(8.5, true));
            p.drawText(device(x + 4, top + 2, w - 8, 12),
                       static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(role));
            p.setFont(font(8.5));
            for (std::size_t j = 0; j < name.size() && j < 2; ++j) {
                p.drawText(device(x + 4, top + 14 + 11 * static_cast<double>(j), w - 8, 11),
                           static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(name[j]));
            }
            p.setPen(QPen(QColor(150, 150, 150), 0.4 * kUnit));
            p.drawLine(QPointF((x + 4) * kUnit, (top + kBoxHeight - 14) * kUnit),
                       QPointF((x + w - 4) * kUnit, (top + kBoxHeight - 14) * kUnit));
            p.setFont(font(7));
            p.setPen(QColor(90, 90, 90));
            p.drawText(device(x + 4, top + kBoxHeight - 13, w - 8, 11),
                       static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(b.caption));
        });
    }
    pages.advance(kBoxHeight + 8);
}

// Every block of the document in its order, on `pages`.
void layOut(Pages& pages, const document::Document& doc) {
    for (const document::Block& block : doc.blocks) {
        std::visit(
            [&](const auto& b) {
                using B = std::decay_t<decltype(b)>;
                if constexpr (std::is_same_v<B, document::Heading>) {
                    heading(pages, b.text, b.keep);
                } else if constexpr (std::is_same_v<B, document::Paragraph>) {
                    paragraph(pages, b.text, b.bullet);
                } else if constexpr (std::is_same_v<B, document::Line>) {
                    line(pages, b);
                } else if constexpr (std::is_same_v<B, document::Space>) {
                    pages.advance(b.points);
                } else if constexpr (std::is_same_v<B, document::PageBreak>) {
                    pages.newPage();
                } else if constexpr (std::is_same_v<B, document::Table>) {
                    table(pages, b);
                } else if constexpr (std::is_same_v<B, document::Figure>) {
                    figure(pages, b);
                } else if constexpr (std::is_same_v<B, document::SectionFigure>) {
                    sectionFigure(pages, b);
                } else if constexpr (std::is_same_v<B, document::VerdictBox>) {
                    verdictBox(pages, b);
                } else {
                    static_assert(std::is_same_v<B, document::SignatureBoxes>);
                    signatureBoxes(pages, b);
                }
            },
            block);
    }
}

// The title, the column mark and the program at the head of every page, the
// page number at its foot. A title too long for the running head ends in an
// ellipsis there; the title block shows it whole.
void frame(QPainter& p, const document::RunningHead& head, std::size_t page, std::size_t count) {
    p.setFont(font(7.5));
    p.setPen(QColor(80, 80, 80));
    const QString title =
        QFontMetricsF(font(7.5), p.device())
            .elidedText(q(head.title), Qt::ElideRight, kContentWidth * 0.55 * kUnit);
    p.drawText(device(kMargin, 28, kContentWidth * 0.55, 12),
               static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), title);
    const QString right =
        QFontMetricsF(font(7.5), p.device())
            .elidedText(q(head.right), Qt::ElideMiddle, kContentWidth * 0.43 * kUnit);
    p.drawText(device(kMargin, 28, kContentWidth, 12),
               static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), right);
    p.setPen(QPen(QColor(160, 160, 160), 0.5 * kUnit));
    p.drawLine(QPointF(kMargin * kUnit, 42 * kUnit),
               QPointF((kPageWidth - kMargin) * kUnit, 42 * kUnit));
    p.setPen(QColor(80, 80, 80));
    p.drawText(device(kMargin, kPageHeight - 38, kContentWidth, 12),
               static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter),
               q(fillIn(head.pageOf, {std::to_string(page), std::to_string(count)})));
}

}  // namespace

OutputFile pdfReport(const ReportContent& content) {
    // The writer keeps its fonts in a hash: with Qt's random seed their order
    // in the file, and so the bytes, would change from run to run.
    QHashSeed::setDeterministicGlobalSeed();
#ifdef __GLIBC__
    // What the run freed before (reading and checking a long list of cases
    // leaves much of it in the heap) goes back to the system first: the
    // report is the longest step of such a run and should not sit on it.
    malloc_trim(0);
#endif
    const GuiLayer gui;
    const document::Document doc = reportDocument(content);
    PdfBytes bytes;
    {
        QPdfWriter writer(&bytes);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(q(doc.title));
        writer.setCreator(q(doc.program));

        TextMeasure measure(&writer);
        Pages counting(measure);
        layOut(counting, doc);
        const std::size_t count = counting.pageCount();

        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
        Pages painting(measure, writer, painter,
                       [&](QPainter& p, std::size_t page) { frame(p, doc.head, page, count); });
        layOut(painting, doc);
        if (!painter.end()) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
    }
    std::string pdf = bytes.take();
    makeReproducible(pdf, content.creationTime);
    return {std::string(kPdfFileName), std::move(pdf)};
}

}  // namespace kolom
