// The calculation report Kolom.pdf and the annotated PNG, painted with
// QPainter. The report is laid out in two passes: the first places every
// block on pages (tables break between rows and repeat their heading), the
// second paints them, when the page count for "page n of N" is known.

#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QByteArray>
#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QHashSeed>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/compression_block.h"
#include "analysis/curve_list.h"
#include "analysis/section_forces.h"
#include "analysis/worked_point.h"
#include "export/gui_layer.h"
#include "export/painter_surface.h"
#include "export/qt_export.h"
#include "export/qt_surface.h"
#include "export/report_export.h"
#include "graphics/annotated_diagram.h"
#include "graphics/biaxial_diagram.h"
#include "graphics/drawings.h"
#include "graphics/report_section.h"
#include "graphics/strain_diagram.h"
#include "model/document_number.h"
#include "model/load_case.h"
#include "model/number_text.h"
#include "model/printable_text.h"
#include "model/section_geometry.h"
#include "report/point_label_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// Numbers in the document's language: 10.158,8 in Indonesian, 10,158.8 in English.
std::string num(double v, int decimals) { return documentNumber(v, decimals, true); }
// An entered value as its box holds it, with the document's decimal sign.
std::string val(double v) { return documentValue(v); }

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
    static const QString kSigns = QStringLiteral("+-/,;:)]}_|&");
    return c.isSpace() || kSigns.contains(c);
}

// A blank beside "=" holds a "name = value" together ("tw = 10" never
// breaks), and a comma, point or colon between digits belongs to its number
// ("10.158,8", "2847:2019").
bool holdsValue(const QString& s, qsizetype at) {
    const bool digitsAround =
        at > 0 && at + 1 < s.size() && s[at - 1].isDigit() && s[at + 1].isDigit();
    if ((s[at] == ',' || s[at] == '.' || s[at] == ':') && digitsAround) return true;
    return s[at].isSpace() &&
           ((at > 0 && s[at - 1] == '=') || (at + 1 < s.size() && s[at + 1] == '='));
}

// A font's measures on the report's device, with the advance of each
// character kept once it is measured: the tables of a long report measure the
// same few characters in every cell, so a cell costs one measure of its whole
// text (see wrapText).
class FontMeasure {
public:
    FontMeasure(const QFont& f, QPaintDevice* dev) : metrics_(f, dev) {
        ascii_.fill(std::numeric_limits<double>::quiet_NaN());
    }

    // The advance of the character (with its marks) at [from, to) of s.
    double advance(const QString& s, qsizetype from, qsizetype to) {
        if (to - from == 1 && s[from].unicode() < ascii_.size()) {
            double& a = ascii_[s[from].unicode()];
            if (std::isnan(a)) a = metrics_.horizontalAdvance(QString(s[from]));
            return a;
        }
        const QString character = s.mid(from, to - from);
        if (const auto found = other_.constFind(character); found != other_.cend()) return *found;
        const double a = metrics_.horizontalAdvance(character);
        other_.insert(character, a);
        return a;
    }
    // The advance of a whole text, kerning and all; the recent ones kept, as
    // a table repeats its verdicts, angles and utilisations.
    double width(const QString& s) {
        if (const auto found = wholes_.constFind(s); found != wholes_.cend()) return *found;
        if (wholes_.size() >= kKeptWholes) wholes_.clear();
        const double w = metrics_.horizontalAdvance(s);
        wholes_.insert(s, w);
        return w;
    }

    // The texts found wider whole than their characters' advances allow at a
    // width: the rare ones whose lines the paint pass must find again.
    void keepWiderWhole(const QString& s, double width) { widerWhole_.emplace(width, s); }
    bool widerWhole(const QString& s, double width) const {
        return widerWhole_.contains({width, s});
    }

private:
    static constexpr qsizetype kKeptWholes = 1 << 14;
    QFontMetricsF metrics_;
    std::array<double, 128> ascii_{};
    QHash<QString, double> other_;
    QHash<QString, double> wholes_;
    std::set<std::pair<double, QString>> widerWhole_;
};

// The end of each character with its marks: every character of printable
// ASCII is one; any other text goes through Qt's grapheme boundaries.
std::vector<qsizetype> characterEnds(const QString& s) {
    std::vector<qsizetype> ends;
    ends.reserve(static_cast<std::size_t>(s.size()));
    const bool plain = std::all_of(
        s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (plain) {
        for (qsizetype at = 1; at <= s.size(); ++at) ends.push_back(at);
        return ends;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        ends.push_back(at);
    }
    return ends;
}

// `text` in lines of at most `width` device units, each as long as fits:
// broken after the last blank or joining sign that fits, and where a word is
// wider than the line, between two characters (never inside a character and
// its combining marks). Every character of the text is in a line; only the
// blanks at a break are dropped. Linear in the length of the text: each
// character's advance is read (measured once a font), each line measured
// once whole. A text whose characters fit is one line when it fits whole
// too: measured once, in the pass that lays the report out (`laidOut`
// false); the paint pass (`laidOut` true) takes that line as it is, unless
// the layout found the text wider whole.
std::vector<std::string> wrapText(const std::string& text, FontMeasure& m, double width,
                                  bool laidOut) {
    const QString s = QString::fromStdString(text);
    const std::vector<qsizetype> ends = characterEnds(s);
    // The advances from the first character that is not a blank to the last,
    // added in the order the line below adds them.
    std::size_t first = 0;
    while (first < ends.size() && s[first == 0 ? 0 : ends[first - 1]].isSpace()) ++first;
    if (first == ends.size()) return {std::string()};
    double along = 0, toLastMark = 0;
    for (std::size_t j = first; j < ends.size(); ++j) {
        const qsizetype from = j == 0 ? 0 : ends[j - 1];
        along += m.advance(s, from, ends[j]);
        if (!s[from].isSpace()) toLastMark = along;
    }
    if (toLastMark <= width) {
        const qsizetype start = first == 0 ? 0 : ends[first - 1];
        qsizetype to = ends.back();
        while (to > start && s[to - 1].isSpace()) --to;
        const QString line = s.mid(start, to - start);
        if (laidOut ? !m.widerWhole(s, width)
                    : m.width(s.mid(start, ends.back() - start).trimmed()) <= width)
            return {line.toStdString()};
        if (!laidOut) m.keepWiderWhole(s, width);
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
            const double w = m.advance(s, from, ends[j]);
            if (j > k && !s[from].isSpace() && used + w > width) break;
            used += w;
            last = j;
            if (breaksAfter(s[ends[j] - 1]) && !holdsValue(s, ends[j] - 1)) lastBreak = j;
        }
        std::size_t end = last;
        if (last + 1 < ends.size() && lastBreak < ends.size() && lastBreak >= k) end = lastBreak;
        // Kerning can make the whole a little wider than its characters.
        while (end > k && m.width(s.mid(start, ends[end] - start).trimmed()) > width) {
            --end;
        }
        addLine(start, ends[end]);
        start = ends[end];
        k = end + 1;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// The measures of the report's fonts on its device, each font's kept.
class TextMeasure {
public:
    explicit TextMeasure(QPaintDevice* dev) : dev_(dev) {}
    // The report's fonts differ in family, size, weight and slant alone (font()).
    FontMeasure& of(const QFont& f) {
        Key key{f.family(), f.pixelSize(), f.bold(), f.italic()};
        auto found = fonts_.find(key);
        if (found == fonts_.end()) found = fonts_.try_emplace(std::move(key), f, dev_).first;
        return found->second;
    }

private:
    using Key = std::tuple<QString, int, bool, bool>;
    QPaintDevice* dev_;
    std::map<Key, FontMeasure> fonts_;
};

// Blocks placed on pages. The report is laid out twice by the same code:
// first to count its pages, painting nothing; then to paint each page as it
// is laid out, opened by its frame ("page n of N"), so that the memory of
// the report is that of a page, however many cases it lists.
class Pages {
public:
    // Lays the pages out and counts them.
    explicit Pages(TextMeasure& measure) : measure_(measure) {}
    // Paints every page on `painter` as it is laid out, from the first:
    // frame(painter, n) opens page n.
    using Frame = std::function<void(QPainter&, std::size_t)>;
    Pages(TextMeasure& measure, QPdfWriter& writer, QPainter& painter, Frame frame)
        : measure_(measure), writer_(&writer), painter_(&painter), frame_(std::move(frame)) {
        frame_(*painter_, count_);
    }

    bool painting() const { return painter_ != nullptr; }
    std::size_t pageCount() const { return count_; }
    double y() const { return y_; }
    double room() const { return kContentBottom - y_; }
    void newPage() {
        ++count_;
        y_ = kContentTop;
        if (painter_ == nullptr) return;
        writer_->newPage();
        frame_(*painter_, count_);
    }
    // Starts a new page unless `height` points still fit on this one.
    void need(double height) {
        if (height > room() && y_ > kContentTop) newPage();
    }
    // Paints on the current page (when painting), the painter's state kept.
    template <class Paint>
    void add(const Paint& paint) {
        if (painter_ == nullptr) return;
        painter_->save();
        paint(*painter_);
        painter_->restore();
    }
    void advance(double points) { y_ += points; }

    // A line of text at the current position; returns nothing.
    void text(const std::string& s, const QFont& f, double x, double lineHeight,
              Qt::Alignment align = Qt::AlignLeft, double width = kContentWidth) {
        const double top = y_;
        add([&](QPainter& p) {
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(device(x, top, width, lineHeight),
                       static_cast<int>(align | Qt::AlignVCenter), q(s));
        });
    }

    // The width of a text in points.
    double width(const std::string& s, const QFont& f) const {
        return measure_.of(f).width(q(s)) / kUnit;
    }

    // Text wrapped to `width` points, never cut (see wrapText).
    std::vector<std::string> wrap(const std::string& s, const QFont& f, double width) const {
        return wrapText(s, measure_.of(f), width * kUnit, painting());
    }

private:
    TextMeasure& measure_;
    QPdfWriter* writer_ = nullptr;
    QPainter* painter_ = nullptr;
    Frame frame_;
    std::size_t count_ = 1;
    double y_ = kContentTop;
};

struct Column {
    std::string heading;
    double width;  // points
    Qt::Alignment align;
    bool lends = false;  // a column of wrapping text (names): it lends room to a heading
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
    const QFont f = font(8.5, bold);
    for (std::size_t k = 0; k < cols.size() && k < cells.size(); ++k)
        lines.push_back(pages.wrap(cells[k], f, cols[k].width - 6));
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
    pages.add([&](QPainter& p) {
        if (shaded) p.fillRect(device(kMargin, top, kContentWidth, height), QColor(236, 236, 236));
        p.setFont(font(8.5, bold));
        p.setPen(Qt::black);
        double x = kMargin;
        for (std::size_t k = 0; k < cols.size() && k < cells.size(); ++k) {
            const int flags = static_cast<int>(cols[k].align | Qt::AlignVCenter) | Qt::TextDontClip;
            for (std::size_t j = first; j < first + count && j < cells[k].size(); ++j) {
                const double at = top + static_cast<double>(j - first) * kCellLine;
                p.drawText(device(x + 3, at, cols[k].width - 6, kRowHeight), flags, q(cells[k][j]));
            }
            x += cols[k].width;
        }
    });
    pages.advance(height);
}

// The width of the longest word of a heading, in points, with the cell's padding.
double longestWord(const Pages& pages, const std::string& heading, const QFont& f) {
    double widest = 0;
    std::size_t from = 0;
    while (from < heading.size()) {
        std::size_t to = heading.find(' ', from);
        if (to == std::string::npos) to = heading.size();
        if (to > from) widest = std::max(widest, pages.width(heading.substr(from, to - from), f));
        from = to + 1;
    }
    return widest + 6.5;
}

// A heading wraps between its words, never inside one: a column narrower
// than the longest word of its heading widens, the room taken from the
// columns that lend it (names wrap in their cells), down to their own
// headings' words. A word wider than all of that together still breaks.
std::vector<Column> headingsFitted(const Pages& pages, std::vector<Column> cols) {
    const QFont bold = font(8.5, true);
    std::vector<double> need(cols.size());
    double missing = 0, spare = 0;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        need[k] = longestWord(pages, cols[k].heading, bold);
        if (cols[k].lends) {
            spare += std::max(0.0, cols[k].width - need[k]);
        } else {
            missing += std::max(0.0, need[k] - cols[k].width);
        }
    }
    if (missing <= 0 || spare <= 0) return cols;
    const double share = std::min(1.0, spare / missing);   // of each shortfall made good
    const double lent = std::min(missing, spare) / spare;  // of each lender's spare room
    for (std::size_t k = 0; k < cols.size(); ++k) {
        if (cols[k].lends) {
            cols[k].width -= std::max(0.0, cols[k].width - need[k]) * lent;
        } else if (need[k] > cols[k].width) {
            cols[k].width += (need[k] - cols[k].width) * share;
        }
    }
    return cols;
}

// The cells of row k of a table, made when the row is laid out, so that a
// table of many rows never holds them all.
using RowCells = std::function<std::vector<std::string>(std::size_t)>;

// A table that breaks between rows; its heading opens every page it is on. A
// wrapped row moves whole to the next page when it does not fit; only a row
// taller than a whole page is broken, between two of its lines.
void table(Pages& pages, const std::vector<Column>& asked, std::size_t rowCount,
           const RowCells& rowAt) {
    const std::vector<Column> cols = headingsFitted(pages, asked);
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
    for (std::size_t k = 0; k < rowCount; ++k) {
        const CellLines cells = cellLines(pages, cols, rowAt(k), false);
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

void table(Pages& pages, const std::vector<Column>& cols,
           const std::vector<std::vector<std::string>>& rows) {
    table(pages, cols, rows.size(), [&](std::size_t k) { return rows[k]; });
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
    if (!isTableProfile(k)) return profileName(k);
    const ProfileValues& p = c.profile;
    return tr("%1 (H = %2, B = %3, tw = %4, tf = %5 mm)",
              {profileName(k), val(p.H), val(p.B), val(p.tw), val(p.tf)});
}

std::string gradeText(const ReportContent& c) {
    const int k = c.design.idx_mutu;
    if (k < 0 || k >= static_cast<int>(kTabelMutu.size())) return tr("tanpa mutu");
    return tr("%1, fyp = %2 MPa",
              {kTabelMutu[static_cast<std::size_t>(k)].name, val(c.profile.fyp)});
}

// The exact section's own PnMax, balanced point and Pn_batas (Pn0 is the
// standard curve's: the squash load does not change).
void exactDesignRows(std::vector<std::vector<std::string>>& rows, const HasilKurva& e) {
    const auto& k = e.TitikKurva;
    if (k.size() >= 2) {
        rows.push_back({tr("PnMax, penampang eksak"),
                        tr("%1 kN, Mn = %2 kN-m", {num(k[1].Pn, 1), num(k[1].Mn, 1)})});
    }
    if (const std::size_t b = balancedRow(k)) {
        rows.push_back(
            {tr("Titik balans, penampang eksak"),
             tr("Pnb = %1 kN, Mnb = %2 kN-m", {num(k[b - 1].Pn, 1), num(k[b - 1].Mn, 1)})});
    }
    rows.push_back({tr("Pn_batas, penampang eksak"), num(e.totals.Pn_batas / 1000, 1) + " kN"});
}

// A code curve's own beta1, Pn,max and balanced load.
void codeDesignRows(std::vector<std::vector<std::string>>& rows, CurveBasis basis,
                    const BasisCurve& b) {
    const std::string code = basisInfo(basis).texts().shortName;
    rows.push_back({tr("β1, %1", {code}), num(b.beta1, 3)});
    rows.push_back({tr("Pn,max, %1", {code}), num(b.PnMax, 1) + " kN"});
    rows.push_back({tr("Titik balans, %1", {code}), tr("Pnb = %1 kN", {num(b.Pnb, 1)})});
}

// A dimension line between two points (in points on the page) with end ticks
// and its text beside the middle: below a horizontal line, left of a vertical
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

// The smallest drawing scale 1:n of the usual series at which `mm` of the
// section fit in `points` of the page; 0 when none up to 1:100000 does.
double drawingScale(double mm, double points) {
    constexpr std::array<double, 9> kSeries = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5};
    for (double decade = 1; decade <= 10000; decade *= 10) {
        for (const double k : kSeries) {
            if (mm / (k * decade) <= points * 25.4 / 72) return k * decade;
        }
    }
    return 0;
}

// The clear distances of the section: the smallest between two bars and the
// smallest between a bar and the profile; none when there is no such pair.
struct ClearDistances {
    std::optional<double> bars, profile;
};

ClearDistances clearDistances(const DataKolom& d, const ProfileValues& p) {
    ClearDistances out;
    if (!(d.nbar <= 400)) return out;  // as many as the drawing draws
    const SectionGeometry g = sectionGeometry(d, p);
    for (std::size_t i = 0; i < g.bars.size(); ++i) {
        const GeometryBar& a = g.bars[i];
        for (std::size_t j = i + 1; j < g.bars.size(); ++j) {
            const GeometryBar& b = g.bars[j];
            const double gap = std::hypot(a.x - b.x, a.y - b.y) - (a.d + b.d) / 2;
            if (!out.bars || gap < *out.bars) out.bars = gap;
        }
        if (!hasProfile(d, p)) continue;
        for (const GeometryRect& r : g.profile) {
            const double dx = std::max({r.x0 - a.x, 0.0, a.x - r.x1});
            const double dy = std::max({r.y0 - a.y, 0.0, a.y - r.y1});
            const double gap = std::hypot(dx, dy) - a.d / 2;
            if (!out.profile || gap < *out.profile) out.profile = gap;
        }
    }
    return out;
}

void designBlock(Pages& pages, const ReportContent& c) {
    const DataKolom& d = c.design;
    const SectionTotals& t = c.result.totals;
    const auto& k = c.result.TitikKurva;
    std::vector<std::vector<std::string>> rows = {
        {tr("Bentuk penampang"), d.bentuk == Bentuk::Persegi ? "Persegi" : "Lingkaran"},
        {d.bentuk == Bentuk::Persegi ? tr("Sisi h") : tr("Diameter h"), val(d.h) + " mm"},
        {tr("Tulangan"), tr("%1 D%2, fy = %3 MPa", {val(d.nbar), val(d.dbar), val(d.fy)})},
        {tr("Jarak pusat tulangan ke tepi d1"), val(d.d1) + " mm"},
        {tr("Mutu beton fc"), val(d.fc) + " MPa"},
        {tr("Profil baja"), profileText(c)},
        {tr("Mutu baja profil"), gradeText(c)},
        {tr("Sumbu lentur"), d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah"},
        {tr("Faktor reduksi"),
         tr("φ kolom = %1, φ balok = %2", {val(d.phi_kolom), val(d.phi_balok)})},
        {tr("Titik tambahan per zona"),
         tr("%1 (%2 titik kurva)", {val(d.n_tambahan), std::to_string(t.n_titik)})},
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
    if (const std::size_t b = balancedRow(k)) {
        rows.push_back({tr("Titik balans"), tr("Pnb = %1 kN, Mnb = %2 kN-m",
                                               {num(k[b - 1].Pn, 1), num(k[b - 1].Mn, 1)})});
    }
    rows.push_back({"Pn_batas", num(t.Pn_batas / 1000, 1) + " kN"});
    rows.push_back({tr("Selimut bersih ke tulangan"), num(d.d1 - d.dbar / 2, 1) + " mm"});
    const ClearDistances gaps = clearDistances(d, c.profile);
    if (gaps.bars) rows.push_back({tr("Jarak bersih antar tulangan"), num(*gaps.bars, 1) + " mm"});
    if (gaps.profile)
        rows.push_back({tr("Jarak bersih profil ke tulangan"), num(*gaps.profile, 1) + " mm"});
    for (const RunCurve& f : c.further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) exactDesignRows(rows, *e);
        if (const auto* b = std::get_if<BasisCurve>(&f.curve)) codeDesignRows(rows, f.basis, *b);
    }
    heading(pages, tr("Data desain"));
    table(pages,
          {{tr("Besaran"), 190, Qt::AlignLeft}, {tr("Nilai"), kContentWidth - 190, Qt::AlignLeft}},
          rows);
}

void sectionBlock(Pages& pages, const ReportContent& c) {
    const DataKolom d = c.design;
    const ProfileValues prof = c.profile;
    const bool sized = d.h > 0 && std::isfinite(d.h);
    // The drawing maps 1.08 h onto its square, centre to centre, y down; at a
    // scale of the usual series, so that a ruler on the printed page reads
    // the section's millimetres.
    constexpr double kMaxSize = 190;
    const double n = sized ? drawingScale(1.08 * d.h, kMaxSize) : 0;
    const double size = n > 0 ? 1.08 * d.h / n * 72 / 25.4 : kMaxSize;
    const bool profile = hasProfile(d, prof);
    const double kHeight = std::max(size + (profile ? 66 : 52), 150.0);
    heading(pages, tr("Penampang"), kHeight);
    pages.need(kHeight);
    const double top = pages.y();
    const double x0 = kMargin + 80, y0 = top + 22;
    pages.add([=](QPainter& p) {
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
                   static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter),
                   q(tr("sisi tekan (εcu = %1)", {val(0.003)})));
        p.setFont(font(7));
        p.drawText(device(cx + half + 12, cy - 12, 60, 10),
                   static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(tr("sumbu lentur")));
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
    // The written details beside the drawing.
    const ClearDistances gaps = clearDistances(d, prof);
    const double textX = x0 + size + 62;
    std::vector<std::string> lines = {
        tr("%1 D%2", {val(d.nbar), val(d.dbar)}),
        tr("As = %1 mm²", {num(c.result.totals.As_tot, 0)}),
        d.bentuk == Bentuk::Persegi ? tr("Persegi %1 x %1 mm", {val(d.h)})
                                    : tr("Lingkaran, diameter %1 mm", {val(d.h)}),
        profileText(c),
        d.sumbu == Sumbu::Kuat ? "Sumbu Kuat" : "Sumbu Lemah",
        n > 0 ? tr("Skala 1:%1 (A4 dicetak 100 %)", {val(n)}) : tr("Tanpa skala"),
        tr("Selimut bersih ke tulangan = %1 mm", {num(d.d1 - d.dbar / 2, 1)}),
    };
    if (gaps.bars) lines.push_back(tr("Jarak bersih antar tulangan = %1 mm", {num(*gaps.bars, 1)}));
    if (gaps.profile)
        lines.push_back(tr("Jarak bersih profil ke tulangan = %1 mm", {num(*gaps.profile, 1)}));
    double y = top + 30;
    const double textWidth = kPageWidth - kMargin - textX;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QFont f = font(k == 0 ? 9 : 8.5, k == 0);
        for (const std::string& s : pages.wrap(lines[k], f, textWidth)) {
            const double at = y;
            pages.add([=](QPainter& p) {
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(device(textX, at, textWidth, 12),
                           static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(s));
            });
            y += k == 0 ? 14 : 12;
        }
    }
    pages.advance(std::max(kHeight, y - top + 6));
}

void diagramBlock(Pages& pages, const ReportContent& c) {
    const double w = kContentWidth, h = w * kAnnotatedHeight / kAnnotatedWidth;
    heading(pages, tr("Diagram interaksi"), h + 8);
    pages.need(h + 8);
    const double top = pages.y();
    const HasilKurva r = c.result;
    const std::vector<CheckedCase> cases = c.marked;
    const CurveList further = c.further;
    const std::string title = designTitle(c.design);
    const std::size_t caseCount = c.cases.size();
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin, top, w, h), kAnnotatedWidth, kAnnotatedHeight,
                               kWhite);
        AnnotatedLayout layout;
        layout.title = title;
        layout.caseCount = caseCount;
        plotAnnotatedDiagram(surface, r, cases, layout, further);
    });
    pages.advance(h + 8);
}

void curveTable(Pages& pages, const HasilKurva& r) {
    const auto& k = r.TitikKurva;
    const auto& red = r.TitikKurvaReduksi;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < k.size() && i < red.size(); ++i) {
        rows.push_back({std::to_string(i + 1), pointLabelText(k[i].Keterangan), num(k[i].Pn, 1),
                        num(k[i].Mn, 1), documentNumber(red[i].phi, 2, false), num(red[i].phiPn, 1),
                        num(red[i].phiMn, 1)});
    }
    table(pages,
          {{tr("No"), 30, Qt::AlignRight},
           {tr("Keterangan"), 125, Qt::AlignLeft, true},
           {"Pn (kN)", 70, Qt::AlignRight},
           {"Mn (kN-m)", 70, Qt::AlignRight},
           {"φ", 40, Qt::AlignRight},
           {"φPn (kN)", 80, Qt::AlignRight},
           {"φMn (kN-m)", kContentWidth - 415, Qt::AlignRight}},
          rows);
}

// A code curve's points with the net tensile strain of the deepest layer and
// the reduction factor it gives, and the neutral-axis depth.
void codeCurveTable(Pages& pages, const BasisCurve& b) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(b.points.size());
    for (std::size_t i = 0; i < b.points.size(); ++i) {
        const BasisPoint& k = b.points[i];
        rows.push_back({std::to_string(i + 1), pointLabelText(k.label), num(k.Pn, 1), num(k.Mn, 1),
                        k.eps_t ? documentNumber(*k.eps_t, 5, false) : "–",
                        documentNumber(k.phi, 3, false), num(k.phiPn, 1), num(k.phiMn, 1),
                        k.c > 0 ? num(k.c, 1) : "–"});
    }
    table(pages,
          {{tr("No"), 24, Qt::AlignRight},
           {tr("Keterangan"), 100, Qt::AlignLeft, true},
           {"Pn (kN)", 58, Qt::AlignRight},
           {"Mn (kN-m)", 58, Qt::AlignRight},
           {"εt", 50, Qt::AlignRight},
           {"φ", 34, Qt::AlignRight},
           {"φPn (kN)", 58, Qt::AlignRight},
           {"φMn (kN-m)", 66, Qt::AlignRight},
           {"c (mm)", kContentWidth - 448, Qt::AlignRight}},
          rows);
}

void exactCurveBlock(Pages& pages, const HasilKurva& e) {
    heading(pages, tr("Kurva interaksi penampang eksak"));
    paragraph(pages,
              tr("Analisis yang sama dengan dua koreksi fisik: tulangan dan pias profil di dalam "
                 "blok tekan memikul tegangannya dikurangi 0,85 fc (beton yang dipindahkannya "
                 "tidak dihitung dua kali), dan blok tekan persegi berhenti di tepi penampang (a "
                 "paling besar h). Kurva di atas tetap kurva standar; kurva ini digambar "
                 "putus-putus pada diagram."));
    pages.advance(4);
    curveTable(pages, e);
}

void codeCurveBlock(Pages& pages, CurveBasis basis, const BasisCurve& b) {
    const BasisTexts t = basisInfo(basis).texts();
    heading(pages, tr("Kurva interaksi %1", {t.shortName}));
    paragraph(pages, fillIn(t.curveParagraph, {num(b.beta1, 3), num(b.PnMax, 1)}));
    pages.advance(4);
    codeCurveTable(pages, b);
}

void curveBlock(Pages& pages, const ReportContent& c) {
    heading(pages, tr("Kurva interaksi"));
    curveTable(pages, c.result);
    for (const RunCurve& f : c.further) {
        if (const auto* e = std::get_if<HasilKurva>(&f.curve)) exactCurveBlock(pages, *e);
        if (const auto* b = std::get_if<BasisCurve>(&f.curve)) codeCurveBlock(pages, f.basis, *b);
    }
}

std::string utilisationCell(double u) {
    return std::isfinite(u) ? documentNumber(u, 3, false) : "∞";
}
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

// Every case's utilisation on each further curve of the report, in its order.
std::vector<std::vector<double>> furtherUtilisations(const ReportContent& c) {
    std::vector<std::vector<double>> out;
    out.reserve(c.further.size());
    for (const RunCurve& f : c.further) {
        std::vector<double>& u = out.emplace_back();
        u.reserve(c.cases.size());
        for (const CheckedCase& k : c.cases) u.push_back(utilisation(f, k.load.Pu, k.load.Mu));
    }
    return out;
}

// The load table's two column titles of a curve.
struct LoadColumns {
    std::string utilisation, verdict;
};

LoadColumns loadColumns(CurveBasis b) {
    BasisTexts t = basisInfo(b).texts();
    return {std::move(t.utilisationTitle), std::move(t.verdictTitle)};
}

// The line naming a curve's governing case: number, name, utilisation, verdict.
std::string governingLine(CurveBasis b, std::initializer_list<std::string_view> args) {
    return fillIn(basisInfo(b).texts().governingLine, args);
}

// Every case under its own number with its utilisation and verdict on each
// curve of the report, the standard curve first; then the governing case of each.
void loadTable(Pages& pages, const ReportContent& c) {
    std::vector<std::vector<double>> u = furtherUtilisations(c);
    std::vector<double> standard;
    standard.reserve(c.cases.size());
    for (const CheckedCase& k : c.cases) standard.push_back(k.utilisation);
    u.insert(u.begin(), std::move(standard));
    std::vector<CurveBasis> bases = {CurveBasis::Standard};
    for (const RunCurve& f : c.further) bases.push_back(f.basis);

    const std::string ok = verdict(true), notOk = verdict(false);
    auto rowAt = [&](std::size_t i) {
        const CheckedCase& k = c.cases[i];
        std::vector<std::string> row = {caseNumber(k, i), printableText(k.load.name),
                                        num(k.load.Pu, 1), num(k.load.Mu, 1)};
        for (const std::vector<double>& on : u) {
            row.push_back(utilisationCell(on[i]));
            row.push_back(on[i] <= 1 ? ok : notOk);
        }
        return row;
    };
    std::vector<Column> cols;
    if (bases.size() == 1) {
        cols = {{tr("No"), 30, Qt::AlignRight},
                {tr("Nama"), 165, Qt::AlignLeft, true},
                {"Pu (kN)", 75, Qt::AlignRight},
                {"Mu (kN-m)", 75, Qt::AlignRight},
                {tr("Utilisasi"), 75, Qt::AlignRight},
                {tr("Hasil"), kContentWidth - 420, Qt::AlignLeft}};
    } else if (bases.size() == 2) {
        const LoadColumns second = loadColumns(bases[1]);
        cols = {{tr("No"), 24, Qt::AlignRight},
                {tr("Nama"), 90, Qt::AlignLeft, true},
                {"Pu (kN)", 60, Qt::AlignRight},
                {"Mu (kN-m)", 60, Qt::AlignRight},
                {tr("Utilisasi"), 50, Qt::AlignRight},
                {tr("Hasil"), 54, Qt::AlignLeft},
                {second.utilisation, 76, Qt::AlignRight},
                {second.verdict, kContentWidth - 414, Qt::AlignLeft}};
    } else {
        // Narrower name and load columns, the rest shared by the curves'
        // pairs; a long title or name wraps in its cell.
        cols = {{tr("No"), 24, Qt::AlignRight},
                {tr("Nama"), 72, Qt::AlignLeft, true},
                {"Pu (kN)", 60, Qt::AlignRight},
                {"Mu (kN-m)", 60, Qt::AlignRight}};
        const double pair = (kContentWidth - 216) / static_cast<double>(bases.size());
        for (const CurveBasis b : bases) {
            const LoadColumns t = loadColumns(b);
            cols.push_back({t.utilisation, pair - 48, Qt::AlignRight});
            cols.push_back({t.verdict, 48, Qt::AlignLeft});
        }
    }
    fitNumberColumn(pages, cols, c);
    table(pages, cols, c.cases.size(), rowAt);

    if (bases.size() == 1) {
        const std::size_t g = governingIndex(u[0]);
        const CheckedCase& gc = c.cases[g];
        paragraph(pages, tr("Kasus penentu: no. %1 (%2), utilisasi %3, %4",
                            {caseNumber(gc, g), printableText(gc.load.name),
                             utilisationCell(gc.utilisation), verdict(gc)}));
        return;
    }
    for (std::size_t j = 0; j < bases.size(); ++j) {
        const std::size_t g = governingIndex(u[j]);
        const CheckedCase& gc = c.cases[g];
        const std::string number = caseNumber(gc, g), name = printableText(gc.load.name);
        const std::string on = utilisationCell(u[j][g]), v = verdict(u[j][g] <= 1);
        paragraph(pages, governingLine(bases[j], {number, name, on, v}));
    }
}

// A biaxial case under its own number in the load file.
std::string caseNumber(const BiaxialCasesOnCurves& checked, std::size_t k) {
    const std::size_t n = checked.load(k).number;
    return std::to_string(n > 0 ? n : k + 1);
}

// Every case's utilisation on curve j, a load without one (NaN) counted as
// beyond every other, so that it governs.
std::vector<double> curveUtilisations(const BiaxialCasesOnCurves& checked, std::size_t j) {
    std::vector<double> u;
    u.reserve(checked.size());
    for (std::size_t k = 0; k < checked.size(); ++k) {
        const double v = checked.utilisations(k)[j];
        u.push_back(std::isnan(v) ? HUGE_VAL : v);
    }
    return u;
}

// Every biaxial case with its loads, the angle of its moment, its
// utilisation on each curve and the verdict on all of them; then the
// governing case of each curve.
void biaxialTable(Pages& pages, const BiaxialReport& b) {
    const BiaxialCasesOnCurves& checked = b.checked;
    const std::size_t curves = std::min(b.bases.size(), checked.curveCount());
    // the verdicts in the document's language, looked up once for every row
    const std::string ok = verdict(true), notOk = verdict(false);
    auto rowAt = [&](std::size_t k) {
        const BiaxialCase& l = checked.load(k);
        std::vector<std::string> row = {
            caseNumber(checked, k), printableText(l.name.str()),
            num(l.Pu, 1),           num(l.Mux, 1),
            num(l.Muy, 1),          num(momentAngleDegrees(l.Mux, l.Muy), 1)};
        for (std::size_t j = 0; j < curves; ++j)
            row.push_back(utilisationCell(checked.utilisations(k)[j]));
        row.push_back(checked.ok(k) ? ok : notOk);
        return row;
    };
    std::size_t largest = checked.size();
    for (std::size_t k = 0; k < checked.size(); ++k)
        largest = std::max(largest, checked.load(k).number);
    // The loads take what their numbers need (a heading wraps between its
    // words), so that each utilisation column keeps room for its title.
    std::vector<Column> cols = {
        {tr("No"), 24, Qt::AlignRight},     {tr("Nama"), 46, Qt::AlignLeft, true},
        {"Pu (kN)", 50, Qt::AlignRight},    {"Mux (kN-m)", 64, Qt::AlignRight},
        {"Muy (kN-m)", 64, Qt::AlignRight}, {tr("Sudut (°)"), 40, Qt::AlignRight}};
    const double left = kContentWidth - 288 - 50;  // for the utilisations
    for (std::size_t j = 0; j < curves; ++j) {
        cols.push_back({loadColumns(b.bases[j]).utilisation, left / static_cast<double>(curves),
                        Qt::AlignRight});
    }
    cols.push_back({tr("Hasil"), 50, Qt::AlignLeft});
    const double needed = pages.width(std::to_string(largest), font(8.5)) + 8;
    if (needed > cols[0].width) {
        cols[1].width -= needed - cols[0].width;
        cols[0].width = needed;
    }
    table(pages, cols, checked.size(), rowAt);
    for (std::size_t j = 0; j < curves && !checked.empty(); ++j) {
        const std::size_t g = governingIndex(curveUtilisations(checked, j));
        const double u = checked.utilisations(g)[j];
        paragraph(pages, governingLine(b.bases[j], {caseNumber(checked, g),
                                                    printableText(checked.load(g).name.str()),
                                                    utilisationCell(u), verdict(u <= 1)}));
    }
}

// The Mx-My page: the diagram of the cases on the run's surfaces, the angle
// rule, then the table of the cases.
void biaxialBlock(Pages& pages, const ReportContent& c) {
    if (!c.biaxial) return;
    pages.newPage();
    const double w = kContentWidth, h = w * kAnnotatedHeight / kAnnotatedWidth;
    heading(pages, tr("Diagram Mx–My (lentur dua arah)"), h + 8);
    const double top = pages.y();
    const BiaxialPicture picture = c.biaxial->picture;
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin, top, w, h), kAnnotatedWidth, kAnnotatedHeight,
                               kWhite);
        plotBiaxialDiagram(surface, picture, AnnotatedLayout{});
    });
    pages.advance(h + 8);
    paragraph(pages, tr("Setiap kasus diperiksa pada kurva interaksi arah momennya: garis netral "
                        "diputar dan digeser sampai resultan momen penampang searah momen beban. "
                        "Sudut momen 0° searah +Muy, 90° searah +Mux."));
    biaxialTable(pages, *c.biaxial);
}

void detailingTable(Pages& pages, const ReportContent& c) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(c.detailing.size());
    for (const DetailingRow& r : c.detailing)
        rows.push_back({r.rule, r.value, r.limit, r.clause, verdict(r.ok)});
    table(pages,
          {{tr("Aturan"), 160, Qt::AlignLeft, true},
           {tr("Nilai"), 80, Qt::AlignRight},
           {tr("Batas"), 80, Qt::AlignRight},
           {tr("Pasal"), 100, Qt::AlignLeft},
           {tr("Hasil"), kContentWidth - 420, Qt::AlignLeft}},
          rows);
}

void loadBlock(Pages& pages, const ReportContent& c) {
    heading(pages, tr("Pemeriksaan beban"), 3 * kRowHeight);
    if (c.biaxial) {
        paragraph(pages, tr("%1 kasus beban lentur dua arah (Pu, Mux, Muy): lihat Diagram Mx–My.",
                            {std::to_string(c.biaxial->checked.size())}));
    } else if (c.cases.empty()) {
        paragraph(pages, tr("Tidak ada kasus beban: titik beban data bernilai 0."));
    } else {
        if (c.storedLoadPoint) paragraph(pages, tr("Titik beban dari berkas data (Pu, Mu)."));
        loadTable(pages, c);
    }
    pages.advance(6);
    if (!c.detailing.empty()) {
        heading(pages, tr("Pemeriksaan detail penulangan"));
        detailingTable(pages, c);
    }
    // The heading keeps the first warning, or the line saying there is none.
    heading(pages, tr("Peringatan"), 2 * kRowHeight);
    if (c.warnings.empty()) paragraph(pages, tr("Tidak ada peringatan."));
    for (const std::string& w : c.warnings) paragraph(pages, w, true);
}

std::optional<std::string> reportDateOf(const ReportContent& c) {
    return c.identification.tanggal ? c.identification.tanggal : c.date;
}

// A field of the cover: what was given, shown with its controls escaped, or
// a blank to fill in by hand.
std::string given(const std::optional<std::string>& v) { return v ? printableText(*v) : ""; }

// The cover: title, what the report is, the identification of the project
// (the project named by the title when nothing else names it) and the
// column, and three empty boxes for the signatures of the engineer, the
// checker and the approver.
void coverBlock(Pages& pages, const ReportContent& c) {
    for (const std::string& s : pages.wrap(printableText(c.title), font(18, true), kContentWidth)) {
        pages.text(s, font(18, true), kMargin, 24);
        pages.advance(24);
    }
    pages.text(tr("Laporan perhitungan kolom komposit: diagram interaksi Pn-Mn"), font(11), kMargin,
               15);
    pages.advance(16);
    pages.text(c.program, font(9), kMargin, 13);
    pages.advance(13);
    if (const auto date = reportDateOf(c)) {
        pages.text(tr("Tanggal: %1", {printableText(*date)}), font(9), kMargin, 13);
        pages.advance(13);
    }
    pages.advance(6);
    const ReportIdentification& id = c.identification;
    table(pages, {{tr("Identitas"), 150, Qt::AlignLeft}, {"", kContentWidth - 150, Qt::AlignLeft}},
          {{tr("Proyek"), id.nama ? given(id.nama) : printableText(c.title)},
           {tr("Lokasi"), given(id.lokasi)},
           {tr("Elemen / tanda kolom"), given(id.elemen)},
           {tr("Lantai"), given(id.lantai)},
           {tr("Pemilik"), given(id.pemilik)},
           {tr("Revisi"), given(id.revisi)}});
    // Three boxes side by side: the role, the name, room to sign.
    constexpr double kGap = 8, kBoxHeight = 78;
    const double w = (kContentWidth - 2 * kGap) / 3;
    pages.need(kBoxHeight + 6);
    const double top = pages.y();
    const std::array<std::pair<std::string, std::string>, 3> roles = {{
        {tr("Perencana"), given(id.perencana)},
        {tr("Pemeriksa"), given(id.pemeriksa)},
        {tr("Penyetuju"), given(id.penyetuju)},
    }};
    for (std::size_t k = 0; k < roles.size(); ++k) {
        const double x = kMargin + static_cast<double>(k) * (w + kGap);
        const std::vector<std::string> name = pages.wrap(roles[k].second, font(8.5), w - 8);
        pages.add([=](QPainter& p) {
            p.setPen(QPen(Qt::black, 0.6 * kUnit));
            p.setBrush(Qt::NoBrush);
            p.drawRect(device(x, top, w, kBoxHeight));
            p.setFont(font(8.5, true));
            p.drawText(device(x + 4, top + 2, w - 8, 12),
                       static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(roles[k].first));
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
                       static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(tr("Paraf")));
        });
    }
    pages.advance(kBoxHeight + 8);
}

// What a curve of the report is: its name, a few words for the verdict's
// one-line basis, its section model and its rule of the reduction factor.
struct BasisText {
    std::string name, brief, model, phi;
};

BasisText basisText(CurveBasis b) {
    BasisTexts t = basisInfo(b).texts();
    return {std::move(t.reportName), std::move(t.brief), std::move(t.model), std::move(t.phi)};
}

// The curves of the report, the standard curve first.
std::vector<CurveBasis> reportBases(const ReportContent& c) {
    std::vector<CurveBasis> out = {CurveBasis::Standard};
    for (const RunCurve& f : c.further) out.push_back(f.basis);
    return out;
}

std::vector<BasisText> basisTexts(const ReportContent& c) {
    std::vector<BasisText> out;
    for (const CurveBasis b : reportBases(c)) out.push_back(basisText(b));
    return out;
}

// The case of the highest utilisation on a curve, with the verdict.
struct Governing {
    std::size_t index = 0;
    double utilisation = 0;
};

Governing governing(const std::vector<double>& u) {
    const std::size_t g = governingIndex(u);
    return {g, u[g]};
}

// What a report on the standard curve alone says of it.
std::string standardOnlyText() {
    return tr(
        "Dasar sistem: kurva standar saja, bukan peraturan yang berlaku; kurva SNI "
        "2847:2019 tidak diperiksa dan aturan detail hanya peringatan.");
}

// The verdict first: the governing case on each curve and whether the
// column carries every case, the number of warnings, then the basis.
void verdictBlock(Pages& pages, const ReportContent& c) {
    std::vector<std::string> lines;
    bool ok = true;
    std::size_t over = 0;
    const std::size_t caseCount = c.biaxial ? c.biaxial->checked.size() : c.cases.size();
    if (c.biaxial && caseCount > 0) {
        const BiaxialReport& b = *c.biaxial;
        const std::size_t curves = std::min(b.bases.size(), b.checked.curveCount());
        for (std::size_t k = 0; k < caseCount; ++k) over += b.checked.ok(k) ? 0 : 1;
        ok = over == 0;
        for (std::size_t j = 0; j < curves; ++j) {
            const std::size_t g = governingIndex(curveUtilisations(b.checked, j));
            const double u = b.checked.utilisations(g)[j];
            lines.push_back(tr("%1: kasus penentu no. %2 (%3), utilisasi %4, %5",
                               {basisText(b.bases[j]).name, caseNumber(b.checked, g),
                                printableText(b.checked.load(g).name.str()), utilisationCell(u),
                                verdict(u <= 1)}));
        }
        lines.push_back(
            ok ? tr("Semua %1 kasus beban di dalam kurva rencana.", {std::to_string(caseCount)})
               : tr("%1 dari %2 kasus beban melampaui kurva rencana.",
                    {std::to_string(over), std::to_string(caseCount)}));
    } else if (!c.cases.empty()) {
        std::vector<std::pair<std::string, std::vector<double>>> curves(1);
        curves[0].first = basisText(CurveBasis::Standard).name;
        for (const CheckedCase& k : c.cases) curves[0].second.push_back(k.utilisation);
        std::vector<std::vector<double>> further = furtherUtilisations(c);
        for (std::size_t j = 0; j < c.further.size(); ++j)
            curves.emplace_back(basisText(c.further[j].basis).name, std::move(further[j]));
        for (std::size_t i = 0; i < c.cases.size(); ++i) {
            bool caseOk = true;
            for (const auto& [name, u] : curves) caseOk = caseOk && u[i] <= 1;
            if (!caseOk) ++over;
        }
        ok = over == 0;
        for (const auto& [name, u] : curves) {
            const Governing g = governing(u);
            const CheckedCase& k = c.cases[g.index];
            lines.push_back(tr("%1: kasus penentu no. %2 (%3), utilisasi %4, %5",
                               {name, caseNumber(k, g.index), printableText(k.load.name),
                                utilisationCell(g.utilisation), verdict(g.utilisation <= 1)}));
        }
        lines.push_back(ok ? tr("Semua %1 kasus beban di dalam kurva rencana.",
                                {std::to_string(c.cases.size())})
                           : tr("%1 dari %2 kasus beban melampaui kurva rencana.",
                                {std::to_string(over), std::to_string(c.cases.size())}));
    } else {
        lines.push_back(tr("Tidak ada kasus beban yang diperiksa."));
    }
    // With a design code the rules of its table are checks of the verdict:
    // a broken one fails the column whatever the cases give.
    std::size_t failedRules = 0;
    for (const DetailingRow& r : c.detailing) failedRules += r.ok ? 0 : 1;
    if (!c.detailing.empty()) {
        lines.push_back(
            failedRules == 0
                ? tr("Aturan detail peraturan: semua %1 dipenuhi.",
                     {std::to_string(c.detailing.size())})
                : tr("Aturan detail peraturan yang dilanggar: %1 dari %2, kolom "
                     "TIDAK OK.",
                     {std::to_string(failedRules), std::to_string(c.detailing.size())}));
        for (const DetailingRow& r : c.detailing) {
            if (!r.ok)
                lines.push_back("• " + r.rule + ": " + r.value + " (" + r.limit + ", " + r.clause +
                                ")");
        }
        lines.push_back(tr("Peringatan: %1", {std::to_string(c.warnings.size())}));
    } else {
        lines.push_back(tr("Peringatan detail: %1", {std::to_string(c.warnings.size())}));
    }
    for (const std::string& w : c.warnings) lines.push_back("• " + w);
    std::string basis;
    for (const BasisText& b : basisTexts(c))
        basis += (basis.empty() ? "" : "; ") + b.name + " (" + b.brief + ")";
    lines.push_back(tr("Dasar: %1; lihat Dasar perhitungan", {basis}));
    if (!c.codeInForce) lines.push_back(standardOnlyText());

    const bool failed = (caseCount > 0 && !ok) || failedRules > 0;
    const std::string head = failed           ? tr("KESIMPULAN: TIDAK OK")
                             : caseCount == 0 ? tr("KESIMPULAN")
                                              : tr("KESIMPULAN: OK");
    std::vector<std::string> wrapped;
    for (const std::string& l : lines) {
        for (std::string& w : pages.wrap(l, font(8.5), kContentWidth - 16))
            wrapped.push_back(std::move(w));
    }
    const double height = 26 + static_cast<double>(wrapped.size()) * 12 + 6;
    pages.need(height + 8);
    const double top = pages.y();
    pages.add([=](QPainter& p) {
        p.setPen(QPen(Qt::black, (failed ? 2.0 : 1.0) * kUnit));
        p.setBrush(QColor(246, 246, 246));
        p.drawRect(device(kMargin, top, kContentWidth, height));
        p.setFont(font(12, true));
        p.drawText(device(kMargin + 8, top + 5, kContentWidth - 16, 16),
                   static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(head));
        p.setFont(font(8.5));
        for (std::size_t k = 0; k < wrapped.size(); ++k) {
            p.drawText(
                device(kMargin + 8, top + 26 + 12 * static_cast<double>(k), kContentWidth - 16, 12),
                static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), q(wrapped[k]));
        }
    });
    pages.advance(height + 10);
}

// The depth of the deepest bar layer, from which the balanced depth follows.
double deepestLayer(const HasilKurva& r) {
    double d = 0;
    for (const AnalysedPoint& a : r.points) {
        for (const LayerState& l : a.state.bars) d = std::max(d, l.y);
    }
    return d;
}

const AnalysedPoint* balancedPoint(const HasilKurva& r) {
    for (const AnalysedPoint& a : r.points) {
        if (a.kind == PointKind::Balans) return &a;
    }
    return nullptr;
}

// The basis of each curve, the material model and its assumptions, the
// formulae with this design's values, and what the report does not check.
void basisBlock(Pages& pages, const ReportContent& c) {
    const DataKolom& d = c.design;
    const SectionTotals& t = c.result.totals;
    heading(pages, tr("Dasar perhitungan"));
    for (const BasisText& b : basisTexts(c)) {
        paragraph(pages, b.name + ": " + b.model + "; " + b.phi + ".", true);
    }
    paragraph(pages, tr("Aturan yang ditambahkan program (detail penulangan, faktor reduksi "
                        "regangan) mengikuti SNI 2847:2019 dan SNI 1729:2020 bab I; pasalnya "
                        "disebut pada setiap pemeriksaan."));
    paragraph(pages, c.codeInForce
                         ? tr("Peraturan yang berlaku (bawaan): setiap kasus beban diperiksa pada "
                              "setiap kurva di atas, dan aturan detail peraturan ikut menentukan "
                              "kesimpulan; kurva standar tetap kurva Kolom.out.")
                         : standardOnlyText());
    heading(pages, tr("Asumsi"));
    const double beta = Beta1(d.fc);
    for (const std::string& s : {
             tr("Penampang datar tetap datar: regangan berubah linear terhadap jarak dari garis "
                "netral."),
             tr("Regangan beton batas εcu = %1 pada serat tekan terluar; beton tidak memikul "
                "tarik.",
                {val(0.003)}),
             tr("Blok tegangan persegi ekuivalen 0,85 fc sedalam a = β1 c; β1 = %1 untuk fc = %2 "
                "MPa (0,85 sampai fc = 30 MPa, berkurang 0,05 tiap 7 MPa, paling kecil 0,65).",
                {num(beta, 3), val(d.fc)}),
         }) {
        paragraph(pages, s, true);
    }
    if (hasProfile(d, c.profile)) {
        paragraph(pages,
                  tr("Tulangan dan profil elastis-plastis sempurna, Es = %1 MPa; εty = fy / Es = "
                     "%2, εyp = fyp / Es = %3.",
                     {num(kEs, 0), documentNumber(d.fy / kEs, 5, false),
                      documentNumber(c.profile.fyp / kEs, 5, false)}),
                  true);
        paragraph(pages,
                  tr("Tulangan sepusat pada lapis-lapisnya; profil dibagi atas pias sejajar sumbu "
                     "lentur."),
                  true);
    } else {
        paragraph(pages,
                  tr("Tulangan elastis-plastis sempurna, Es = %1 MPa; εty = fy / Es = %2.",
                     {num(kEs, 0), documentNumber(d.fy / kEs, 5, false)}),
                  true);
        paragraph(pages, tr("Tulangan sepusat pada lapis-lapisnya; tanpa profil baja."), true);
    }
    heading(pages, tr("Rumus"));
    const double dd = deepestLayer(c.result);
    const AnalysedPoint* b = balancedPoint(c.result);
    for (const std::string& s : {
             tr("Po = 0,85 fc (Ag − As − Ap) + fy As + fyp Ap = %1 kN", {num(t.Pn0 / 1000, 1)}),
             tr("Pn,max = 0,80 Po = %1 kN", {num(t.PnMax / 1000, 1)}),
             tr("β1 = 0,85 − 0,05 (fc − 30) / 7, dibatasi 0,65 ≤ β1 ≤ 0,85: β1 = %1",
                {num(beta, 3)}),
             tr("cb = d · 600 / (600 + fy) = %1 · 600 / (600 + %2) = %3 mm (d: lapis tulangan "
                "terdalam)",
                {num(dd, 1), val(d.fy), num(b ? b->state.c : dd * 600 / (600 + d.fy), 1)}),
             tr("Pn_batas = min(0,1 fc Ag; Pnb) = %1 kN", {num(t.Pn_batas / 1000, 1)}),
             tr("φ = %1 untuk Pn > Pn_batas; φ = %2 − Pn (%2 − %1) / Pn_batas untuk 0 < Pn ≤ "
                "Pn_batas; φ = %2 untuk Pn ≤ 0",
                {val(d.phi_kolom), val(d.phi_balok)}),
         }) {
        paragraph(pages, s, true);
    }
    heading(pages, tr("Yang tidak diperiksa laporan ini"));
    std::vector<std::string> unchecked = {
        tr("Kelangsingan dan efek orde kedua: momen yang dimasukkan harus sudah memuatnya "
           "(SNI 2847:2019 pasal 6.6)."),
        tr("Lentur biaksial: setiap kasus memuat satu momen terhadap sumbu lentur yang "
           "dipilih."),
        tr("Geser, sengkang dan pengekangan (SNI 2847:2019 pasal 22.5, 25.7 dan 18.7.5)."),
        tr("Panjang penyaluran, sambungan lewatan dan penghubung geser profil."),
    };
    // A run of biaxial cases checks both moments.
    if (c.biaxial) unchecked.erase(unchecked.begin() + 1);
    for (const std::string& s : unchecked) paragraph(pages, s, true);
}

// The balanced point worked out: the strains at each bar layer and the
// profile's faces, and every force and moment of the run's own state.
void workedPointBlock(Pages& pages, const ReportContent& c) {
    const AnalysedPoint* b = balancedPoint(c.result);
    if (b == nullptr || !(c.design.h > 0)) return;
    const DataKolom& d = c.design;
    const SectionState& st = b->state;
    const double h = d.h, beta = Beta1(d.fc);
    const double ecu = 0.003;
    auto strainAt = [&](double depth) { return ecu * (st.c - depth) / st.c; };
    auto strainText = [](double e) { return documentNumber(e, 5, false); };
    heading(pages, tr("Titik balans, dihitung terurai"), 200);
    paragraph(pages, tr("c = cb = %1 mm, a = β1 c = %2 · %1 = %3 mm, Cc = %4 kN pada y0 = %5 mm "
                        "dari sisi tekan. Regangan ε = %6 (c − y) / c, tekan positif; gaya tekan "
                        "positif; lengan dan momen terhadap pusat penampang.",
                        {num(st.c, 1), num(beta, 3), num(beta * st.c, 1), num(st.Cc / 1000, 1),
                         num(st.y0, 1), val(ecu)}));

    StrainProfile profile;
    profile.h = h;
    profile.c = st.c;
    profile.ecu = ecu;
    profile.eyBars = d.fy / kEs;
    profile.ecuLabel = "εcu = " + val(ecu);
    profile.eyLabel = "εty = " + strainText(d.fy / kEs);
    profile.cLabel = "c = " + num(st.c, 1) + " mm";
    profile.compressionLabel = tr("tekan");
    profile.tensionLabel = tr("tarik");
    for (const LayerState& l : st.bars) {
        const double e = strainAt(l.y);
        profile.levels.push_back({l.y, e, strainText(e)});
    }
    if (hasProfile(d, c.profile)) {
        const double depth = d.sumbu == Sumbu::Kuat ? c.profile.H : c.profile.B;
        for (const double y : {(h - depth) / 2, (h + depth) / 2})
            profile.levels.push_back({y, strainAt(y), strainText(strainAt(y))});
    }
    const double w = 340, ht = w * kStrainDiagramHeight / kStrainDiagramWidth;
    pages.need(ht + 6);
    const double top = pages.y();
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin + (kContentWidth - w) / 2, top, w, ht),
                               kStrainDiagramWidth, kStrainDiagramHeight, kWhite);
        plotStrainDiagram(surface, profile);
    });
    pages.advance(ht + 6);

    std::vector<std::vector<std::string>> rows;
    double sumF = 0, sumM = 0;
    auto add = [&](const std::string& what, double depth, double area, const std::string& strain,
                   double force) {  // force in N, compression positive
        const double arm = h / 2 - depth, moment = force * arm;
        sumF += force;
        sumM += moment;
        rows.push_back({what, num(depth, 1), area > 0 ? num(area, 0) : "", strain,
                        area > 0 ? num(force / area, 1) : "", num(force / 1000, 1), num(arm, 1),
                        num(moment / 1e6, 1)});
    };
    add(tr("Blok beton"), st.y0, 0, "", st.Cc);
    for (std::size_t k = 0; k < st.bars.size(); ++k) {
        const LayerState& l = st.bars[k];
        add(tr("Tulangan lapis %1", {std::to_string(k + 1)}), l.y, l.As, strainText(strainAt(l.y)),
            -l.gaya);
    }
    for (std::size_t k = 0; k < st.strips.size(); ++k) {
        const LayerState& l = st.strips[k];
        if (!(l.As > 0)) continue;  // a section without a profile has empty strips
        add(tr("Pias profil %1", {std::to_string(k + 1)}), l.y, l.As, strainText(strainAt(l.y)),
            -l.gaya);
    }
    rows.push_back({tr("Jumlah"), "", "", "", "", num(sumF / 1000, 1), "", num(sumM / 1e6, 1)});
    table(pages,
          {{tr("Unsur"), 95, Qt::AlignLeft, true},
           {"y (mm)", 50, Qt::AlignRight},
           {"A (mm²)", 50, Qt::AlignRight},
           {"ε", 55, Qt::AlignRight},
           {"f (MPa)", 55, Qt::AlignRight},
           {"F (kN)", 65, Qt::AlignRight},
           {tr("lengan (mm)"), 60, Qt::AlignRight},
           {"M (kN-m)", kContentWidth - 430, Qt::AlignRight}},
          rows);
    paragraph(pages,
              tr("Pnb = ΣF = %1 kN, Mnb = ΣM = %2 kN-m: baris titik balans pada tabel kurva.",
                 {num(std::fabs(sumF) / 1000, 1), num(sumM / 1e6, 1)}));
}

// The design code's balanced point worked out from the analysis's own state:
// the block, every layer with its strain, its stress and the concrete it
// displaces inside the block, the sums, the net tensile strain and phi.
void codeBalancedBlock(Pages& pages, const ReportContent& c, const CodeWorkedPoint& w) {
    const WorkedState& st = w.balanced;
    const DataKolom& d = c.design;
    const std::string code = basisInfo(w.basis).texts().shortName;
    auto strainText = [](double e) { return documentNumber(e, 5, false); };
    heading(pages, tr("Titik balans %1, dihitung terurai", {code}), 200);
    paragraph(pages,
              tr("c = cb = dt · 600 / (600 + fy) = %1 · 600 / (600 + %2) = %3 mm, a = β1 c = %4 · "
                 "%3 = %5 mm (β1 menurut Tabel 22.2.2.4.3), Cc = 0,85 fc · luas blok = %6 kN pada "
                 "y0 = %7 mm dari sisi tekan. Regangan ε = 0,003 (c − y) / c, tekan positif; gaya "
                 "tekan positif. Tulangan dan pias profil di dalam blok memikul f − 0,85 fc · s "
                 "(s: bagian luasnya di dalam blok), karena beton yang digantikannya sudah "
                 "terhitung dalam Cc; lengan dan momen terhadap pusat penampang.",
                 {num(st.d_t, 1), val(d.fy), num(st.c, 1), num(st.beta1, 3), num(st.a, 1),
                  num(st.Cc / 1000, 1), num(st.y0, 1)}));

    StrainProfile profile;
    profile.h = d.h;
    profile.c = st.c;
    profile.eyBars = st.eps_ty;
    profile.ecuLabel = "εcu = " + val(0.003);
    profile.eyLabel = "εty = " + strainText(st.eps_ty);
    profile.cLabel = "c = " + num(st.c, 1) + " mm";
    profile.compressionLabel = tr("tekan");
    profile.tensionLabel = tr("tarik");
    for (const WorkedLayer& l : st.bars)
        profile.levels.push_back({l.y, l.strain, strainText(l.strain)});
    for (const StrainAt& f : st.profileFaces)
        profile.levels.push_back({f.y, f.strain, strainText(f.strain)});
    const double w0 = 340, ht = w0 * kStrainDiagramHeight / kStrainDiagramWidth;
    pages.need(ht + 6);
    const double top = pages.y();
    pages.add([=](QPainter& p) {
        PainterSurface surface(p, device(kMargin + (kContentWidth - w0) / 2, top, w0, ht),
                               kStrainDiagramWidth, kStrainDiagramHeight, kWhite);
        plotStrainDiagram(surface, profile);
    });
    pages.advance(ht + 6);

    std::vector<std::vector<std::string>> rows;
    rows.push_back({tr("Blok beton"), num(st.y0, 1), "", "", "", "", num(st.Cc / 1000, 1),
                    num(st.CcArm, 1), num(st.CcMoment / 1e6, 1)});
    auto add = [&](const std::string& what, const WorkedLayer& l) {
        rows.push_back({what, num(l.y, 1), num(l.area, 0), strainText(l.strain), num(l.stress, 1),
                        l.displaced > 0 ? num(l.displaced, 2) : "–", num(l.force / 1000, 1),
                        num(l.arm, 1), num(l.moment / 1e6, 1)});
    };
    for (std::size_t k = 0; k < st.bars.size(); ++k)
        add(tr("Tulangan lapis %1", {std::to_string(k + 1)}), st.bars[k]);
    for (std::size_t k = 0; k < st.strips.size(); ++k) {
        if (st.strips[k].area > 0) add(tr("Pias profil %1", {std::to_string(k + 1)}), st.strips[k]);
    }
    rows.push_back(
        {tr("Jumlah"), "", "", "", "", "", num(st.Pn / 1000, 1), "", num(st.Mn / 1e6, 1)});
    table(pages,
          {{tr("Unsur"), 90, Qt::AlignLeft},
           {"y (mm)", 42, Qt::AlignRight},
           {"A (mm²)", 46, Qt::AlignRight},
           {"ε", 50, Qt::AlignRight},
           {"f (MPa)", 46, Qt::AlignRight},
           {"0,85 fc · s (MPa)", 50, Qt::AlignRight},
           {"F (kN)", 50, Qt::AlignRight},
           {tr("lengan (mm)"), 48, Qt::AlignRight},
           {"M (kN-m)", kContentWidth - 422, Qt::AlignRight}},
          rows);
    paragraph(pages,
              tr("Pnb = ΣF = %1 kN, Mnb = ΣM = %2 kN-m: baris Kondisi Balans pada tabel kurva "
                 "%3. εt = 0,003 (dt − c) / c = %4 pada dt = %5 mm, sama dengan εty = fy / Es = "
                 "%6: φ = %7 (Tabel 21.2.2).",
                 {num(st.Pn / 1000, 1), num(st.Mn / 1e6, 1), code, strainText(st.eps_t),
                  num(st.d_t, 1), strainText(st.eps_ty), documentNumber(st.phi, 3, false)}));
}

// The governing case on the code's curve worked on its ray: where the ray
// from the origin through the load meets the design curve, the section
// there, and the utilisation as the ratio of the two distances.
void codeRayBlock(Pages& pages, const CodeWorkedPoint& w) {
    if (!w.governing) return;
    const WorkedRay& r = *w.governing;
    const std::string code = basisInfo(w.basis).texts().shortName;
    auto strainText = [](double e) { return documentNumber(e, 5, false); };
    heading(pages, tr("Kasus penentu pada sinarnya (%1)", {code}), 120);
    const CheckedCase k{w.governingCase, 0};
    paragraph(pages,
              tr("Kasus no. %1 (%2): Pu = %3 kN, Mu = %4 kN-m. Sinar dari titik asal melalui "
                 "beban memotong kurva rencana %5 di titik kapasitas berikut; utilisasi "
                 "adalah perbandingan jarak beban dan jarak kapasitas dari titik asal.",
                 {caseNumber(k, w.caseIndex), printableText(w.governingCase.name), num(r.Pu, 1),
                  num(r.Mu, 1), code}));
    std::vector<std::string> lines;
    switch (r.meets) {
        case RayMeets::Curve:
            lines.push_back(tr("garis netral c = %1 mm, a = β1 c = %2 mm; Pn = %3 kN, Mn = %4 kN-m",
                               {num(r.state->c, 1), num(r.state->a, 1), num(r.state->Pn / 1000, 1),
                                num(r.state->Mn / 1e6, 1)}));
            lines.push_back(tr("εt = %1 pada dt = %2 mm (εty = %3): φ = %4 (Tabel 21.2.2)",
                               {strainText(r.state->eps_t), num(r.state->d_t, 1),
                                strainText(r.state->eps_ty), documentNumber(r.phi, 3, false)}));
            break;
        case RayMeets::TopCut:
            lines.push_back(tr(
                "sinar memotong batas atas kurva rencana φ Pn,max (pasal 22.4.2.1); "
                "pada Pn,max garis netral c = %1 mm, εt = %2: φ = %3",
                {num(r.state->c, 1), strainText(r.state->eps_t), documentNumber(r.phi, 3, false)}));
            break;
        case RayMeets::FullTension:
            lines.push_back(tr("tarik murni: semua tulangan dan profil leleh, φ = %1",
                               {documentNumber(r.phi, 3, false)}));
            break;
    }
    lines.push_back(
        tr("kapasitas pada sinar: φPn = %1 kN, φMn = %2 kN-m", {num(r.phiPn, 1), num(r.phiMn, 1)}));
    lines.push_back(tr("utilisasi = √(Pu² + Mu²) / √(φPn² + φMn²) = %1 / %2 = %3, %4",
                       {num(r.load, 1), num(r.capacity, 1), utilisationCell(r.utilisation),
                        verdict(r.utilisation <= 1)}));
    for (const std::string& l : lines) paragraph(pages, l, true);
}

// The title, the column mark and the program at the head of every page, the
// page number at its foot. A title too long for the running head ends in an
// ellipsis there; the title block shows it whole.
void frame(QPainter& p, const ReportContent& c, std::size_t page, std::size_t count) {
    p.setFont(font(7.5));
    p.setPen(QColor(80, 80, 80));
    const QString title =
        QFontMetricsF(font(7.5), p.device())
            .elidedText(q(printableText(c.title)), Qt::ElideRight, kContentWidth * 0.55 * kUnit);
    p.drawText(device(kMargin, 28, kContentWidth * 0.55, 12),
               static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), title);
    const std::optional<std::string>& mark = c.identification.elemen;
    const QString right =
        QFontMetricsF(font(7.5), p.device())
            .elidedText(
                q((mark ? tr("Elemen %1", {printableText(*mark)}) + "  ·  " : "") + c.program),
                Qt::ElideMiddle, kContentWidth * 0.43 * kUnit);
    p.drawText(device(kMargin, 28, kContentWidth, 12),
               static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), right);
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
    long long value = 0;
    std::size_t from = 0, to = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The decimal number at `at`, after blanks.
std::optional<Digits> numberAt(const std::string& b, std::size_t at) {
    while (at < b.size() && isBlank(b[at])) ++at;
    Digits d{0, at, at};
    while (d.to < b.size() && b[d.to] >= '0' && b[d.to] <= '9' && d.to - d.from < 12)
        d.value = d.value * 10 + (b[d.to++] - '0');
    if (d.to == d.from) return std::nullopt;
    return d;
}

// `pdf` with the `length` bytes at `at` replaced by `with`, and the
// cross-reference table and its start moved to match: every object after
// `at` moves by the change in length. False, and `pdf` as it was, when the
// table is not the classic one (entries of 20 bytes) that the writer makes.
// Done in place: the file is not copied.
bool splice(std::string& pdf, std::size_t at, std::size_t length, const std::string& with) {
    const std::size_t startxref = pdf.rfind("startxref");
    if (startxref == std::string::npos) return false;
    const auto xref = numberAt(pdf, startxref + 9);
    if (!xref || xref->value <= static_cast<long long>(at) + static_cast<long long>(length) ||
        pdf.compare(static_cast<std::size_t>(xref->value), 4, "xref") != 0)
        return false;
    // Subsections "first count" of 20-byte entries "offset generation n|f",
    // up to the trailer: each entry of an object after `at` is found first,
    // so that nothing is changed unless the whole table reads.
    std::vector<std::pair<std::size_t, long long>> moves;  // entry, its offset
    std::size_t p = static_cast<std::size_t>(xref->value) + 4;
    while (const auto first = numberAt(pdf, p)) {
        const auto count = numberAt(pdf, first->to);
        if (!count) return false;
        p = count->to;
        while (p < pdf.size() && isBlank(pdf[p])) ++p;
        for (long long k = 0; k < count->value; ++k, p += 20) {
            if (p + 20 > pdf.size()) return false;
            const auto offset = numberAt(pdf, p);
            const char kind = pdf[p + 17];
            if (!offset || offset->from != p || offset->to != p + 10 ||
                (kind != 'n' && kind != 'f'))
                return false;
            if (kind == 'n' && offset->value > static_cast<long long>(at))
                moves.emplace_back(p, offset->value);
        }
    }
    const auto delta = static_cast<long long>(with.size()) - static_cast<long long>(length);
    pdf.replace(at, length, with);
    for (const auto& [entry, offset] : moves) {
        const std::string moved = std::to_string(offset + delta);
        pdf.replace(static_cast<std::size_t>(static_cast<long long>(entry) + delta), 10,
                    std::string(10 - std::min<std::size_t>(moved.size(), 10), '0') + moved);
    }
    const auto start = numberAt(pdf, static_cast<std::size_t>(startxref + delta + 9));
    if (!start) return false;
    pdf.replace(start->from, start->to - start->from, std::to_string(xref->value + delta));
    return true;
}

// The hexadecimal digits of each identifier of the file, /ID [<a> <b>]:
// where each begins and how many it has.
std::vector<std::pair<std::size_t, std::size_t>> identifierDigits(const std::string& pdf) {
    auto hexFrom = [&](std::size_t at) {
        std::size_t to = at;
        while (to < pdf.size() && std::isxdigit(static_cast<unsigned char>(pdf[to])) != 0) ++to;
        return to;
    };
    std::vector<std::pair<std::size_t, std::size_t>> out;
    constexpr std::string_view kOpen = "/ID [<";
    for (std::size_t at = pdf.find(kOpen); at != std::string::npos; at = pdf.find(kOpen, at + 1)) {
        const std::size_t a = at + kOpen.size(), aEnd = hexFrom(a);
        if (aEnd == a || pdf.compare(aEnd, 3, "> <") != 0) continue;
        const std::size_t b = aEnd + 3, bEnd = hexFrom(b);
        if (bEnd == b || pdf.compare(bEnd, 2, ">]") != 0) continue;
        out.emplace_back(a, aEnd - a);
        out.emplace_back(b, bEnd - b);
    }
    return out;
}

// QPdfWriter stamps the time of writing in the local time zone (and, in later
// Qt versions, a random document identifier). The date becomes
// SOURCE_DATE_EPOCH in UTC, or is left out; the identifier becomes a digest
// of the document without it, byte for byte in length. In place, so that a
// long report is never held twice.
void makeReproducible(std::string& pdf, std::optional<long long> epoch) {
    constexpr std::string_view kDate = "/CreationDate (D:";
    if (const std::size_t at = pdf.find(kDate); at != std::string::npos) {
        if (const std::size_t close = pdf.find(')', at + kDate.size());
            close != std::string::npos) {
            const std::size_t length = close + 1 - at;
            const std::optional<QByteArray> stamp = pdfDate(epoch);
            const std::string entry = stamp ? "/CreationDate (" + stamp->toStdString() + ")" : "";
            if (!splice(pdf, at, length, entry))  // white space keeps every offset
                pdf.replace(at, length, std::string(length, ' '));
        }
    }
    const std::vector<std::pair<std::size_t, std::size_t>> ids = identifierDigits(pdf);
    if (ids.empty()) return;
    for (const auto& [at, n] : ids) pdf.replace(at, n, n, '0');
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(pdf.data(), static_cast<qsizetype>(pdf.size())));
    const std::string digest = hash.result().toHex().toStdString();
    for (const auto& [at, n] : ids) {
        std::string d = digest.substr(0, n);
        d.resize(n, '0');
        pdf.replace(at, n, d);
    }
}

// The file as the writer makes it, in pieces mapped from the system that
// never move as it grows, put together once, at its size: each piece goes
// back to the system as soon as it is copied, so that the file is held once,
// not twice, however long the report.
class PdfBytes final : public QIODevice {
public:
    PdfBytes() { open(QIODevice::WriteOnly); }
    ~PdfBytes() override {
        for (const Piece& p : pieces_) ::munmap(p.data, kPiece);
    }
    PdfBytes(const PdfBytes&) = delete;
    PdfBytes& operator=(const PdfBytes&) = delete;

    std::string take() {
        std::string out;
        out.reserve(size_);
        for (Piece& p : pieces_) {
            out.append(p.data, p.used);
            ::munmap(p.data, kPiece);
        }
        pieces_.clear();
        size_ = 0;
        return out;
    }

protected:
    qint64 readData(char* /*data*/, qint64 /*n*/) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override {
        for (auto left = static_cast<std::size_t>(n); left > 0;) {
            if (pieces_.empty() || pieces_.back().used == kPiece) {
                void* mapped = ::mmap(nullptr, kPiece, PROT_READ | PROT_WRITE,
                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                if (mapped == MAP_FAILED) return -1;
                pieces_.push_back({static_cast<char*>(mapped), 0});
            }
            Piece& p = pieces_.back();
            const std::size_t put = std::min(left, kPiece - p.used);
            std::memcpy(p.data + p.used, data, put);
            p.used += put;
            data += put;
            left -= put;
            size_ += put;
        }
        return n;
    }

private:
    struct Piece {
        char* data;
        std::size_t used;
    };
    static constexpr std::size_t kPiece = std::size_t{8} << 20;
    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
};

// Every block of the report in its order, on `pages`.
void layOut(Pages& pages, const ReportContent& content) {
    coverBlock(pages, content);
    verdictBlock(pages, content);
    basisBlock(pages, content);
    designBlock(pages, content);
    sectionBlock(pages, content);
    if (content.codeWorked) {
        codeBalancedBlock(pages, content, *content.codeWorked);
        codeRayBlock(pages, *content.codeWorked);
    } else {
        workedPointBlock(pages, content);
    }
    diagramBlock(pages, content);
    biaxialBlock(pages, content);
    curveBlock(pages, content);
    loadBlock(pages, content);
}

}  // namespace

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
    PdfBytes bytes;
    {
        QPdfWriter writer(&bytes);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(q(printableText(content.title)));
        writer.setCreator(q(content.program));

        TextMeasure measure(&writer);
        Pages counting(measure);
        layOut(counting, content);
        const std::size_t count = counting.pageCount();

        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
        Pages painting(measure, writer, painter,
                       [&](QPainter& p, std::size_t page) { frame(p, content, page, count); });
        layOut(painting, content);
        if (!painter.end()) throw std::runtime_error(tr("tidak dapat membuat Kolom.pdf"));
    }
    std::string pdf = bytes.take();
    makeReproducible(pdf, content.creationTime);
    return {std::string(kPdfFileName), std::move(pdf)};
}

}  // namespace kolom
