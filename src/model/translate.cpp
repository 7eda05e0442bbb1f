/*
 * Gives back the Indonesian text as the message, with numbered places filled from the arguments.
 */
#include "model/translate.h"

namespace kolom {

std::string tr(std::string_view indonesian) { return std::string(indonesian); }

std::string tr(std::string_view indonesian, std::initializer_list<std::string_view> args) {
    const std::string text = tr(indonesian);
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[k + 1] - '1');
            // A number beyond the arguments stays as written, as %3 does with two. Inserted text
            // is not scanned again, so a %1 inside it survives.
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++k;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

}  // namespace kolom
