#pragma once
// The report's line writer: items appended to the current line, print zones of
// 14 columns, tab to a column, CR LF line ends. Columns count from 1. The text
// grows in one buffer, and numbers are formatted straight into it.

#include <cstddef>
#include <string>
#include <string_view>

namespace kolom {

class LineWriter {
public:
    // `expectedSize`: the length the text will probably reach, reserved at once.
    explicit LineWriter(std::size_t expectedSize = 256);

    // A text item, written unchanged.
    LineWriter& text(std::string_view s);
    // A number item: blank or "-", the plain 15-digit magnitude, a blank.
    LineWriter& number(double v);
    // The text of FrmAngka(angka, number, digit) as an item.
    LineWriter& FrmAngka(double angka, int number, int digit);
    // Blanks up to the start of the next print zone (columns 1, 15, 29, ...).
    LineWriter& zone();
    // Blanks up to column n; past n, a new line first.
    LineWriter& tab(int n);
    // CR LF.
    LineWriter& endLine();

    std::string_view str() const { return {out_.data(), length_}; }
    std::string take();

private:
    // At least n writable characters after the text.
    char* room(std::size_t n);
    void blanks(std::size_t n);

    std::string out_;  // the text is its first length_ characters
    std::size_t length_ = 0;
    int column_ = 1;
};

}  // namespace kolom
