#include "analysis/load_cases.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "analysis/utilisation.h"

namespace kolom {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The fields of one CSV line; a field in double quotes may hold commas, and
// "" stands for one quote. Returns nothing for an unterminated quote.
std::optional<std::vector<std::string>> splitCsv(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && trimmed(field).empty()) {
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == ',') {
            fields.push_back(wasQuoted ? field : std::string(trimmed(field)));
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    if (quoted) return std::nullopt;
    fields.push_back(wasQuoted ? field : std::string(trimmed(field)));
    return fields;
}

std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

LoadCaseFile parseLoadCases(std::string_view text) {
    LoadCaseFile file;
    std::size_t start = 0;
    int lineNumber = 0;
    bool header = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        const auto where = "line " + std::to_string(lineNumber) + ": ";
        const auto fields = splitCsv(line);
        if (!fields) {
            file.problems.push_back(where + "a quote is not closed");
            continue;
        }
        if (fields->size() != 3) {
            file.problems.push_back(where + "expected name,Pu,Mu but found " +
                                    std::to_string(fields->size()) + " fields");
            continue;
        }
        const auto Pu = number((*fields)[1]);
        const auto Mu = number((*fields)[2]);
        if (!Pu || !Mu) {
            file.problems.push_back(where + "\"" + (!Pu ? (*fields)[1] : (*fields)[2]) +
                                    "\" is not a finite number (" + (!Pu ? "Pu" : "Mu") + ")");
            continue;
        }
        file.cases.push_back({(*fields)[0], *Pu, *Mu});
    }
    return file;
}

std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, const std::vector<LoadCase>& cases) {
    std::vector<CheckedCase> out;
    out.reserve(cases.size());
    for (const LoadCase& c : cases) out.push_back({c, utilisation(r, c.Pu, c.Mu)});
    return out;
}

}  // namespace kolom
