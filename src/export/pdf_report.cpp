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
#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

#include "export/painter_surface.h"
#include "export/qt_surface.h"
#include "export/report_export.h"
#include "graphics/annotated_diagram.h"
#include "graphics/drawings.h"
#include "model/number_text.h"
#include "model/translate.h"

namespace kolom {

namespace {

// Text needs the font database, which needs a QGuiApplication; without a
// display it runs on Qt's offscreen platform. It takes argc by reference, so
// the arguments outlive it.
class GuiLayer {
public:
    GuiLayer() {
        if (QGuiApplication::instance() != nullptr) return;
        // Painting needs no screen: offscreen unless the user names a platform,
        // so that a display that cannot be reached cannot abort the run.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        const QtMessageHandler previous = qInstallMessageHandler(quiet);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
        qInstallMessageHandler(previous);
    }

private:
    // Qt's notice that it picks a runtime folder of its own concerns nothing
    // kolom does.
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
        qInstallMessageHandler(nullptr);
        qt_message_output(type, context, message);
        qInstallMessageHandler(quiet);
    }

    int argc_ = 1;
    std::array<char, 6> name_{"kolom"};
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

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

    // Words wrapped to `width` points.
    std::vector<std::string> wrap(const std::string& s, const QFont& f, double width) const {
        const QFontMetricsF m(f, dev_);
        std::vector<std::string> lines;
        std::string current;
        std::size_t start = 0;
        while (start <= s.size()) {
            std::size_t end = s.find(' ', start);
            if (end == std::string::npos) end = s.size();
            const std::string word = s.substr(start, end - start);
            std::string tried = current;
            if (!tried.empty()) tried += ' ';
            tried += word;
            if (!current.empty() && m.horizontalAdvance(q(tried)) > width * kUnit) {
                lines.push_back(current);
                current = word;
            } else {
                current = tried;
            }
            start = end + 1;
        }
        if (!current.empty()) lines.push_back(current);
        return lines;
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

// A heading stays on the page of the first `keep` points of its block.
void heading(Pages& pages, const std::string& s, double keep = 4 * kRowHeight) {
    pages.need(24 + keep);
    pages.advance(6);
    pages.text(s, font(11.5, true), kMargin, 16);
    pages.advance(18);
}

void row(Pages& pages, const std::vector<Column>& cols, const std::vector<std::string>& cells,
         bool bold, bool shaded) {
    const double top = pages.y();
    pages.add([=](QPainter& p) {
        if (shaded)
            p.fillRect(device(kMargin, top, kContentWidth, kRowHeight), QColor(236, 236, 236));
        p.setFont(font(8.5, bold));
        p.setPen(Qt::black);
        double x = kMargin;
        for (std::size_t k = 0; k < cols.size() && k < cells.size(); ++k) {
            p.drawText(device(x + 3, top, cols[k].width - 6, kRowHeight),
                       static_cast<int>(cols[k].align | Qt::AlignVCenter), q(cells[k]));
            x += cols[k].width;
        }
    });
    pages.advance(kRowHeight);
}

// A table that breaks between rows; its heading opens every page it is on.
void table(Pages& pages, const std::vector<Column>& cols,
           const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> head;
    head.reserve(cols.size());
    for (const Column& c : cols) head.push_back(c.heading);
    pages.need(3 * kRowHeight);
    row(pages, cols, head, true, true);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (pages.room() < kRowHeight) {
            pages.newPage();
            row(pages, cols, head, true, true);
        }
        row(pages, cols, rows[k], false, k % 2 == 1);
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
    const std::vector<CheckedCase> cases = c.cases;
    const std::optional<HasilKurva> exact = c.exact;
    const std::string title = designTitle(c.design);
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin, top, w, h), kAnnotatedWidth, kAnnotatedHeight,
                               kWhite);
        AnnotatedLayout layout;
        layout.title = title;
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
                 "paling besar h). Kurva di atas tetap kurva sistem; kurva ini digambar "
                 "putus-putus pada diagram."));
    pages.advance(4);
    curveTable(pages, *c.exact);
}

std::string utilisationCell(double u) { return std::isfinite(u) ? fixedNumber(u, 3, false) : "∞"; }
std::string verdict(bool ok) { return ok ? tr("OK") : tr("TIDAK OK"); }
std::string verdict(const CheckedCase& c) { return verdict(c.ok()); }

// The cases against both curves: each with both utilisations and verdicts,
// and the governing case of each curve.
void exactLoadTable(Pages& pages, const ReportContent& c) {
    std::vector<std::vector<std::string>> rows;
    std::vector<double> exact;
    std::size_t governing = 0, governingExact = 0;
    for (std::size_t i = 0; i < c.cases.size(); ++i) {
        const CheckedCase& k = c.cases[i];
        exact.push_back(utilisation(*c.exact, k.load.Pu, k.load.Mu));
        rows.push_back({std::to_string(i + 1), k.load.name, num(k.load.Pu, 1), num(k.load.Mu, 1),
                        utilisationCell(k.utilisation), verdict(k), utilisationCell(exact[i]),
                        verdict(exact[i] <= 1)});
        if (k.utilisation > c.cases[governing].utilisation) governing = i;
        if (exact[i] > exact[governingExact]) governingExact = i;
    }
    table(pages,
          {{tr("No"), 24, Qt::AlignRight},
           {tr("Nama"), 90, Qt::AlignLeft},
           {"Pu (kN)", 60, Qt::AlignRight},
           {"Mu (kN-m)", 60, Qt::AlignRight},
           {tr("Utilisasi"), 50, Qt::AlignRight},
           {tr("Status"), 54, Qt::AlignLeft},
           {tr("Utilisasi eksak"), 76, Qt::AlignRight},
           {tr("Status eksak"), kContentWidth - 414, Qt::AlignLeft}},
          rows);
    const CheckedCase& g = c.cases[governing];
    paragraph(pages, tr("Kasus penentu terhadap kurva sistem: no. %1 (%2), utilisasi %3, %4",
                        {std::to_string(governing + 1), g.load.name, utilisationCell(g.utilisation),
                         verdict(g)}));
    const CheckedCase& e = c.cases[governingExact];
    paragraph(pages,
              tr("Kasus penentu terhadap kurva penampang eksak: no. %1 (%2), utilisasi %3, %4",
                 {std::to_string(governingExact + 1), e.load.name,
                  utilisationCell(exact[governingExact]), verdict(exact[governingExact] <= 1)}));
}

void loadBlock(Pages& pages, const ReportContent& c) {
    heading(pages, tr("Pemeriksaan beban"), 3 * kRowHeight);
    if (c.cases.empty()) {
        paragraph(pages, tr("Tidak ada kasus beban: titik beban data bernilai 0."));
    } else {
        if (c.storedLoadPoint) paragraph(pages, tr("Titik beban dari berkas data (Pu, Mu)."));
    }
    if (!c.cases.empty() && c.exact) {
        exactLoadTable(pages, c);
    } else if (!c.cases.empty()) {
        std::vector<std::vector<std::string>> rows;
        const CheckedCase* governing = nullptr;
        std::size_t governingNo = 0;
        for (std::size_t i = 0; i < c.cases.size(); ++i) {
            const CheckedCase& k = c.cases[i];
            rows.push_back({std::to_string(i + 1), k.load.name, num(k.load.Pu, 1),
                            num(k.load.Mu, 1), utilisationCell(k.utilisation), verdict(k)});
            if (!governing || k.utilisation > governing->utilisation) {
                governing = &k;
                governingNo = i + 1;
            }
        }
        table(pages,
              {{tr("No"), 30, Qt::AlignRight},
               {tr("Nama"), 165, Qt::AlignLeft},
               {"Pu (kN)", 75, Qt::AlignRight},
               {"Mu (kN-m)", 75, Qt::AlignRight},
               {tr("Utilisasi"), 75, Qt::AlignRight},
               {tr("Status"), kContentWidth - 420, Qt::AlignLeft}},
              rows);
        paragraph(pages, tr("Kasus penentu: no. %1 (%2), utilisasi %3, %4",
                            {std::to_string(governingNo), governing->load.name,
                             utilisationCell(governing->utilisation), verdict(*governing)}));
    }
    pages.advance(6);
    // The heading keeps the first warning, or the line saying there is none.
    heading(pages, tr("Peringatan"), 2 * kRowHeight);
    if (c.warnings.empty()) paragraph(pages, tr("Tidak ada peringatan."));
    for (const std::string& w : c.warnings) paragraph(pages, w, true);
}

void titleBlock(Pages& pages, const ReportContent& c) {
    for (const std::string& s : pages.wrap(c.title, font(18, true), kContentWidth)) {
        pages.text(s, font(18, true), kMargin, 24);
        pages.advance(24);
    }
    pages.text(tr("Laporan perhitungan kolom komposit: diagram interaksi Pn-Mn"), font(11), kMargin,
               15);
    pages.advance(16);
    pages.text(c.program, font(9), kMargin, 13);
    pages.advance(13);
    if (c.date) {
        pages.text(tr("Tanggal: %1", {*c.date}), font(9), kMargin, 13);
        pages.advance(13);
    }
    pages.advance(6);
}

// The title and program at the head of every page, the page number at its foot.
void frame(QPainter& p, const ReportContent& c, std::size_t page, std::size_t count) {
    p.setFont(font(7.5));
    p.setPen(QColor(80, 80, 80));
    p.drawText(device(kMargin, 28, kContentWidth * 0.7, 12),
               static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(c.title));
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
// form, of `length` characters (Qt writes UTC as "Z" or an offset "+00'00'").
std::optional<QString> pdfDate(std::optional<long long> epoch, qsizetype length) {
    if (!epoch) return std::nullopt;
    const auto t = static_cast<std::time_t>(*epoch);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return std::nullopt;
    const QString stamp =
        QString::asprintf("D:%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                          utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    if (length == stamp.size() + 1) return stamp + QLatin1Char('Z');
    if (length == stamp.size() + 7) return stamp + QStringLiteral("+00'00'");
    return std::nullopt;
}

// QPdfWriter stamps the time of writing (and, in later Qt versions, a random
// document identifier). Both are replaced byte for byte in length, so that
// the cross-reference offsets hold: the date by SOURCE_DATE_EPOCH or by
// blanks (white space is allowed between a dictionary's entries), the
// identifier by a digest of the document without it.
QByteArray reproducible(const QByteArray& pdf, std::optional<long long> epoch) {
    static const QRegularExpression date(QStringLiteral(R"(/CreationDate \((D:[^)]*)\))"));
    static const QRegularExpression ids(
        QStringLiteral(R"(/ID \[<([0-9a-fA-F]+)> <([0-9a-fA-F]+)>\])"));
    QString text = QString::fromLatin1(pdf);
    for (auto it = date.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype at = m.capturedStart(1), n = m.capturedLength(1);
        if (const auto stamp = pdfDate(epoch, n)) {
            text.replace(at, n, *stamp);
        } else {
            text.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), ' '));
        }
    }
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
                        const HasilKurva* exact) {
    const GuiLayer gui;
    QImage image = surfaceImage(kAnnotatedWidth, kAnnotatedHeight, scale);
    QtSurface surface(image);
    AnnotatedLayout layout;
    layout.thinLine = thinLineFor(scale);
    layout.title = designTitle(d);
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
        writer.setTitle(q(content.title));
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
