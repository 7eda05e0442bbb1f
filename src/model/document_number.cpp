#include "model/document_number.h"

#include <algorithm>

#include "model/number_text.h"

namespace kolom {

std::string documentNumber(double v, int decimals, bool group, Language language) {
    std::string s = fixedNumber(v, decimals, group);
    if (language == Language::English) return s;
    // The grouping and the decimal sign trade places.
    for (char& c : s) {
        if (c == ',') {
            c = '.';
        } else if (c == '.') {
            c = ',';
        }
    }
    return s;
}

std::string documentValue(double v, Language language) {
    std::string s = boxText(v);
    if (language == Language::Indonesian) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string documentValue(double v) { return documentValue(v, messageLanguage()); }

std::string documentNumber(double v, int decimals, bool group) {
    return documentNumber(v, decimals, group, messageLanguage());
}

}  // namespace kolom
