#pragma once
// The report's line writer: items appended to the current line, print zones of
// 14 columns, tab to a column, CR LF line ends. Columns count from 1. The text
// grows in one buffer, and numbers are formatted straight into it.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "model/fixed_number.h"

namespace kolom {

class LineWriter {
public:
    // `expectedSize`: the length the text will probably reach, reserved at once.
    explicit LineWriter(std::size_t expectedSize = 256) { out_.resize(expectedSize); }

    // A text item, written unchanged.
    LineWriter& text(std::string_view s) {
        if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
        advance(s.size());
        return *this;
    }
    // A number item: blank or "-", the plain 15-digit magnitude, a blank.
    LineWriter& number(double v);
    // The text of FrmAngka(angka, number, digit) as an item.
    LineWriter& FrmAngka(double angka, int number, int digit) {
        const std::size_t width = number > 0 ? static_cast<std::size_t>(number) : 0;
        const std::size_t length =
            fixedNumberFast(angka, digit, true, number, room(width + kFixedFastRoom));
        if (length == 0) return frmAngkaByDigits(angka, number, digit);
        advance(length);
        return *this;
    }
    // Blanks up to the start of the next print zone (columns 1, 15, 29, ...).
    LineWriter& zone() {
        constexpr int kZoneWidth = 14;
        const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
        blanks(next - column_);
        return *this;
    }
    // Blanks up to column n; past n, a new line first.
    LineWriter& tab(int n) {
        if (column_ > n) endLine();
        if (column_ < n) blanks(n - column_);
        return *this;
    }
    // CR LF.
    LineWriter& endLine() {
        std::memcpy(room(2), "\r\n", 2);
        length_ += 2;
        column_ = 1;
        return *this;
    }

    std::string_view str() const { return {out_.data(), length_}; }
    std::string take();

private:
    // At least n writable characters after the text.
    char* room(std::size_t n) {
        if (length_ + n > out_.size()) grow(n);
        return out_.data() + length_;
    }
    void grow(std::size_t n);
    void advance(std::size_t n) {
        length_ += n;
        column_ += static_cast<int>(n);
    }
    void blanks(int n);
    LineWriter& frmAngkaByDigits(double angka, int number, int digit);

    std::string out_;  // the text is its first length_ characters
    std::size_t length_ = 0;
    int column_ = 1;
};

}  // namespace kolom
