#include "report/line_writer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/fixed_number.h"
#include "model/number_text.h"
#include "report/number_format.h"

namespace kolom {

void LineWriter::grow(std::size_t n) { out_.resize(std::max(2 * out_.size(), length_ + n)); }

void LineWriter::blanks(int n) {
    if (n <= 0) return;
    const auto count = static_cast<std::size_t>(n);
    static constexpr std::array<char, 32> kWord = [] {
        std::array<char, 32> word{};
        word.fill(' ');
        return word;
    }();
    if (count <= kWord.size()) {
        // a whole word of blanks, of which the first `count` are kept
        std::memcpy(room(kWord.size()), kWord.data(), kWord.size());
    } else {
        std::memset(room(count), ' ', count);
    }
    advance(count);
}

std::string LineWriter::take() {
    out_.resize(length_);
    length_ = 0;
    column_ = 1;
    return std::move(out_);
}

LineWriter& LineWriter::number(double v) {
    const std::string magnitude = dataFileNumber(std::fabs(v));
    text(v < 0 ? "-" : " ");
    text(magnitude);
    return text(" ");
}

LineWriter& LineWriter::frmAngkaByDigits(double angka, int number, int digit) {
    return text(kolom::FrmAngka(angka, number, digit));
}

}  // namespace kolom
