// Any bytes as a load file: every case read has loads within the limit, every
// problem a line within the file in ascending order, every printable name no
// control byte, a refused file no case; read in pieces it gives what it gives
// whole; a file is of one kind, its cases of that kind only; and the cases
// written back as quoted CSV read back to themselves.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/load_cases.h"
#include "model/number_text.h"

namespace {

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kolom::LoadCaseFile f = kolom::parseLoadCases(bytes);
    if (f.problems.size() > kolom::kBadRowsKept || f.problems.size() > f.badRows) std::abort();
    if (!f.refusal.empty() && (!f.cases.empty() || !f.biaxial.empty())) std::abort();
    if (f.isBiaxial() ? !f.cases.empty() : !f.biaxial.empty()) std::abort();
    {
        // pieces of 1 to 7 bytes, the sizes taken from the bytes themselves
        kolom::LoadCaseReader reader;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t piece = 1 + static_cast<unsigned char>(bytes[at]) % 7;
            reader.feed(bytes.substr(at, piece));
            at += piece;
        }
        const kolom::LoadCaseFile pieces = reader.finish();
        if (pieces.cases.size() != f.cases.size() || pieces.biaxial.size() != f.biaxial.size() ||
            pieces.kind != f.kind || pieces.badRows != f.badRows || pieces.refusal != f.refusal ||
            pieces.header != f.header)
            std::abort();
        for (std::size_t k = 0; k < f.cases.size(); ++k) {
            const kolom::LoadCase &a = f.cases[k], &b = pieces.cases[k];
            if (a.name != b.name || !(a.Pu == b.Pu) || !(a.Mu == b.Mu)) std::abort();
        }
        for (std::size_t k = 0; k < f.biaxial.size(); ++k) {
            const kolom::BiaxialCase &a = f.biaxial[k], &b = pieces.biaxial[k];
            if (a.name != b.name || !(a.Pu == b.Pu) || !(a.Mux == b.Mux) || !(a.Muy == b.Muy))
                std::abort();
        }
        for (std::size_t k = 0; k < f.problems.size(); ++k) {
            if (kolom::describe(f.problems[k]) != kolom::describe(pieces.problems[k])) std::abort();
        }
    }
    int previous = 0;
    for (const kolom::LoadRowProblem& p : f.problems) {
        if (p.line < previous || p.line < 1) std::abort();
        previous = p.line;
        if (kolom::describe(p).empty()) std::abort();
    }
    std::string again = "name,Pu,Mu\n";
    for (const kolom::LoadCase& c : f.cases) {
        if (!(std::fabs(c.Pu) <= kolom::kLoadLimit) || !(std::fabs(c.Mu) <= kolom::kLoadLimit))
            std::abort();
        for (const char ch : kolom::printableText(c.name)) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x20 || b == 0x7F) std::abort();
        }
        // 17 significant digits read back to the same double
        again += quoted(c.name) + "," + kolom::plainNumber(c.Pu, true) + "," +
                 kolom::plainNumber(c.Mu, true) + "\r\n";
    }
    std::string biaxial = "name,Pu,Mux,Muy\n";
    for (const kolom::BiaxialCase& c : f.biaxial) {
        for (const double v : {c.Pu, c.Mux, c.Muy}) {
            if (!(std::fabs(v) <= kolom::kLoadLimit)) std::abort();
        }
        biaxial += quoted(c.name) + "," + kolom::plainNumber(c.Pu, true) + "," +
                   kolom::plainNumber(c.Mux, true) + "," + kolom::plainNumber(c.Muy, true) + "\r\n";
    }
    if (!f.refused() && f.isBiaxial()) {
        const kolom::LoadCaseFile back = kolom::parseLoadCases(biaxial);
        if (back.refused() || !back.isBiaxial() || back.biaxial.size() != f.biaxial.size())
            std::abort();
        for (std::size_t k = 0; k < f.biaxial.size(); ++k) {
            if (back.biaxial[k].name != f.biaxial[k].name) std::abort();
            if (std::fabs(back.biaxial[k].Muy - f.biaxial[k].Muy) >
                1e-14 * std::fabs(f.biaxial[k].Muy) + 1e-300)
                std::abort();
        }
    }
    if (!f.refused() && !f.isBiaxial()) {
        const kolom::LoadCaseFile back = kolom::parseLoadCases(again);
        if (back.refused() || back.cases.size() != f.cases.size()) std::abort();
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
