#include "report/line_writer.h"

#include <cmath>

#include "model/number_text.h"

namespace kolom {

LineWriter& LineWriter::text(std::string_view s) {
    out_ += s;
    column_ += static_cast<int>(s.size());
    return *this;
}

LineWriter& LineWriter::number(double v) {
    const std::string magnitude = dataFileNumber(std::fabs(v));
    return text((v < 0 ? "-" : " ") + magnitude + " ");
}

LineWriter& LineWriter::zone() {
    constexpr int kZoneWidth = 14;
    const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    out_.append(static_cast<std::size_t>(next - column_), ' ');
    column_ = next;
    return *this;
}

LineWriter& LineWriter::tab(int n) {
    if (column_ > n) endLine();
    if (column_ < n) {
        out_.append(static_cast<std::size_t>(n - column_), ' ');
        column_ = n;
    }
    return *this;
}

LineWriter& LineWriter::endLine() {
    out_ += "\r\n";
    column_ = 1;
    return *this;
}

}  // namespace kolom
