// The calculation report Kolom.pdf and the annotated PNG, painted with
// QPainter. The report is laid out in two passes: the first places every
// block on pages (tables break between rows and repeat their heading), the
// second paints them, when the page count for "page n of N" is known.

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashSeed>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

#include "export/gui_layer.h"
#include "export/painter_surface.h"
#include "export/qt_surface.h"
#include "export/report_export.h"
#include "graphics/annotated_diagram.h"
#include "graphics/drawings.h"
#include "model/load_cases.h"
#include "model/number_text.h"
#include "model/translate.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string num(double v, int decimals) { return fixedNumber(v, decimals, true); }

// --- page geometry, in points (1/72 inch) on A4 ---
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
constexpr double kMargin = 50;
constexpr double kContentTop = 62, kContentBottom = kPageHeight - 52;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr int kResolution = 1200;             // device units per inch
constexpr double kUnit = kResolution / 72.0;  // device units per point

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(points * kUnit)));
    f.setBold(bold);
    return f;
}

QRectF device(double x, double y, double w, double h) {
    return {x * kUnit, y * kUnit, w * kUnit, h * kUnit};
}

// Whether a line may end after this character: a blank (which is dropped at
// the break) or a sign that joins the parts of a load combination or a name
// ("1.2D+1.0L+0.3Ey", "K1/lantai-2").
bool breaksAfter(QChar c) {
    static const QString kSigns = QStringLiteral("+-/,;:)]}_|&=");
    return c.isSpace() || kSigns.contains(c);
}

// `text` in lines of at most `width` device units, each as long as fits:
// broken after the last blank or joining sign that fits, and where a word is
// wider than the line, between two characters (never inside a character and
// its combining marks). Every character of the text is in a line; only the
// blanks at a break are dropped. Linear in the length of the text: each
// character is measured once, each line once more whole.
std::vector<std::string> wrapText(const std::string& text, const QFontMetricsF& m, double width) {
    const QString s = QString::fromStdString(text);
    std::vector<qsizetype> ends;  // the end of each character with its marks
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        ends.push_back(at);
    }
    std::vector<std::string> lines;
    auto addLine = [&](qsizetype from, qsizetype to) {
        while (to > from && s[to - 1].isSpace()) --to;
        lines.push_back(s.mid(from, to - from).toStdString());
    };
    qsizetype start = 0;  // of the current line
    std::size_t k = 0;    // the next character
    while (k < ends.size()) {
        while (k < ends.size() && start < ends[k] && s[start].isSpace()) {
            start = ends[k];  // a line starts with no blank
            ++k;
        }
        if (k == ends.size()) break;
        double used = 0;
        std::size_t last = k;                 // the last character on the line
        std::size_t lastBreak = ends.size();  // the last break opportunity on it
        for (std::size_t j = k; j < ends.size(); ++j) {
            const qsizetype from = j == 0 ? 0 : ends[j - 1];
            const QString character = s.mid(from, ends[j] - from);
            const double w = m.horizontalAdvance(character);
            if (j > k && !character.at(0).isSpace() && used + w > width) break;
            used += w;
            last = j;
            if (breaksAfter(s[ends[j] - 1])) lastBreak = j;
        }
        std::size_t end = last;
        if (last + 1 < ends.size() && lastBreak < ends.size() && lastBreak >= k) end = lastBreak;
        // Kerning can make the whole a little wider than its characters.
        while (end > k && m.horizontalAdvance(s.mid(start, ends[end] - start).trimmed()) > width) {
            --end;
        }
        addLine(start, ends[end]);
        start = ends[end];
        k = end + 1;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

using Painting = std::function<void(QPainter&)>;

// Blocks placed on pages: each page is a list of paintings at fixed places.
class Pages {
public:
    explicit Pages(QPaintDevice* dev) : dev_(dev) { pages_.emplace_back(); }

    double y() const { return y_; }
    double room() const { return kContentBottom - y_; }
    void newPage() {
        pages_.emplace_back();
        y_ = kContentTop;
    }
    // Starts a new page unless `height` points still fit on this one.
    void need(double height) {
        if (height > room() && y_ > kContentTop) newPage();
    }
    void add(Painting p) { pages_.back().push_back(std::move(p)); }
    void advance(double points) { y_ += points; }

    // A line of text at the current position; returns nothing.
    void text(const std::string& s, const QFont& f, double x, double lineHeight,
              Qt::Alignment align = Qt::AlignLeft, double width = kContentWidth) {
        const double top = y_;
        add([=](QPainter& p) {
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(device(x, top, width, lineHeight),
                       static_cast<int>(align | Qt::AlignVCenter), q(s));
        });
    }

    // The width of a text in points.
    double width(const std::string& s, const QFont& f) const {
        return QFontMetricsF(f, dev_).horizontalAdvance(q(s)) / kUnit;
    }

    // Text wrapped to `width` points, never cut (see wrapText).
    std::vector<std::string> wrap(const std::string& s, const QFont& f, double width) const {
        return wrapText(s, QFontMetricsF(f, dev_), width * kUnit);
    }

    const std::vector<std::vector<Painting>>& pages() const { return pages_; }

private:
    QPaintDevice* dev_;
    std::vector<std::vector<Painting>> pages_;
    double y_ = kContentTop;
};

struct Column {
    std::string heading;
    double width;  // points
    Qt::Alignment align;
};

constexpr double kRowHeight = 13;
constexpr double kCellLine = 10.5;  // each further line of a wrapped cell

// A row's cells as lines, each wrapped to its column.
using CellLines = std::vector<std::vector<std::string>>;

// A heading stays on the page of the first `keep` points of its block.
void heading(Pages& pages, const std::string& s, double keep = 4 * kRowHeight) {
    pages.need(24 + keep);
    pages.advance(6);
    pages.text(s, font(11.5, true), kMargin, 16);
    pages.advance(18);
}

CellLines cellLines(const Pages& pages, const std::vector<Column>& cols,
                    const std::vector<std::string>& cells, bool bold) {
    CellLines lines;
    for (std::size_t k = 0; k < cols.size() && k < cells.size(); ++k)
        lines.push_back(pages.wrap(cells[k], font(8.5, bold), cols[k].width - 6));
    return lines;
}

std::size_t lineCount(const CellLines& cells) {
    std::size_t n = 1;
    for (const auto& c : cells) n = std::max(n, c.size());
    return n;
}

double rowHeight(std::size_t lines) {
    return kRowHeight + static_cast<double>(lines - 1) * kCellLine;
}

// Lines [first, first + count) of every cell, as one band of the row.
void row(Pages& pages, const std::vector<Column>& cols, const CellLines& cells, std::size_t first,
         std::size_t count, bool bold, bool shaded) {
    const double top = pages.y(), height = rowHeight(count);
    struct Placed {
        QRectF box;
        int flags;
        QString text;
    };
    std::vector<Placed> texts;
    double x = kMargin;
    for (std::size_t k = 0; k < cols.size() && k < cells.size(); ++k) {
        const int flags = static_cast<int>(cols[k].align | Qt::AlignVCenter) | Qt::TextDontClip;
        for (std::size_t j = first; j < first + count && j < cells[k].size(); ++j) {
            const double at = top + static_cast<double>(j - first) * kCellLine;
            texts.push_back(
                {device(x + 3, at, cols[k].width - 6, kRowHeight), flags, q(cells[k][j])});
        }
        x += cols[k].width;
    }
    pages.add([=](QPainter& p) {
        if (shaded) p.fillRect(device(kMargin, top, kContentWidth, height), QColor(236, 236, 236));
        p.setFont(font(8.5, bold));
        p.setPen(Qt::black);
        for (const Placed& t : texts) p.drawText(t.box, t.flags, t.text);
    });
    pages.advance(height);
}

// A table that breaks between rows; its heading opens every page it is on. A
// wrapped row moves whole to the next page when it does not fit; only a row
// taller than a whole page is broken, between two of its lines.
void table(Pages& pages, const std::vector<Column>& cols,
           const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> headings;
    headings.reserve(cols.size());
    for (const Column& c : cols) headings.push_back(c.heading);
    const CellLines head = cellLines(pages, cols, headings, true);
    const double headHeight = rowHeight(lineCount(head));
    auto openPage = [&] {
        pages.newPage();
        row(pages, cols, head, 0, lineCount(head), true, true);
    };
    pages.need(headHeight + 2 * kRowHeight);
    row(pages, cols, head, 0, lineCount(head), true, true);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CellLines cells = cellLines(pages, cols, rows[k], false);
        const std::size_t n = lineCount(cells);
        const bool shaded = k % 2 == 1;
        const bool fitsAPage = headHeight + rowHeight(n) <= kContentBottom - kContentTop;
        if (pages.room() < rowHeight(fitsAPage ? n : 1)) openPage();
        for (std::size_t first = 0; first < n;) {
            const auto fit = static_cast<std::size_t>((pages.room() - kRowHeight) / kCellLine) + 1;
            const std::size_t count = std::min(n - first, std::max<std::size_t>(fit, 1));
            row(pages, cols, cells, first, count, false, shaded);
            first += count;
            if (first < n) openPage();
        }
    }
    pages.advance(6);
}

// Wrapped text; a bullet hangs in the margin of its lines.
void paragraph(Pages& pages, const std::string& s, bool bullet = false) {
    const QFont f = font(8.5);
    const double indent = bullet ? 10 : 0;
    bool first = true;
    for (const std::string& line : pages.wrap(s, f, kContentWidth - indent)) {
        pages.need(kRowHeight);
        if (bullet && first) pages.text("•", f, kMargin, kRowHeight);
        pages.text(line, f, kMargin + indent, kRowHeight, Qt::AlignLeft, kContentWidth - indent);
        pages.advance(kRowHeight);
        first = false;
    }
}

std::string profileText(const ReportContent& c) {
    const int k = c.design.idx_profil;
    if (k < 0 || k >= static_cast<int>(kTabelProfil.size())) return tr("tanpa profil");
    const ProfileValues& p = c.profile;
    return tr("%1 (H = %2, B = %3, tw = %4, tf = %5 mm)",
              {kTabelProfil[static_cast<std::size_t>(k)].name, boxText(p.H), boxText(p.B),
               boxText(p.tw), boxText(p.tf)});
}

std::string gradeText(const ReportContent& c) {
    const int k = c.design.idx_mutu;
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return tr("tanpa mutu");
    return tr("%1, fyp = %2 MPa",
              {kTabelMutu[static_cast<std::size_t>(k)].name, boxText(c.profile.fyp)});
}

std::size_t balancedIndex(std::size_t n) { return n < 5 ? 0 : 2 + (n - 5) / 2; }

// The exact section's own PnMax, balanced point and Pn_batas (Pn0 is the
// system's: the squash load does not change).
void exactDesignRows(std::vector<std::vector<std::string>>& rows, const HasilKurva& e) {
    const auto& k = e.TitikKurva;
    if (k.size() >= 2) {
        rows.push_back({tr("PnMax, penampang eksak"),
                        tr("%1 kN, Mn = %2 kN-m", {num(k[1].Pn, 1), num(k[1].Mn, 1)})});
    }
    if (const std::size_t b = balancedIndex(k.size())) {
        rows.push_back({tr("Titik balans, penampang eksak"),
                        tr("Pnb = %1 kN, Mnb = %2 kN-m", {num(k[b].Pn, 1), num(k[b].Mn, 1)})});
    }
    rows.push_back({tr("Pn_batas, penampang eksak"), num(e.totals.Pn_batas / 1000, 1) + " kN"});
}

void designBlock(Pages& pages, const ReportContent& c) {
    const DataKolom& d = c.design;
    const SectionTotals& t = c.result.totals;
    const auto& k = c.result.TitikKurva;
    std::vector<std::vector<std::string>> rows = {
        {tr("Bentuk penampang"), d.bentuk == Bentuk::Persegi ? "Persegi" : "Lingkaran"},
        {d.bentuk == Bentuk::Persegi ? tr("Sisi h") : tr("Diameter h"), boxText(d.h) + " mm"},
        {tr("Tulangan"),
         tr("%1 D%2, fy = %3 MPa", {boxText(d.nbar), boxText(d.dbar), boxText(d.fy)})},
        {tr("Jarak pusat tulangan ke tepi d1"), boxText(d.d1) + " mm"},
        {tr("Mutu beton fc"), boxText(d.fc) + " MPa"},
        {tr("Profil baja"), profileText(c)},
        {tr("Mutu baja profil"), gradeText(c)},
        {tr("Sumbu lentur"), d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah"},
        {tr("Faktor reduksi"),
         tr("φ kolom = %1, φ balok = %2", {boxText(d.phi_kolom), boxText(d.phi_balok)})},
        {tr("Titik tambahan per zona"),
         tr("%1 (%2 titik kurva)", {boxText(d.n_tambahan), std::to_string(t.n_titik)})},
        {tr("Luas bruto Ag"), num(t.Ag, 0) + " mm²"},
        {tr("Luas tulangan As"), num(t.As_tot, 0) + " mm²"},
        {tr("Luas profil"), num(t.Aprop, 0) + " mm²"},
        {tr("Rasio tulangan / profil / total"),
         num(t.rho_tul, 2) + " % / " + num(t.rho_profil, 2) + " % / " + num(t.rho_total, 2) + " %"},
    };
    if (k.size() >= 2) {
        rows.push_back({"Pn0", num(k[0].Pn, 1) + " kN"});
        rows.push_back({"PnMax", tr("%1 kN, Mn = %2 kN-m", {num(k[1].Pn, 1), num(k[1].Mn, 1)})});
    }
    if (const std::size_t b = balancedIndex(k.size())) {
        rows.push_back({tr("Titik balans"),
                        tr("Pnb = %1 kN, Mnb = %2 kN-m", {num(k[b].Pn, 1), num(k[b].Mn, 1)})});
    }
    rows.push_back({"Pn_batas", num(t.Pn_batas / 1000, 1) + " kN"});
    if (c.exact) exactDesignRows(rows, *c.exact);
    heading(pages, tr("Data desain"));
    table(pages,
          {{tr("Besaran"), 190, Qt::AlignLeft}, {tr("Nilai"), kContentWidth - 190, Qt::AlignLeft}},
          rows);
}

// A dimension line between two points (in points on the page) with end ticks
// and its text beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const std::string& label, bool vertical) {
    p.setPen(QPen(QColor(60, 60, 60), 0.5 * kUnit));
    const QPointF da(a.x() * kUnit, a.y() * kUnit), db(b.x() * kUnit, b.y() * kUnit);
    p.drawLine(da, db);
    const QPointF tick = vertical ? QPointF(3 * kUnit, 0) : QPointF(0, 3 * kUnit);
    p.drawLine(da - tick, da + tick);
    p.drawLine(db - tick, db + tick);
    p.setFont(font(7.5));
    p.setPen(Qt::black);
    const QPointF mid = (a + b) / 2;
    const QRectF box = vertical ? device(mid.x() - 62, mid.y() - 6, 58, 12)
                                : device(mid.x() - 40, mid.y() + 2, 80, 11);
    p.drawText(box,
               static_cast<int>((vertical ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter),
               q(label));
}

void sectionBlock(Pages& pages, const ReportContent& c) {
    constexpr double kSize = 190, kHeight = kSize + 60;
    heading(pages, tr("Penampang"), kHeight);
    pages.need(kHeight);
    const double top = pages.y();
    const DataKolom d = c.design;
    const ProfileValues prof = c.profile;
    const double x0 = kMargin + 80, y0 = top + 30;
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(x0, y0, kSize, kSize), 300, 300, kWhite);
        Plot_Penampang(surface, d, prof);
        if (!(d.h > 0) || !std::isfinite(d.h)) return;
        // The drawing maps 1.08 h onto the square, centre to centre, y down.
        const double mm = kSize / (1.08 * d.h);
        const double cx = x0 + kSize / 2, cy = y0 + kSize / 2;
        const double half = d.h / 2 * mm;
        dimension(p, {cx - half, y0 + kSize + 8}, {cx + half, y0 + kSize + 8},
                  "h = " + boxText(d.h) + " mm", false);
        dimension(p, {x0 - 10, cy - half}, {x0 - 10, cy - half + d.d1 * mm},
                  "d1 = " + boxText(d.d1), true);
        if (d.idx_profil >= 0 && prof.H > 0) {
            const bool strong = d.sumbu == Sumbu::Kuat;
            const double across = (strong ? prof.B : prof.H) / 2 * mm;
            const double down = (strong ? prof.H : prof.B) / 2 * mm;
            dimension(p, {cx - across, y0 - 10}, {cx + across, y0 - 10},
                      (strong ? "B = " : "H = ") + boxText(strong ? prof.B : prof.H), false);
            dimension(p, {x0 + kSize + 74, cy - down}, {x0 + kSize + 74, cy + down},
                      (strong ? "H = " : "B = ") + boxText(strong ? prof.H : prof.B), true);
        }
    });
    // The written details beside the drawing.
    const double textX = kMargin + 80 + kSize + 90;
    const std::vector<std::string> lines = {
        tr("%1 D%2", {boxText(d.nbar), boxText(d.dbar)}),
        tr("As = %1 mm²", {num(c.result.totals.As_tot, 0)}),
        d.bentuk == Bentuk::Persegi ? tr("Persegi %1 x %1 mm", {boxText(d.h)})
                                    : tr("Lingkaran, diameter %1 mm", {boxText(d.h)}),
        profileText(c),
        d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah",
    };
    double y = top + 40;
    for (const std::string& s : pages.wrap(lines[0], font(9, true), 200)) {
        const double at = y;
        pages.add([=](QPainter& p) {
            p.setFont(font(9, true));
            p.setPen(Qt::black);
            p.drawText(device(textX, at, kPageWidth - kMargin - textX, 13),
                       static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(s));
        });
        y += 14;
    }
    for (std::size_t k = 1; k < lines.size(); ++k) {
        for (const std::string& s : pages.wrap(lines[k], font(8.5), kPageWidth - kMargin - textX)) {
            const double at = y;
            pages.add([=](QPainter& p) {
                p.setFont(font(8.5));
                p.setPen(Qt::black);
                p.drawText(device(textX, at, kPageWidth - kMargin - textX, 12),
                           static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(s));
            });
            y += 12;
        }
    }
    pages.advance(kHeight);
}

void diagramBlock(Pages& pages, const ReportContent& c) {
    const double w = kContentWidth, h = w * kAnnotatedHeight / kAnnotatedWidth;
    heading(pages, tr("Diagram interaksi"), h + 8);
    pages.need(h + 8);
    const double top = pages.y();
    const HasilKurva r = c.result;
    const std::vector<CheckedCase> cases = c.marked;
    const std::optional<HasilKurva> exact = c.exact;
    const std::string title = designTitle(c.design);
    const std::size_t caseCount = c.cases.size();
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin, top, w, h), kAnnotatedWidth, kAnnotatedHeight,
                               kWhite);
        AnnotatedLayout layout;
        layout.title = title;
        layout.caseCount = caseCount;
        plotAnnotatedDiagram(surface, r, cases, layout, exact ? &*exact : nullptr);
    });
    pages.advance(h + 8);
}

void curveTable(Pages& pages, const HasilKurva& r) {
    const auto& k = r.TitikKurva;
    const auto& red = r.TitikKurvaReduksi;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < k.size() && i < red.size(); ++i) {
        rows.push_back({std::to_string(i + 1), k[i].Keterangan, num(k[i].Pn, 1), num(k[i].Mn, 1),
                        fixedNumber(red[i].phi, 2, false), num(red[i].phiPn, 1),
                        num(red[i].phiMn, 1)});
    }
    table(pages,
          {{tr("No"), 30, Qt::AlignRight},
           {tr("Keterangan"), 125, Qt::AlignLeft},
           {"Pn (kN)", 70, Qt::AlignRight},
           {"Mn (kN-m)", 70, Qt::AlignRight},
           {"φ", 40, Qt::AlignRight},
           {"φPn (kN)", 80, Qt::AlignRight},
           {"φMn (kN-m)", kContentWidth - 415, Qt::AlignRight}},
          rows);
}

void curveBlock(Pages& pages, const ReportContent& c) {
    heading(pages, tr("Kurva interaksi"));
    curveTable(pages, c.result);
    if (!c.exact) return;
    heading(pages, tr("Kurva interaksi penampang eksak"));
    paragraph(pages,
              tr("Analisis yang sama dengan dua koreksi fisik: tulangan dan pias profil di dalam "
                 "blok tekan memikul tegangannya dikurangi 0.85 fc (beton yang dipindahkannya "
                 "tidak dihitung dua kali), dan blok tekan persegi berhenti di tepi penampang (a "
                 "paling besar h). Kurva di atas tetap kurva standar; kurva ini digambar "
                 "putus-putus pada diagram."));
    pages.advance(4);
    curveTable(pages, *c.exact);
}

std::string utilisationCell(double u) { return std::isfinite(u) ? fixedNumber(u, 3, false) : "∞"; }
std::string verdict(bool ok) { return ok ? tr("OK") : tr("TIDAK OK"); }
std::string verdict(const CheckedCase& c) { return verdict(c.ok()); }

// A case under its own number in the load file; the stored load point, which
// has none, is case 1.
std::string caseNumber(const CheckedCase& c, std::size_t index) {
    return std::to_string(c.load.number > 0 ? c.load.number : index + 1);
}

// The first case of the highest utilisation among `u`.
std::size_t governingIndex(const std::vector<double>& u) {
    std::size_t g = 0;
    for (std::size_t i = 1; i < u.size(); ++i) {
        if (u[i] > u[g]) g = i;
    }
    return g;
}

// The number column wide enough for the largest number, taken from the name
// column beside it.
void fitNumberColumn(const Pages& pages, std::vector<Column>& cols, const ReportContent& c) {
    std::size_t largest = c.cases.size();
    for (const CheckedCase& k : c.cases) largest = std::max(largest, k.load.number);
    const double needed = pages.width(std::to_string(largest), font(8.5)) + 8;
    if (needed > cols[0].width) {
        cols[1].width -= needed - cols[0].width;
        cols[0].width = needed;
    }
}

// Every case under its own number with its utilisation and verdict, against
// the system's curve and, when there is one, the exact section's; then the
// governing case of each curve.
void loadTable(Pages& pages, const ReportContent& c) {
    std::vector<double> system, exact;
    std::vector<std::vector<std::string>> rows;
    rows.reserve(c.cases.size());
    for (std::size_t i = 0; i < c.cases.size(); ++i) {
        const CheckedCase& k = c.cases[i];
        system.push_back(k.utilisation);
        rows.push_back({caseNumber(k, i), printableText(k.load.name), num(k.load.Pu, 1),
                        num(k.load.Mu, 1), utilisationCell(k.utilisation), verdict(k)});
        if (c.exact) {
            exact.push_back(utilisation(*c.exact, k.load.Pu, k.load.Mu));
            rows.back().push_back(utilisationCell(exact.back()));
            rows.back().push_back(verdict(exact.back() <= 1));
        }
    }
    std::vector<Column> cols =
        c.exact ? std::vector<Column>{{tr("No"), 24, Qt::AlignRight},
                                      {tr("Nama"), 90, Qt::AlignLeft},
                                      {"Pu (kN)", 60, Qt::AlignRight},
                                      {"Mu (kN-m)", 60, Qt::AlignRight},
                                      {tr("Utilisasi"), 50, Qt::AlignRight},
                                      {tr("Hasil"), 54, Qt::AlignLeft},
                                      {tr("Utilisasi eksak"), 76, Qt::AlignRight},
                                      {tr("Hasil eksak"), kContentWidth - 414, Qt::AlignLeft}}
                : std::vector<Column>{{tr("No"), 30, Qt::AlignRight},
                                      {tr("Nama"), 165, Qt::AlignLeft},
                                      {"Pu (kN)", 75, Qt::AlignRight},
                                      {"Mu (kN-m)", 75, Qt::AlignRight},
                                      {tr("Utilisasi"), 75, Qt::AlignRight},
                                      {tr("Hasil"), kContentWidth - 420, Qt::AlignLeft}};
    fitNumberColumn(pages, cols, c);
    table(pages, cols, rows);

    const std::size_t g = governingIndex(system);
    const CheckedCase& gc = c.cases[g];
    const std::string number = caseNumber(gc, g), name = printableText(gc.load.name);
    const std::string u = utilisationCell(gc.utilisation), v = verdict(gc);
    if (!c.exact) {
        paragraph(pages, tr("Kasus penentu: no. %1 (%2), utilisasi %3, %4", {number, name, u, v}));
        return;
    }
    paragraph(pages, tr("Kasus penentu terhadap kurva standar: no. %1 (%2), utilisasi %3, %4",
                        {number, name, u, v}));
    const std::size_t e = governingIndex(exact);
    const CheckedCase& ec = c.cases[e];
    paragraph(pages,
              tr("Kasus penentu terhadap kurva penampang eksak: no. %1 (%2), utilisasi %3, %4",
                 {caseNumber(ec, e), printableText(ec.load.name), utilisationCell(exact[e]),
                  verdict(exact[e] <= 1)}));
}

void loadBlock(Pages& pages, const ReportContent& c) {
    heading(pages, tr("Pemeriksaan beban"), 3 * kRowHeight);
    if (c.cases.empty()) {
        paragraph(pages, tr("Tidak ada kasus beban: titik beban data bernilai 0."));
    } else {
        if (c.storedLoadPoint) paragraph(pages, tr("Titik beban dari berkas data (Pu, Mu)."));
        loadTable(pages, c);
    }
    pages.advance(6);
    // The heading keeps the first warning, or the line saying there is none.
    heading(pages, tr("Peringatan"), 2 * kRowHeight);
    if (c.warnings.empty()) paragraph(pages, tr("Tidak ada peringatan."));
    for (const std::string& w : c.warnings) paragraph(pages, w, true);
}

void titleBlock(Pages& pages, const ReportContent& c) {
    for (const std::string& s : pages.wrap(printableText(c.title), font(18, true), kContentWidth)) {
        pages.text(s, font(18, true), kMargin, 24);
        pages.advance(24);
    }
    pages.text(tr("Laporan perhitungan kolom komposit: diagram interaksi Pn-Mn"), font(11), kMargin,
               15);
    pages.advance(16);
    pages.text(c.program, font(9), kMargin, 13);
    pages.advance(13);
    if (c.date) {
        pages.text(tr("Tanggal: %1", {printableText(*c.date)}), font(9), kMargin, 13);
        pages.advance(13);
    }
    pages.advance(6);
}

// The title and program at the head of every page, the page number at its
// foot. A title too long for the running head ends in an ellipsis there; the
// title block shows it whole.
void frame(QPainter& p, const ReportContent& c, std::size_t page, std::size_t count) {
    p.setFont(font(7.5));
    p.setPen(QColor(80, 80, 80));
    const QString title =
        QFontMetricsF(font(7.5), p.device())
            .elidedText(q(printableText(c.title)), Qt::ElideRight, kContentWidth * 0.7 * kUnit);
    p.drawText(device(kMargin, 28, kContentWidth * 0.7, 12),
               static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), title);
    p.drawText(device(kMargin, 28, kContentWidth, 12),
               static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), q(c.program));
    p.setPen(QPen(QColor(160, 160, 160), 0.5 * kUnit));
    p.drawLine(QPointF(kMargin * kUnit, 42 * kUnit),
               QPointF((kPageWidth - kMargin) * kUnit, 42 * kUnit));
    p.setPen(QColor(80, 80, 80));
    p.drawText(device(kMargin, kPageHeight - 38, kContentWidth, 12),
               static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter),
               q(tr("Halaman %1 dari %2", {std::to_string(page), std::to_string(count)})));
}

// The creation date of the document: SOURCE_DATE_EPOCH in the PDF's date
// form, always in UTC, so that the bytes do not depend on the time zone.
std::optional<QByteArray> pdfDate(std::optional<long long> epoch) {
    if (!epoch) return std::nullopt;
    const auto t = static_cast<std::time_t>(*epoch);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return std::nullopt;
    return QString::asprintf("D:%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                             utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec)
        .toLatin1();
}

// A decimal number in the file: its value and the bytes it takes.
struct Digits {
    qint64 value = 0;
    qsizetype from = 0, to = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The decimal number at `at`, after blanks.
std::optional<Digits> numberAt(const QByteArray& b, qsizetype at) {
    while (at < b.size() && isBlank(b[at])) ++at;
    Digits d{0, at, at};
    while (d.to < b.size() && b[d.to] >= '0' && b[d.to] <= '9' && d.to - d.from < 12)
        d.value = d.value * 10 + (b[d.to++] - '0');
    if (d.to == d.from) return std::nullopt;
    return d;
}

// `pdf` with the `length` bytes at `at` replaced by `with`, and the
// cross-reference table and its start moved to match: every object after
// `at` moves by the change in length. Nothing when the table is not the
// classic one (entries of 20 bytes) that the writer makes.
std::optional<QByteArray> splice(const QByteArray& pdf, qsizetype at, qsizetype length,
                                 const QByteArray& with) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return std::nullopt;
    const auto xref = numberAt(pdf, startxref + 9);
    if (!xref || xref->value <= at + length || pdf.mid(xref->value, 4) != "xref") {
        return std::nullopt;
    }
    const qint64 delta = with.size() - length;
    QByteArray out = pdf.left(at) + with + pdf.mid(at + length);
    qsizetype p = xref->value + delta + 4;
    // Subsections "first count" of 20-byte entries "offset generation n|f",
    // up to the trailer.
    while (const auto first = numberAt(out, p)) {
        const auto count = numberAt(out, first->to);
        if (!count) return std::nullopt;
        p = count->to;
        while (p < out.size() && isBlank(out[p])) ++p;
        for (qint64 k = 0; k < count->value; ++k, p += 20) {
            if (p + 20 > out.size()) return std::nullopt;
            const auto offset = numberAt(out, p);
            const char kind = out[p + 17];
            if (!offset || offset->from != p || offset->to != p + 10 ||
                (kind != 'n' && kind != 'f'))
                return std::nullopt;
            if (kind == 'n' && offset->value > at) {
                out.replace(p, 10,
                            QByteArray::number(offset->value + delta).rightJustified(10, '0'));
            }
        }
    }
    const auto moved = numberAt(out, startxref + delta + 9);
    if (!moved) return std::nullopt;
    out.replace(moved->from, moved->to - moved->from, QByteArray::number(xref->value + delta));
    return out;
}

// QPdfWriter stamps the time of writing in the local time zone (and, in later
// Qt versions, a random document identifier). The date becomes
// SOURCE_DATE_EPOCH in UTC, or is left out; the identifier becomes a digest
// of the document without it, byte for byte in length.
QByteArray reproducible(const QByteArray& pdf, std::optional<long long> epoch) {
    static const QRegularExpression date(QStringLiteral(R"(/CreationDate \(D:[^)]*\))"));
    QByteArray bytes = pdf;
    const QRegularExpressionMatch found = date.match(QString::fromLatin1(bytes));
    if (found.hasMatch()) {
        const std::optional<QByteArray> stamp = pdfDate(epoch);
        const QByteArray entry = stamp ? "/CreationDate (" + *stamp + ")" : QByteArray();
        if (auto spliced = splice(bytes, found.capturedStart(), found.capturedLength(), entry)) {
            bytes = std::move(*spliced);
        } else {  // white space keeps every offset
            bytes.replace(found.capturedStart(), found.capturedLength(),
                          QByteArray(found.capturedLength(), ' '));
        }
    }
    static const QRegularExpression ids(
        QStringLiteral(R"(/ID \[<([0-9a-fA-F]+)> <([0-9a-fA-F]+)>\])"));
    QString text = QString::fromLatin1(bytes);
    std::vector<std::pair<qsizetype, qsizetype>> idDigits;
    for (auto it = ids.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (const int k : {1, 2}) {
            idDigits.emplace_back(m.capturedStart(k), m.capturedLength(k));
            text.replace(m.capturedStart(k), m.capturedLength(k),
                         QString(m.capturedLength(k), '0'));
        }
    }
    if (!idDigits.empty()) {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha256).toHex());
        for (const auto& [at, n] : idDigits)
            text.replace(at, n, digest.left(n).leftJustified(n, '0'));
    }
    return text.toLatin1();
}

}  // namespace

bool reportExportAvailable() { return true; }

OutputFile annotatedPng(const DataKolom& d, const HasilKurva& r,
                        const std::vector<CheckedCase>& cases, double scale,
                        const HasilKurva* exact, std::size_t caseCount) {
    const GuiLayer gui;
    QImage image = surfaceImage(kAnnotatedWidth, kAnnotatedHeight, scale);
    QtSurface surface(image);
    AnnotatedLayout layout;
    layout.thinLine = thinLineFor(scale);
    layout.title = designTitle(d);
    layout.caseCount = caseCount;
    plotAnnotatedDiagram(surface, r, cases, layout, exact);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const std::string name = std::string(kAnnotatedPictureName) + ".png";
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error(tr("tidak dapat menyandikan %1", {name}));
    return {name, {bytes.constData(), static_cast<std::size_t>(bytes.size())}};
}

OutputFile pdfReport(const ReportContent& content) {
    // The writer keeps its fonts in a hash: with Qt's random seed their order
    // in the file, and so the bytes, would change from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    const GuiLayer gui;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(q(printableText(content.title)));
        writer.setCreator(q(content.program));

        Pages pages(&writer);
        titleBlock(pages, content);
        designBlock(pages, content);
        sectionBlock(pages, content);
        diagramBlock(pages, content);
        curveBlock(pages, content);
        loadBlock(pages, content);

        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
        const std::size_t count = pages.pages().size();
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) writer.newPage();
            frame(painter, content, k + 1, count);
            for (const Painting& paint : pages.pages()[k]) {
                painter.save();
                paint(painter);
                painter.restore();
            }
        }
        if (!painter.end()) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
    }
    const QByteArray pdf = reproducible(bytes, content.creationTime);
    return {std::string(kPdfFileName), {pdf.constData(), static_cast<std::size_t>(pdf.size())}};
}

}  // namespace kolom
