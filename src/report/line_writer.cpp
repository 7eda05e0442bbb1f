#include "report/line_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "model/fixed_number.h"
#include "model/number_text.h"
#include "report/number_format.h"

namespace kolom {

LineWriter::LineWriter(std::size_t expectedSize) { out_.resize(expectedSize); }

char* LineWriter::room(std::size_t n) {
    if (length_ + n > out_.size()) out_.resize(std::max(2 * out_.size(), length_ + n));
    return out_.data() + length_;
}

void LineWriter::blanks(std::size_t n) {
    std::memset(room(n), ' ', n);
    length_ += n;
    column_ += static_cast<int>(n);
}

std::string LineWriter::take() {
    out_.resize(length_);
    length_ = 0;
    column_ = 1;
    return std::move(out_);
}

LineWriter& LineWriter::text(std::string_view s) {
    if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
    length_ += s.size();
    column_ += static_cast<int>(s.size());
    return *this;
}

LineWriter& LineWriter::number(double v) {
    const std::string magnitude = dataFileNumber(std::fabs(v));
    text(v < 0 ? "-" : " ");
    text(magnitude);
    return text(" ");
}

LineWriter& LineWriter::FrmAngka(double angka, int number, int digit) {
    std::array<char, kFixedFastRoom> digits{};
    const std::size_t length = fixedNumberFast(angka, digit, true, digits.data());
    if (length == 0) return text(kolom::FrmAngka(angka, number, digit));
    const std::size_t width = number > 0 ? static_cast<std::size_t>(number) : 0;
    const std::size_t pad = width > length ? width - length : 0;
    char* p = room(pad + length);
    std::memset(p, ' ', pad);
    std::memcpy(p + pad, digits.data(), length);
    length_ += pad + length;
    column_ += static_cast<int>(pad + length);
    return *this;
}

LineWriter& LineWriter::zone() {
    constexpr int kZoneWidth = 14;
    const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    blanks(static_cast<std::size_t>(next - column_));
    return *this;
}

LineWriter& LineWriter::tab(int n) {
    if (column_ > n) endLine();
    if (column_ < n) blanks(static_cast<std::size_t>(n - column_));
    return *this;
}

LineWriter& LineWriter::endLine() {
    std::memcpy(room(2), "\r\n", 2);
    length_ += 2;
    column_ = 1;
    return *this;
}

}  // namespace kolom
