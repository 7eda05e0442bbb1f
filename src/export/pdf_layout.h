#pragma once
// The layout engine of the PDF report: A4 pages in points, text wrapped to
// a width with each character's advance measured once a font, and blocks
// placed on pages in two passes. The first places every block (tables break
// between rows and repeat their heading); the second paints each page as it
// is laid out, when the page count for "page n of N" is known.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/document.h"

namespace kolom::pdf {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// --- page geometry, in points (1/72 inch) on A4 ---
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
constexpr double kMargin = 50;
constexpr double kContentTop = 62, kContentBottom = kPageHeight - 52;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr int kResolution = 1200;             // device units per inch
constexpr double kUnit = kResolution / 72.0;  // device units per point

inline QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(points * kUnit)));
    f.setBold(bold);
    return f;
}

inline QRectF device(double x, double y, double w, double h) {
    return {x * kUnit, y * kUnit, w * kUnit, h * kUnit};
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

// `text` in lines of at most `width` device units, each as long as fits (see
// pdf_layout.cpp); `laidOut`: the paint pass, which takes the lines the
// layout found.
std::vector<std::string> wrapText(const std::string& text, FontMeasure& m, double width,
                                  bool laidOut);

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

constexpr double kRowHeight = document::kRowHeight;
constexpr double kCellLine = 10.5;  // each further line of a wrapped cell

// A heading stays on the page of the first `keep` points of its block.
void heading(Pages& pages, const std::string& s, double keep = 4 * kRowHeight);

// A table that breaks between rows; its heading opens every page it is on.
void table(Pages& pages, const document::Table& t);

// Wrapped text; a bullet hangs in the margin of its lines.
void paragraph(Pages& pages, const std::string& s, bool bullet = false);

}  // namespace kolom::pdf
