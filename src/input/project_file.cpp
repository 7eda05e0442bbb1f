#include "input/project_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "translation/translate.h"

namespace kolom {

namespace {

std::string lineOf(const toml::node& n) { return std::to_string(n.source().begin.line); }

struct Entry {
    std::string_view key;
    const toml::node* node;
};

// A table keeps its keys sorted; the file's order is the order of their places.
std::vector<Entry> inFileOrder(const toml::table& t) {
    std::vector<Entry> entries;
    for (const auto& [k, node] : t) entries.push_back({k.str(), &node});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const toml::source_position pa = a.node->source().begin;
        const toml::source_position pb = b.node->source().begin;
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return entries;
}

// A refusal that names where the value is and what would be accepted.
[[noreturn]] void refuse(std::string_view file, const toml::node& n, const std::string& key,
                         const Message& accepted) {
    throw ProjectFileError(
        Refusal{key, "",
                msg("%1 baris %2: nilai %3 tidak dapat dipakai; yang diterima: %4",
                    {std::string(file), lineOf(n), key, accepted})});
}

std::string unknownKey(std::string_view file, const toml::node& n, const std::string& key) {
    return tr("%1 baris %2: %3 tidak dikenal dan diabaikan", {std::string(file), lineOf(n), key});
}

std::string textOf(std::string_view file, const toml::node& n, const std::string& key,
                   const Message& accepted) {
    const auto* s = n.as_string();
    if (!s) refuse(file, n, key, accepted);
    return s->get();
}

// A TOML integer or float, finite, above zero and at most `largest`.
double positiveOf(std::string_view file, const toml::node& n, const std::string& key,
                  double largest, const Message& accepted) {
    double v = 0;
    if (const auto* i = n.as_integer()) {
        v = static_cast<double>(i->get());
    } else if (const auto* f = n.as_floating_point()) {
        v = f->get();
    } else {
        refuse(file, n, key, accepted);
    }
    if (!(std::isfinite(v) && v > 0 && v <= largest)) refuse(file, n, key, accepted);
    return v;
}

// A detailing length in mm: above zero and at most a metre, beyond which it
// is a slip of the unit, not a cover, a bar or a pitch.
constexpr double kLongestDetail = 1000;
double sizeOf(std::string_view file, const toml::node& n, const std::string& key) {
    return positiveOf(file, n, key, kLongestDetail,
                      msg("bilangan lebih besar dari 0 sampai %1 (mm)", {"1000"}));
}

// A yield stress in MPa.
double stressOf(std::string_view file, const toml::node& n, const std::string& key) {
    return positiveOf(file, n, key, std::numeric_limits<double>::infinity(),
                      msg("bilangan lebih besar dari 0 (MPa)"));
}

// [dasar] kode: one name, or a list of the registered codes' names, each
// once; "sistem" stands alone, as a text or a list of its own.
std::vector<std::string> codesOf(std::string_view file, const toml::node& node,
                                 const std::string& key, std::span<const std::string_view> codes) {
    std::string accepted;
    for (const std::string_view c : codes) accepted += "\"" + std::string(c) + "\", ";
    accepted += "\"sistem\"";
    if (!codes.empty()) {
        accepted += tr(", atau daftar kode seperti [\"%1\"]", {std::string(codes.front())});
    }
    auto known = [&](const std::string& v) {
        return std::find(codes.begin(), codes.end(), v) != codes.end();
    };
    std::vector<std::string> names;
    if (const auto* list = node.as_array()) {
        for (const toml::node& item : *list) names.push_back(textOf(file, item, key, accepted));
        if (names.empty()) refuse(file, node, key, accepted);
    } else {
        names.push_back(textOf(file, node, key, accepted));
    }
    if (names.size() == 1 && names.front() == "sistem") return {};
    std::vector<std::string> kept;
    for (const std::string& v : names) {
        if (!known(v)) refuse(file, node, key, accepted);
        if (std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
    }
    return kept;
}

void readDasar(std::string_view file, const toml::table& t, std::span<const std::string_view> codes,
               ProjectFile& out) {
    for (const auto& [k, n] : inFileOrder(t)) {
        const toml::node& node = *n;
        const std::string key = "dasar." + std::string(k);
        if (k == "kode") {
            out.kode = codesOf(file, node, key, codes);
        } else if (k == "tulangan_transversal") {
            const std::string accepted = R"("sengkang", "spiral")";
            const std::string v = textOf(file, node, key, accepted);
            if (v == "sengkang") {
                out.transverse = Transverse::Tied;
            } else if (v == "spiral") {
                out.transverse = Transverse::Spiral;
            } else {
                refuse(file, node, key, accepted);
            }
        } else {
            out.warnings.push_back(unknownKey(file, node, key));
        }
    }
}

void readDetail(std::string_view file, const toml::table& t, ProjectFile& out) {
    for (const auto& [k, n] : inFileOrder(t)) {
        const toml::node& node = *n;
        const std::string key = "detail." + std::string(k);
        if (k == "selimut") {
            out.detailing.selimut = sizeOf(file, node, key);
        } else if (k == "sengkang") {
            out.detailing.sengkang = sizeOf(file, node, key);
        } else if (k == "agregat") {
            out.detailing.agregat = sizeOf(file, node, key);
        } else if (k == "spiral") {
            out.detailing.spiral = sizeOf(file, node, key);
        } else if (k == "jarak_spiral") {
            out.detailing.jarak_spiral = sizeOf(file, node, key);
        } else if (k == "fyt") {
            out.detailing.fyt = stressOf(file, node, key);
        } else if (k == "srpmk") {
            const auto* b = node.as_boolean();
            if (!b) refuse(file, node, key, "true, false");
            out.detailing.srpmk = b->get();
        } else {
            out.warnings.push_back(unknownKey(file, node, key));
        }
    }
}

void readProyek(std::string_view file, const toml::table& t, ProjectFile& out) {
    for (const auto& [k, node] : inFileOrder(t)) {
        const std::string key = "proyek." + std::string(k);
        out.proyek.emplace_back(std::string(k),
                                textOf(file, *node, key, msg("teks dalam tanda kutip")));
    }
}

// The line split after each line end, so that joining them gives the text back.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the value of `key = value` starts on the line, when the line is that
// bare key and nothing else (no dotted or quoted key).
std::optional<std::size_t> valueStart(const std::string& line, std::string_view key) {
    std::size_t k = 0;
    while (k < line.size() && isBlank(line[k])) ++k;
    if (line.compare(k, key.size(), key) != 0) return std::nullopt;
    k += key.size();
    while (k < line.size() && isBlank(line[k])) ++k;
    if (k >= line.size() || line[k] != '=') return std::nullopt;
    ++k;
    while (k < line.size() && isBlank(line[k])) ++k;
    return k;
}

// The end of a one-line value that starts at `k`: past a quoted string or a
// list (of quoted strings), or the bare value up to a blank, a comment or the
// line end.
std::size_t valueEnd(const std::string& line, std::size_t k) {
    if (k < line.size() && line[k] == '[') {
        std::size_t j = k + 1;
        while (j < line.size() && line[j] != ']') {
            j = line[j] == '"' || line[j] == '\'' ? valueEnd(line, j) : j + 1;
        }
        return std::min(j + 1, line.size());
    }
    if (k < line.size() && (line[k] == '"' || line[k] == '\'')) {
        const char quote = line[k];
        for (std::size_t j = k + 1; j < line.size(); ++j) {
            if (quote == '"' && line[j] == '\\') {
                ++j;
            } else if (line[j] == quote) {
                return j + 1;
            }
        }
        return line.size();
    }
    while (k < line.size() && !isBlank(line[k]) && line[k] != '#' && line[k] != '\r' &&
           line[k] != '\n')
        ++k;
    return k;
}

std::string lineEndOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

}  // namespace

std::string tomlString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    constexpr std::string_view kHex = "0123456789ABCDEF";
                    const auto u = static_cast<unsigned char>(c);
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 15];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::optional<std::string> editProjectFile(std::string_view old,
                                           const std::vector<ProjectValue>& values) {
    toml::table root;
    try {
        root = toml::parse(old);
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
    const std::string eol = lineEndOf(old);
    std::vector<std::string> lines = linesOf(old);
    if (!lines.empty() && lines.back().back() != '\n') lines.back() += eol;
    // What goes below line k (1-based; 0 is above the first), and the tables
    // that must be added at the end.
    std::vector<std::string> below(lines.size() + 1);
    std::vector<bool> removed(lines.size() + 1, false);
    std::vector<std::pair<std::string, std::string>> added;  // table, its lines
    for (const ProjectValue& v : values) {
        const std::string entry = v.toml ? v.key + " = " + *v.toml : std::string();
        toml::node* tableNode = root.get(v.table);
        if (tableNode == nullptr) {
            if (!v.toml) continue;
            auto at = std::find_if(added.begin(), added.end(),
                                   [&](const auto& a) { return a.first == v.table; });
            if (at == added.end()) {
                added.emplace_back(v.table, "");
                at = std::prev(added.end());
            }
            at->second += entry + eol;
            continue;
        }
        toml::table* table = tableNode->as_table();
        if (table == nullptr || table->is_inline()) return std::nullopt;
        const auto header = static_cast<std::size_t>(table->source().begin.line);
        if (header == 0 || header > lines.size() ||
            lines[header - 1].find('[') == std::string::npos)
            return std::nullopt;  // a table made by dotted keys alone
        if (toml::node* n = table->get(v.key)) {
            const auto first = static_cast<std::size_t>(n->source().begin.line);
            const auto last = static_cast<std::size_t>(n->source().end.line);
            if (first != last || first == 0 || first > lines.size()) return std::nullopt;
            std::string& line = lines[first - 1];
            const auto start = valueStart(line, v.key);
            if (!start) return std::nullopt;
            if (!v.toml) {
                removed[first] = true;
                continue;
            }
            const std::size_t indent = line.find_first_not_of(" \t");
            std::string changed = line.substr(0, indent);
            changed += entry;
            changed += line.substr(valueEnd(line, *start));
            line = std::move(changed);
        } else if (v.toml) {
            std::size_t lastLine = header;
            for (const auto& [k, node] : *table)
                lastLine = std::max(lastLine, static_cast<std::size_t>(node.source().end.line));
            below[std::min(lastLine, lines.size())] += entry + eol;
        }
    }
    std::string out = below[0];
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        if (!removed[k]) out += lines[k - 1];
        out += below[k];
    }
    for (const auto& [table, entries] : added) {
        if (!out.empty()) out += eol;
        out += "[";
        out += table;
        out += "]";
        out += eol;
        out += entries;
    }
    return out;
}

ProjectFileError::ProjectFileError(Refusal refusal)
    : std::runtime_error(translated(refusal)), refusal_(std::move(refusal)) {}

ProjectFile readProjectFile(std::string_view text, std::string_view name,
                            std::span<const std::string_view> codes) {
    toml::table root;
    try {
        root = toml::parse(text, name);
    } catch (const toml::parse_error& e) {
        throw ProjectFileError(
            Refusal{"", "",
                    msg("%1 baris %2: bukan TOML yang sah (%3)",
                        {std::string(name), std::to_string(e.source().begin.line),
                         std::string(e.description())})});
    }
    ProjectFile out;
    for (const auto& [section, n] : inFileOrder(root)) {
        const toml::node& node = *n;
        const auto* table = node.as_table();
        if (!table && (section == "dasar" || section == "detail" || section == "proyek")) {
            refuse(name, node, std::string(section), msg("tabel [%1]", {std::string(section)}));
        }
        if (section == "dasar") {
            readDasar(name, *table, codes, out);
        } else if (section == "detail") {
            readDetail(name, *table, out);
        } else if (section == "proyek") {
            readProyek(name, *table, out);
        } else {
            out.warnings.push_back(unknownKey(name, node, std::string(section)));
        }
    }
    if (out.transverse == Transverse::Spiral) out.detailing.transverse = Transverse::Spiral;
    return out;
}

}  // namespace kolom
