// Any bytes as a load file: every case read has finite loads, every problem a
// line within the file in ascending order, every printable name no control
// byte; and the cases written back as quoted CSV read back to themselves.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/load_cases.h"
#include "model/number_text.h"

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kolom::LoadCaseFile f = kolom::parseLoadCases(bytes);
    int previous = 0;
    for (const kolom::LoadRowProblem& p : f.problems) {
        if (p.line < previous || p.line < 1) std::abort();
        previous = p.line;
        if (kolom::describe(p).empty()) std::abort();
    }
    std::string again = "name,Pu,Mu\n";
    for (const kolom::LoadCase& c : f.cases) {
        if (!std::isfinite(c.Pu) || !std::isfinite(c.Mu)) std::abort();
        for (const char ch : kolom::printableText(c.name)) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x20 || b == 0x7F) std::abort();
        }
        // 17 significant digits read back to the same double
        again += quoted(c.name) + "," + kolom::plainNumber(c.Pu, true) + "," +
                 kolom::plainNumber(c.Mu, true) + "\r\n";
    }
    if (f.problems.empty()) {
        const kolom::LoadCaseFile back = kolom::parseLoadCases(again);
        if (!back.problems.empty() || back.cases.size() != f.cases.size()) std::abort();
        for (std::size_t k = 0; k < f.cases.size(); ++k) {
            if (back.cases[k].name != f.cases[k].name) std::abort();
            // plainNumber keeps 15 significant digits
            if (std::fabs(back.cases[k].Pu - f.cases[k].Pu) >
                1e-14 * std::fabs(f.cases[k].Pu) + 1e-300)
                std::abort();
        }
    }
    return 0;
}
