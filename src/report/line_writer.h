#pragma once
// The report's line writer: items appended to the current line, print zones of
// 14 columns, tab to a column, CR LF line ends. Columns count from 1.

#include <string>
#include <string_view>

namespace kolom {

class LineWriter {
public:
    // A text item, written unchanged.
    LineWriter& text(std::string_view s);
    // A number item: blank or "-", the plain 15-digit magnitude, a blank.
    LineWriter& number(double v);
    // Blanks up to the start of the next print zone (columns 1, 15, 29, ...).
    LineWriter& zone();
    // Blanks up to column n; past n, a new line first.
    LineWriter& tab(int n);
    // CR LF.
    LineWriter& endLine();

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
    int column_ = 1;
};

}  // namespace kolom
