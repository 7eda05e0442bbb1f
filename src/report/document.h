#pragma once
// The calculation report as a value free of any format: headings,
// paragraphs, tables, figures drawn on a DrawingSurface, and the few items
// of the cover and the verdict that a page holds as a whole. The report's
// builders (reportDocument) make it from a run's ReportContent; the writers
// of src/export lay it out (the PDF on A4 pages, the HTML page). Sizes are
// the A4 page's points (1/72 inch), which a writer without pages reads as
// proportions.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "graphics/drawing_surface.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom::document {

// The printable part of the A4 page: its width, in points.
inline constexpr double kContentWidth = 595.28 - 2 * 50;
// The height of one line of a table's row, in points; a heading keeps four
// of them with it unless it says otherwise.
inline constexpr double kRowHeight = 13;

enum class Align { Left, Right };

struct Heading {
    std::string text;
    double keep = 4 * kRowHeight;  // points of what follows that stay on its page
};

// Wrapped text; a bullet hangs in the margin of its lines.
struct Paragraph {
    std::string text;
    bool bullet = false;
};

// A line of the cover's title block; the title wraps, the others do not.
enum class LineStyle { Title, Subtitle, Note };
struct Line {
    std::string text;
    LineStyle style = LineStyle::Note;
};

// Room between two blocks, in points.
struct Space {
    double points = 0;
};

struct PageBreak {};

struct Column {
    std::string heading;
    double width = 0;  // points
    Align align = Align::Left;
    bool lends = false;  // a column of wrapping text (names): it lends room to a heading
};

// The cells of row k, made when the row is laid out, so that a table of many
// rows is never held whole.
using RowCells = std::function<std::vector<std::string>(std::size_t)>;

struct Table {
    std::vector<Column> columns;
    std::size_t rowCount = 0;
    RowCells row;
    // The first column widens to hold this number (taken from the second)
    // when its width is too small for it.
    std::optional<std::string> widestNumber;
};

// A table of the rows given.
inline Table rowsTable(std::vector<Column> columns, std::vector<std::vector<std::string>> rows) {
    auto held = std::make_shared<const std::vector<std::vector<std::string>>>(std::move(rows));
    const std::size_t n = held->size();
    return {std::move(columns), n, [held](std::size_t k) { return (*held)[k]; }, std::nullopt};
}

// A drawing on the surface of `surfaceWidth` × `surfaceHeight` layout
// pixels, shown `width` points wide and centred, `after` points of room
// below it kept on its page.
struct Figure {
    std::function<void(DrawingSurface&)> draw;
    double surfaceWidth = 0, surfaceHeight = 0;
    double width = kContentWidth;
    double after = 6;
    std::string caption;  // what it shows, for a writer that names its figures
};

// The section drawn at a scale of the usual series with its dimensions
// beside it, and the written details to its right.
struct SectionFigure {
    DataKolom design;
    ProfileValues profile;
    bool withProfile = false;
    double scale = 0;                          // 1:scale; 0: drawn without scale
    double size = 0;                           // points of the drawing's square
    double height = 0;                         // points the block takes at least
    std::string compressionFace, bendingAxis;  // the drawing's labels
    std::vector<std::string> details;          // the first one the heading of the rest
};

// The verdict in its box: the head, then its lines.
struct VerdictBox {
    std::string head;
    std::vector<std::string> lines;
    bool failed = false;  // drawn with a heavier frame
};

// The cover's boxes for the signatures: each role, the name given (or
// none), and the caption under the line to sign on.
struct SignatureBoxes {
    std::vector<std::pair<std::string, std::string>> roles;
    std::string caption;
};

using Block = std::variant<Heading, Paragraph, Line, Space, PageBreak, Table, Figure, SectionFigure,
                           VerdictBox, SignatureBoxes>;

// What every page carries beside its blocks.
struct RunningHead {
    std::string title;   // the running head's left, shortened to fit
    std::string right;   // the column mark and the program
    std::string pageOf;  // "page %1 of %2" in the document's language
};

struct Document {
    std::string title;     // printable
    std::string program;   // name and version
    std::string language;  // "id" or "en", as the numbers are written
    RunningHead head;
    std::vector<Block> blocks;

    template <class B>
    void add(B&& block) {
        blocks.emplace_back(std::forward<B>(block));
    }
};

}  // namespace kolom::document
