// The section block of the PDF: the drawing at its scale with its
// dimension lines, and the written details beside it.

#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "export/painter_surface.h"
#include "export/pdf_layout.h"
#include "export/pdf_report_blocks.h"
#include "graphics/report_section.h"
#include "report/document_text.h"

namespace kolom::pdf {

namespace {

using document::num;
using document::val;

// A dimension line between two points (in points on the page) with end ticks
// and its text beside the middle: below a horizontal line, left of a vertical
// one, or right of it with `right`.
// one, or right of it with `right`.
void dimension(QPainter& p, QPointF a, QPointF b, const std::string& label, bool vertical,
               bool right = false) {
    p.setPen(QPen(QColor(60, 60, 60), 0.5 * kUnit));
    const QPointF da(a.x() * kUnit, a.y() * kUnit), db(b.x() * kUnit, b.y() * kUnit);
    p.drawLine(da, db);
    const QPointF tick = vertical ? QPointF(3 * kUnit, 0) : QPointF(0, 3 * kUnit);
    p.drawLine(da - tick, da + tick);
    p.drawLine(db - tick, db + tick);
    p.setFont(font(7.5));
    p.setPen(Qt::black);
    const QPointF mid = (a + b) / 2;
    const QRectF box = !vertical ? device(mid.x() - 40, mid.y() + 2, 80, 11)
                       : right   ? device(mid.x() + 4, mid.y() + 1, 58, 12)
                                 : device(mid.x() - 62, mid.y() - 6, 58, 12);
    const Qt::Alignment align =
        !vertical ? Qt::AlignHCenter : (right ? Qt::AlignLeft : Qt::AlignRight);
    p.drawText(box, static_cast<int>(align | Qt::AlignVCenter), q(label));
}

// A thin dashed line from what a dimension measures to the dimension line.
void extension(QPainter& p, QPointF a, QPointF b) {
    QPen pen(QColor(120, 120, 120), 0.35 * kUnit);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(a * kUnit, b * kUnit);
}

}  // namespace

void sectionFigure(Pages& pages, const document::SectionFigure& f) {
    const DataKolom& d = f.design;
    const ProfileValues& prof = f.profile;
    const bool sized = d.h > 0 && std::isfinite(d.h);
    const double size = f.size, kHeight = f.height;
    const bool profile = f.withProfile;
    pages.need(kHeight);
    const double top = pages.y();
    const double x0 = kMargin + 80, y0 = top + 22;
    pages.add([&](QPainter& p) {
        PainterSurface surface(p, device(x0, y0, size, size), 300, 300, kWhite);
        plotReportSection(surface, d, prof);
        if (!sized) return;
        const double mm = size / (1.08 * d.h);
        const double cx = x0 + size / 2, cy = y0 + size / 2;
        const double half = d.h / 2 * mm;
        const double faceY = cy - half, footY = cy + half;
        p.setFont(font(7.5, true));
        p.setPen(Qt::black);
        p.drawText(device(cx - 100, faceY - 14, 200, 11),
                   static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter), q(f.compressionFace));
        p.setFont(font(7));
        p.drawText(device(cx + half + 12, cy - 12, 60, 10),
                   static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(f.bendingAxis));
        // Down the left face: the face to the first bar layer, then the
        // first bar spacing of a square's face, centre to centre.
        const double left = cx - half - 8;
        dimension(p, {left, faceY}, {left, faceY + d.d1 * mm}, "d1 = " + val(d.d1), true);
        const double m = d.nbar / 4 + 1;
        if (d.bentuk == Bentuk::Persegi && m >= 2 && d.nbar <= 400) {
            const double pitch = (d.h - 2 * d.d1) / (m - 1);
            dimension(p, {left, faceY + d.d1 * mm}, {left, faceY + (d.d1 + pitch) * mm},
                      "s = " + num(pitch, 1), true);
        }
        double below = footY + 8;
        if (profile) {
            const bool strong = d.sumbu == Sumbu::Kuat;
            const double across = (strong ? prof.B : prof.H) / 2 * mm;
            const double down = (strong ? prof.H : prof.B) / 2 * mm;
            // Across under the section, up the right side, each tied to the
            // profile's edges by extension lines.
            extension(p, {cx - across, cy + down}, {cx - across, below + 3});
            extension(p, {cx + across, cy + down}, {cx + across, below + 3});
            dimension(p, {cx - across, below}, {cx + across, below},
                      (strong ? "B = " : "H = ") + val(strong ? prof.B : prof.H), false);
            const double right = cx + half + 8;
            extension(p, {cx + across, cy - down}, {right + 3, cy - down});
            extension(p, {cx + across, cy + down}, {right + 3, cy + down});
            dimension(p, {right, cy - down}, {right, cy + down},
                      (strong ? "H = " : "B = ") + val(strong ? prof.H : prof.B), true, true);
            below += 16;
        }
        extension(p, {cx - half, d.bentuk == Bentuk::Persegi ? footY : cy}, {cx - half, below + 3});
        extension(p, {cx + half, d.bentuk == Bentuk::Persegi ? footY : cy}, {cx + half, below + 3});
        dimension(p, {cx - half, below}, {cx + half, below}, "h = " + val(d.h) + " mm", false);
    });
    const double textX = x0 + size + 62;
    const std::vector<std::string>& lines = f.details;
    double y = top + 30;
    const double textWidth = kPageWidth - kMargin - textX;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QFont face = font(k == 0 ? 9 : 8.5, k == 0);
        for (const std::string& s : pages.wrap(lines[k], face, textWidth)) {
            const double at = y;
            pages.add([=](QPainter& p) {
                p.setFont(face);
                p.setPen(Qt::black);
                p.drawText(device(textX, at, textWidth, 12),
                           static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(s));
            });
            y += k == 0 ? 14 : 12;
        }
    }
    pages.advance(std::max(kHeight, y - top + 6));
}

}  // namespace kolom::pdf
