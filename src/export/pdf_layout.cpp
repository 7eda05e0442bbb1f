#include "export/pdf_layout.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace kolom::pdf {

namespace {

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

}  // namespace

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

void heading(Pages& pages, const std::string& s, double keep) {
    pages.need(24 + keep);
    pages.advance(6);
    pages.text(s, font(11.5, true), kMargin, 16);
    pages.advance(18);
}

namespace {

using document::Column;
// A row's cells as lines, each wrapped to its column.
using CellLines = std::vector<std::vector<std::string>>;

Qt::Alignment alignment(document::Align a) {
    return a == document::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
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
            const int flags =
                static_cast<int>(alignment(cols[k].align) | Qt::AlignVCenter) | Qt::TextDontClip;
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

// The first column wide enough for `number`, taken from the column beside it.
void fitNumberColumn(const Pages& pages, std::vector<Column>& cols, const std::string& number) {
    const double needed = pages.width(number, font(8.5)) + 8;
    if (cols.size() >= 2 && needed > cols[0].width) {
        cols[1].width -= needed - cols[0].width;
        cols[0].width = needed;
    }
}

}  // namespace

// A wrapped row moves whole to the next page when it does not fit; only a
// row taller than a whole page is broken, between two of its lines.
void table(Pages& pages, const document::Table& t) {
    std::vector<Column> asked = t.columns;
    if (t.widestNumber) fitNumberColumn(pages, asked, *t.widestNumber);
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
    for (std::size_t k = 0; k < t.rowCount; ++k) {
        const CellLines cells = cellLines(pages, cols, t.row(k), false);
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

void paragraph(Pages& pages, const std::string& s, bool bullet) {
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

}  // namespace kolom::pdf
