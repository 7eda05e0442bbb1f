#include "export/html_report.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "graphics/report_section.h"
#include "graphics/svg_surface.h"
#include "report/report_document.h"

namespace kolom {

namespace {

using namespace document;

constexpr std::string_view kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;font-size:10pt;max-width:50em;margin:2em auto;"
    "padding:0 1em;color:#000}"
    "header{display:flex;justify-content:space-between;color:#505050;font-size:8pt;"
    "border-bottom:1px solid #a0a0a0;margin-bottom:1em}"
    "h1{font-size:18pt;margin:0.2em 0}h2{font-size:11.5pt;margin:1.2em 0 0.4em}"
    ".subtitle{font-size:11pt;margin:0.2em 0}.note{font-size:9pt;margin:0.1em 0}"
    "table{border-collapse:collapse;width:100%;font-size:8.5pt;margin:0.3em 0 0.6em}"
    "th{background:#ececec;text-align:left}th,td{padding:1px 3px;vertical-align:top}"
    "tbody tr:nth-child(even){background:#ececec}.r{text-align:right}"
    ".verdict{border:1px solid #000;background:#f6f6f6;padding:0.3em 0.6em;margin:0.6em 0}"
    ".verdict.failed{border-width:2px}.verdict h2{font-size:12pt;margin:0.2em 0}"
    ".verdict p{margin:0.1em 0;font-size:8.5pt}"
    "figure{margin:0.5em auto;text-align:center}figure svg{max-width:100%;height:auto}"
    ".section{display:flex;gap:2em;align-items:flex-start}.section ul{list-style:none;padding:0}"
    ".signatures td{border:1px solid #000;height:5em;width:33%}"
    ".sign{color:#5a5a5a;font-size:7pt}.page{border:0;border-top:1px dashed #a0a0a0}"
    "ul.bullets{padding-left:1.2em;margin:0.2em 0}p{margin:0.2em 0}";

void put(std::string& out, std::string_view s) { out += htmlEscaped(s); }

// The drawing as an inline <svg>, without the XML declaration of a file.
std::string inlineSvg(const std::function<void(DrawingSurface&)>& draw, double width,
                      double height) {
    SvgSurface surface(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    draw(surface);
    std::string svg = surface.document();
    if (const std::size_t at = svg.find("<svg"); at != std::string::npos) svg.erase(0, at);
    return svg;
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void operator()(const Heading& b) {
        close();
        out_ += "<h2>";
        put(out_, b.text);
        out_ += "</h2>\n";
    }
    void operator()(const Paragraph& b) {
        if (b.bullet) {
            if (!inList_) out_ += "<ul class=\"bullets\">\n";
            inList_ = true;
            out_ += "<li>";
            put(out_, b.text);
            out_ += "</li>\n";
            return;
        }
        close();
        out_ += "<p>";
        put(out_, b.text);
        out_ += "</p>\n";
    }
    void operator()(const Line& b) {
        close();
        switch (b.style) {
            case LineStyle::Title:
                out_ += "<h1>";
                break;
            case LineStyle::Subtitle:
                out_ += "<p class=\"subtitle\">";
                break;
            case LineStyle::Note:
                out_ += "<p class=\"note\">";
                break;
        }
        put(out_, b.text);
        out_ += b.style == LineStyle::Title ? "</h1>\n" : "</p>\n";
    }
    void operator()(const Space& /*b*/) { close(); }
    void operator()(const PageBreak& /*b*/) {
        close();
        out_ += "<hr class=\"page\">\n";
    }
    void operator()(const Table& t) {
        close();
        out_ += "<table>\n<thead><tr>";
        for (const Column& c : t.columns) {
            out_ += c.align == Align::Right ? "<th class=\"r\">" : "<th>";
            put(out_, c.heading);
            out_ += "</th>";
        }
        out_ += "</tr></thead>\n<tbody>\n";
        for (std::size_t k = 0; k < t.rowCount; ++k) {
            const std::vector<std::string> cells = t.row(k);
            out_ += "<tr>";
            for (std::size_t j = 0; j < cells.size() && j < t.columns.size(); ++j) {
                out_ += t.columns[j].align == Align::Right ? "<td class=\"r\">" : "<td>";
                put(out_, cells[j]);
                out_ += "</td>";
            }
            out_ += "</tr>\n";
        }
        out_ += "</tbody>\n</table>\n";
    }
    void operator()(const Figure& f) {
        close();
        out_ += "<figure>";
        out_ += inlineSvg(f.draw, f.surfaceWidth, f.surfaceHeight);
        out_ += "</figure>\n";
    }
    void operator()(const SectionFigure& f) {
        close();
        out_ += "<div class=\"section\"><figure>";
        const DataKolom d = f.design;
        const ProfileValues p = f.profile;
        out_ += inlineSvg([&](DrawingSurface& s) { plotReportSection(s, d, p); }, 300, 300);
        out_ += "</figure>\n<ul>";
        for (std::size_t k = 0; k < f.details.size(); ++k) {
            out_ += k == 0 ? "<li><strong>" : "<li>";
            put(out_, f.details[k]);
            out_ += k == 0 ? "</strong></li>" : "</li>";
        }
        out_ += "</ul></div>\n";
    }
    void operator()(const VerdictBox& v) {
        close();
        out_ += v.failed ? "<section class=\"verdict failed\">\n<h2>"
                         : "<section class=\"verdict\">\n<h2>";
        put(out_, v.head);
        out_ += "</h2>\n";
        for (const std::string& l : v.lines) {
            out_ += "<p>";
            put(out_, l);
            out_ += "</p>\n";
        }
        out_ += "</section>\n";
    }
    void operator()(const SignatureBoxes& b) {
        close();
        out_ += "<table class=\"signatures\"><tr>";
        for (const auto& [role, name] : b.roles) {
            out_ += "<td><strong>";
            put(out_, role);
            out_ += "</strong><br>";
            put(out_, name);
            out_ += "<br><br><span class=\"sign\">";
            put(out_, b.caption);
            out_ += "</span></td>";
        }
        out_ += "</tr></table>\n";
    }
    // Ends a list of bullets.
    void close() {
        if (inList_) out_ += "</ul>\n";
        inList_ = false;
    }

private:
    std::string& out_;
    bool inList_ = false;
};

}  // namespace

std::string htmlEscaped(std::string_view s) { return markupEscaped(s, true); }

std::string htmlDocument(const Document& doc) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + doc.language +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    put(out, doc.title);
    out += "</title>\n<meta name=\"generator\" content=\"";
    put(out, doc.program);
    out += "\">\n<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n<header><span>";
    put(out, doc.head.title);
    out += "</span><span>";
    put(out, doc.head.right);
    out += "</span></header>\n<main>\n";
    Writer writer(out);
    for (const Block& b : doc.blocks) std::visit(writer, b);
    writer.close();
    out += "</main>\n</body>\n</html>\n";
    return out;
}

OutputFile htmlReport(const ReportContent& content) {
    return {std::string(kHtmlFileName), htmlDocument(reportDocument(content))};
}

}  // namespace kolom
