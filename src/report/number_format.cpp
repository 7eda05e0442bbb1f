#include "report/number_format.h"

#include "model/number_text.h"

namespace kolom {

std::string FrmAngka(double angka, int number, int digit) {
    std::string s = fixedNumber(angka, digit, true);
    if (static_cast<int>(s.size()) < number)
        s.insert(0, static_cast<std::size_t>(number) - s.size(), ' ');
    return s;
}

std::string pattern0(double v) { return fixedNumber(v, 0, false); }
std::string pattern0_0(double v) { return fixedNumber(v, 1, false); }
std::string pattern0_00mm(double v) { return fixedNumber(v, 2, false) + " mm)"; }
std::string generalForm(double v) { return boxText(v); }

}  // namespace kolom
