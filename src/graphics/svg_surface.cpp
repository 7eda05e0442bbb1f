#include "graphics/svg_surface.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kolom {

namespace {

// A sans-serif font's ascent is close to 0.92 em: the baseline that puts the
// top of the text cell at the given point.
constexpr double kAscent = 0.92;

std::string hex(Colour c) {
    std::array<char, 8> buf{};
    std::snprintf(buf.data(), buf.size(), "#%02x%02x%02x", c.r, c.g, c.b);
    return buf.data();
}

std::string escaped(const std::string& s) { return markupEscaped(s); }

std::string attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}
std::string attr(const char* name, double value) { return attr(name, svgNumber(value)); }

// Round joins and caps like a thick pen; dots need flat ends to stay dots.
std::string strokeAttributes(const Stroke& s) {
    std::string a = attr("stroke", hex(s.colour)) + attr("stroke-width", s.width);
    if (s.style == PenStyle::Dotted) {
        a += attr("stroke-dasharray", svgNumber(s.width) + "," + svgNumber(2 * s.width)) +
             attr("stroke-linecap", "butt");
    } else if (s.style == PenStyle::Dashed) {
        a += attr("stroke-dasharray", svgNumber(4 * s.width) + "," + svgNumber(3 * s.width)) +
             attr("stroke-linecap", "butt") + attr("stroke-linejoin", "round");
    } else {
        a += attr("stroke-linecap", "round") + attr("stroke-linejoin", "round");
    }
    return a;
}

std::string fillAttribute(std::optional<Colour> fill) {
    return attr("fill", fill ? hex(*fill) : std::string("none"));
}

bool sameStroke(const Stroke& a, const Stroke& b) {
    return a.colour == b.colour && a.width == b.width && a.style == b.style;
}

}  // namespace

std::string svgNumber(double v) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 2);
    std::string s(buf.data(), res.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

SvgSurface::SvgSurface(int width, int height, double scale)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      scale_(std::isfinite(scale) && scale > 0 ? scale : 1) {
    SvgSurface::paintBackground(kControlFace);  // this class's own, as the constructor runs
}

void SvgSurface::closePath() {
    if (path_.size() < 2) {
        path_.clear();
        return;
    }
    std::string points;
    for (const PixelPoint& p : path_) {
        if (!points.empty()) points += ' ';
        points += svgNumber(p.x) + "," + svgNumber(p.y);
    }
    elements_.push_back("<polyline" + attr("points", points) + fillAttribute(std::nullopt) +
                        strokeAttributes(pathStroke_) + "/>");
    path_.clear();
}

void SvgSurface::paintBackground(Colour c) {
    path_.clear();
    elements_.clear();
    elements_.push_back("<rect" + attr("x", 0.0) + attr("y", 0.0) + attr("width", width_) +
                        attr("height", height_) + fillAttribute(c) + "/>");
}

void SvgSurface::paintLine(PixelPoint a, PixelPoint b, const Stroke& s, bool continuesPath) {
    if (continuesPath && !path_.empty() && path_.back() == a && sameStroke(s, pathStroke_)) {
        path_.push_back(b);
        return;
    }
    closePath();
    path_ = {a, b};
    pathStroke_ = s;
}

void SvgSurface::paintRectangle(PixelPoint a, PixelPoint b, const Stroke& s,
                                std::optional<Colour> fill) {
    closePath();
    elements_.push_back("<rect" + attr("x", a.x) + attr("y", a.y) + attr("width", b.x - a.x) +
                        attr("height", b.y - a.y) + fillAttribute(fill) + strokeAttributes(s) +
                        "/>");
}

void SvgSurface::paintCircle(PixelPoint centre, double radius, const Stroke& s,
                             std::optional<Colour> fill) {
    closePath();
    elements_.push_back("<circle" + attr("cx", centre.x) + attr("cy", centre.y) +
                        attr("r", radius) + fillAttribute(fill) + strokeAttributes(s) + "/>");
}

void SvgSurface::paintText(PixelPoint topLeft, const std::string& s, Colour c) {
    closePath();
    // xml:space keeps the blanks around a point number, which set it off its point.
    elements_.push_back(
        "<text" + attr("x", topLeft.x) + attr("y", topLeft.y + kAscent * kTextPixelSize) +
        attr("font-family", "sans-serif") + attr("font-size", kTextPixelSize) + fillAttribute(c) +
        attr("xml:space", "preserve") + ">" + escaped(s) + "</text>");
}

std::string SvgSurface::document() const {
    // A copy, so that reading the document does not end an open polyline.
    SvgSurface copy = *this;
    copy.closePath();
    std::string out = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)";
    out += "\n";
    out += R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1")" +
           attr("width", width_ * scale_) + attr("height", height_ * scale_) +
           attr("viewBox", "0 0 " + svgNumber(width_) + " " + svgNumber(height_)) + ">\n";
    for (const std::string& e : copy.elements_) out += e + "\n";
    out += "</svg>\n";
    return out;
}

std::string markupEscaped(std::string_view s, bool apostrophe) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += apostrophe ? "&#39;" : "'";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace kolom
