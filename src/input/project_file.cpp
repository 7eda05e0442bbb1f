#include "input/project_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include "input/toml_syntax.h"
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

std::string lineEndOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

// The text as the library reads it, when it is TOML the library may be given.
std::optional<toml::table> parsedToml(std::string_view text) {
    if (text.size() > kProjectFileSizeLimit || scanToml(text).error) return std::nullopt;
    try {
        return toml::parse(text);
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
}

// Whether two values are the same: of one type and equal (any NaN equal to
// any other, 0.0 and -0.0 apart), tables with the same keys and arrays with
// the same elements, each the same.
bool sameValue(const toml::node& a, const toml::node& b) {
    if (a.type() != b.type()) return false;
    if (const auto* ta = a.as_table()) {
        const toml::table& tb = *b.as_table();
        if (ta->size() != tb.size()) return false;
        return std::all_of(ta->begin(), ta->end(), [&](const auto& entry) {
            const toml::node* other = tb.get(entry.first.str());
            return other != nullptr && sameValue(entry.second, *other);
        });
    }
    if (const auto* xa = a.as_array()) {
        const toml::array& xb = *b.as_array();
        if (xa->size() != xb.size()) return false;
        for (std::size_t k = 0; k < xa->size(); ++k) {
            if (!sameValue((*xa)[k], xb[k])) return false;
        }
        return true;
    }
    if (const auto* fa = a.as_floating_point()) {
        const double x = fa->get(), y = b.as_floating_point()->get();
        return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
    }
    if (const auto* s = a.as_string()) return s->get() == b.as_string()->get();
    if (const auto* i = a.as_integer()) return i->get() == b.as_integer()->get();
    if (const auto* t = a.as_boolean()) return t->get() == b.as_boolean()->get();
    if (const auto* d = a.as_date()) return d->get() == b.as_date()->get();
    if (const auto* t = a.as_time()) return t->get() == b.as_time()->get();
    if (const auto* dt = a.as_date_time()) return dt->get() == b.as_date_time()->get();
    return false;
}

// `doc` with the values set. A table of the values that `doc` holds as
// something else (a refused file) becomes a table, its old value named in
// `dropped`. False when a value's text is no TOML value.
bool setValues(toml::table& doc, const std::vector<ProjectValue>& values,
               std::vector<std::string>& dropped) {
    for (const ProjectValue& v : values) {
        toml::node* t = doc.get(v.table);
        if (t != nullptr && !t->is_table()) {
            dropped.push_back(v.table);
            doc.erase(v.table);
            t = nullptr;
        }
        if (t == nullptr) {
            if (!v.toml) continue;
            doc.insert_or_assign(v.table, toml::table{});
            t = doc.get(v.table);
        }
        toml::table& table = *t->as_table();
        if (!v.toml) {
            table.erase(v.key);
            continue;
        }
        const std::optional<toml::table> one = parsedToml("v = " + *v.toml);
        const toml::node* value = one ? one->get("v") : nullptr;
        if (value == nullptr) return false;
        value->visit([&](const auto& n) { table.insert_or_assign(v.key, n); });
    }
    return true;
}

// Removes the value a refusal names: a table of the file ("dasar") or a key
// of one ("proyek.nomor"; the key as written, dots and all).
bool eraseAt(toml::table& doc, std::string_view item) {
    const std::size_t dot = item.find('.');
    if (dot == std::string_view::npos) return doc.erase(std::string(item)) > 0;
    toml::table* table = doc.get_as<toml::table>(std::string(item.substr(0, dot)));
    return table != nullptr && table->erase(std::string(item.substr(dot + 1))) > 0;
}

// Digits of a whole number, zero-padded to `width`.
std::string padded(unsigned v, int width) {
    std::string s = std::to_string(v);
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(s.size()))),
                       '0') +
           s;
}

std::string timeText(const toml::time& t) {
    std::string s = padded(t.hour, 2) + ":" + padded(t.minute, 2) + ":" + padded(t.second, 2);
    if (t.nanosecond != 0) {
        std::string fraction = padded(t.nanosecond, 9);
        while (fraction.back() == '0') fraction.pop_back();
        s += "." + fraction;
    }
    return s;
}

std::string dateText(const toml::date& d) {
    return padded(d.year, 4) + "-" + padded(d.month, 2) + "-" + padded(d.day, 2);
}

std::string keyText(std::string_view key) {
    const bool bare = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
    return bare ? std::string(key) : tomlString(key);
}

std::string valueText(const toml::node& n);

// The keys of an inline table, a table within it as dotted keys of its own
// (a.b = 1), so that writing it nests no deeper than the document does.
void inlineEntries(const toml::table& t, const std::string& prefix, std::vector<std::string>& out) {
    for (const auto& [k, v] : t) {
        const std::string key = prefix + keyText(k.str());
        const auto* table = v.as_table();
        if (table != nullptr && !table->empty()) {
            inlineEntries(*table, key + ".", out);
        } else {
            out.push_back(key + " = " + valueText(v));
        }
    }
}

std::string inlineTableText(const toml::table& t) {
    std::vector<std::string> entries;
    inlineEntries(t, "", entries);
    if (entries.empty()) return "{}";
    std::string s = "{ ";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0) s += ", ";
        s += entries[k];
    }
    return s + " }";
}

bool isArrayOfTables(const toml::node& n) {
    const auto* a = n.as_array();
    return a != nullptr && !a->empty() &&
           std::all_of(a->begin(), a->end(), [](const toml::node& e) { return e.is_table(); });
}

// A value as one line of TOML: tables within arrays written inline.
std::string valueText(const toml::node& n) {
    if (const auto* t = n.as_table()) return inlineTableText(*t);
    if (const auto* a = n.as_array()) {
        std::string s = "[";
        for (const toml::node& e : *a) s += (s.size() > 1 ? ", " : "") + valueText(e);
        return s + "]";
    }
    if (const auto* s = n.as_string()) return tomlString(s->get());
    if (const auto* i = n.as_integer()) {
        std::array<char, 24> buffer{};
        const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), i->get()).ptr;
        return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
    }
    if (const auto* f = n.as_floating_point()) {
        const double v = f->get();
        if (std::isnan(v)) return "nan";
        if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
        std::string s = tomlNumber(v);
        if (s.find_first_of(".e") == std::string::npos) s += ".0";  // stays a float
        return s;
    }
    if (const auto* b = n.as_boolean()) return b->get() ? "true" : "false";
    if (const auto* d = n.as_date()) return dateText(d->get());
    if (const auto* t = n.as_time()) return timeText(t->get());
    if (const auto* dt = n.as_date_time()) {
        const toml::date_time& v = dt->get();
        std::string s = dateText(v.date) + "T" + timeText(v.time);
        if (v.offset) {
            const int minutes = v.offset->minutes;
            if (minutes == 0) {
                s += "Z";
            } else {
                const auto m = static_cast<unsigned>(std::abs(minutes));
                s += (minutes < 0 ? "-" : "+") + padded(m / 60, 2) + ":" + padded(m % 60, 2);
            }
        }
        return s;
    }
    return "\"\"";  // no other kind of value exists
}

// The table's values, then each table in it under its own [header] and each
// array of tables element by element under [[headers]], as the document
// nests them.
void writeTable(const toml::table& t, const std::string& path, std::string& out) {
    for (const auto& [k, v] : t) {
        if (!v.is_table() && !isArrayOfTables(v))
            out += keyText(k.str()) + " = " + valueText(v) + "\n";
    }
    for (const auto& [k, v] : t) {
        const std::string inner = (path.empty() ? "" : path + ".") + keyText(k.str());
        if (const auto* table = v.as_table()) {
            out += "\n[" + inner + "]\n";
            writeTable(*table, inner, out);
        } else if (isArrayOfTables(v)) {
            for (const toml::node& e : *v.as_array()) {
                out += "\n[[" + inner + "]]\n";
                writeTable(*e.as_table(), inner, out);
            }
        }
    }
}

// The document as TOML, written here rather than by the library, whose
// writer runs into undefined behaviour on some values (an array holding nan
// or the least 64-bit integer) and writes some strings it cannot read back.
std::string tomlText(const toml::table& doc) {
    std::string out;
    writeTable(doc, "", out);
    return out;
}

// Where the line holding `offset` starts, and where the next one does.
std::size_t lineStart(std::string_view text, std::size_t offset) {
    const std::size_t eol = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    return eol == std::string_view::npos ? 0 : eol + 1;
}
std::size_t nextLine(std::string_view text, std::size_t offset) {
    const std::size_t eol = text.find('\n', offset);
    return eol == std::string_view::npos ? text.size() : eol + 1;
}

bool isBareKey(const std::vector<TomlKeyPart>& key, std::string_view name) {
    return key.size() == 1 && key[0].bare && key[0].text == name;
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

std::string tomlNumber(double v) {
    // to_chars gives the shortest text that reads back as v, whatever the
    // locale; its forms (-12.5, 1e-05, 4.3e+78) are all TOML numbers.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    if (error != std::errc()) return "nan";
    std::string text(buffer.data(), end);
    // A whole number beyond 64 bits (33333333333333332000) is no TOML
    // integer: as a float it reads back.
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (text.find_first_of(".ein") == std::string::npos && digits > 18) text += ".0";
    return text;
}

std::optional<std::string> editProjectFile(std::string_view old,
                                           const std::vector<ProjectValue>& values) {
    const TomlSyntax syntax = scanToml(old);
    const std::optional<toml::table> root = parsedToml(old);
    if (syntax.error || !root) return std::nullopt;
    const std::string eol = lineEndOf(old);
    std::string text(old);
    if (!text.empty() && text.back() != '\n') text += eol;
    const std::vector<TomlStatement>& st = syntax.statements;
    const auto isHeader = [](const TomlStatement& s) {
        return s.kind != TomlStatement::Kind::KeyValue;
    };
    struct Change {
        std::size_t begin, end;
        std::string text;
    };
    std::vector<Change> changes;
    std::vector<std::pair<std::string, std::string>> added;  // a new table, its lines
    for (const ProjectValue& v : values) {
        const std::string entry = v.toml ? v.key + " = " + *v.toml + eol : std::string();
        const toml::node* tableNode = root->get(v.table);
        const auto header = std::find_if(st.begin(), st.end(), [&](const TomlStatement& s) {
            return s.kind == TomlStatement::Kind::Table && isBareKey(s.key, v.table);
        });
        if (header == st.end()) {
            // A table made by dotted keys or by a header of one of its own
            // tables has no place of its own to write into.
            if (tableNode != nullptr) return std::nullopt;
            if (!v.toml) continue;
            auto at = std::find_if(added.begin(), added.end(),
                                   [&](const auto& a) { return a.first == v.table; });
            if (at == added.end()) at = added.insert(added.end(), {v.table, ""});
            at->second += entry;
            continue;
        }
        if (tableNode == nullptr || !tableNode->is_table()) return std::nullopt;
        // The table's own lines run to the next header.
        const auto end = std::find_if(std::next(header), st.end(), isHeader);
        const auto own = std::find_if(std::next(header), end, [&](const TomlStatement& s) {
            return isBareKey(s.key, v.key);
        });
        if (own != end) {
            if (v.toml) {
                changes.push_back({own->valueBegin, own->valueEnd, *v.toml});
            } else {
                changes.push_back({lineStart(text, own->begin), nextLine(text, own->valueEnd), ""});
            }
        } else if (tableNode->as_table()->contains(v.key)) {
            return std::nullopt;  // written dotted or quoted, or a table of its own
        } else if (v.toml) {
            const TomlStatement* last = &*header;
            for (auto k = std::next(header); k != end; ++k) last = &*k;
            const std::size_t at = nextLine(text, last->valueEnd);
            changes.push_back({at, at, entry});
        }
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.begin < b.begin; });
    std::string out;
    std::size_t done = 0;
    for (const Change& c : changes) {
        if (c.begin < done) return std::nullopt;  // two changes of one place
        out.append(text, done, c.begin - done);
        out += c.text;
        done = c.end;
    }
    out.append(text, done);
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

namespace {

// The values of `doc` the reader refuses, each read on its own (a table's
// keys one at a time), so that a file of a hundred thousand refused keys
// costs a hundred thousand small readings, not as many readings of the file.
std::vector<std::string> refusedItems(const toml::table& doc,
                                      std::span<const std::string_view> codes) {
    std::vector<std::string> items;
    const auto refusal = [&](const std::string& text) {
        try {
            (void)readProjectFile(text, kProjectFileName, codes);
        } catch (const ProjectFileError& e) {
            if (!e.refusal().item.empty()) items.push_back(e.refusal().item);
        }
    };
    for (const auto& [name, node] : doc) {
        const std::string table = keyText(name.str());
        if (const auto* t = node.as_table()) {
            for (const auto& [k, v] : *t)
                refusal("[" + table + "]\n" + keyText(k.str()) + " = " + valueText(v) + "\n");
        } else {
            refusal(table + " = " + valueText(node) + "\n");
        }
    }
    return items;
}

}  // namespace

ProjectFileRewrite rewriteProjectFile(const std::optional<std::string>& old,
                                      const std::vector<ProjectValue>& values,
                                      std::string_view heading,
                                      std::span<const std::string_view> codes) {
    // The new text holds exactly `expected` and the reader takes it.
    const auto holds = [&](const std::string& text, const toml::table& expected) {
        const std::optional<toml::table> doc = parsedToml(text);
        if (!doc || !sameValue(*doc, expected)) return false;
        try {
            (void)readProjectFile(text, kProjectFileName, codes);
        } catch (const ProjectFileError&) {
            return false;
        }
        return true;
    };
    const std::optional<toml::table> oldDoc = old ? parsedToml(*old) : std::optional(toml::table{});
    if (oldDoc) {
        toml::table expected = *oldDoc;
        std::vector<std::string> dropped;
        if (setValues(expected, values, dropped)) {
            if (dropped.empty()) {
                const auto edited = editProjectFile(old ? *old : std::string(heading), values);
                if (edited && holds(*edited, expected)) return {*edited, false, false, {}};
            }
            if (old) {
                // Anew from the old file's values and the new ones, each value
                // the reader refuses left out (the old file keeps it).
                const auto owned = [&](const std::string& item) {
                    return std::any_of(values.begin(), values.end(), [&](const ProjectValue& v) {
                        return item == v.table || item == v.table + "." + v.key;
                    });
                };
                for (const std::string& item : refusedItems(expected, codes)) {
                    if (!owned(item) && eraseAt(expected, item)) dropped.push_back(item);
                }
                // A refusal that only the whole file shows, one at a time.
                for (int round = 0; round < 8; ++round) {
                    const std::string text = std::string(heading) + tomlText(expected);
                    try {
                        (void)readProjectFile(text, kProjectFileName, codes);
                    } catch (const ProjectFileError& e) {
                        const std::string& item = e.refusal().item;
                        if (item.empty() || owned(item) || !eraseAt(expected, item)) break;
                        dropped.push_back(item);
                        continue;
                    }
                    if (holds(text, expected)) return {text, true, false, dropped};
                    break;
                }
            }
        }
    }
    // A file of the values alone: the old one, if any, is kept aside whole.
    const auto fresh = editProjectFile(heading, values);
    return {fresh ? *fresh : std::string(heading), old.has_value(), old.has_value(), {}};
}

ProjectFileError::ProjectFileError(Refusal refusal)
    : std::runtime_error(translated(refusal)), refusal_(std::move(refusal)) {}

ProjectFile readProjectFile(std::string_view text, std::string_view name,
                            std::span<const std::string_view> codes) {
    if (text.size() > kProjectFileSizeLimit) {
        throw ProjectFileError(Refusal{
            "", "", msg("%1 lebih besar dari 1 MiB dan tidak dibaca", {std::string(name)})});
    }
    // The library runs into undefined behaviour on some text; it sees only
    // text of the grammar.
    if (const auto& fault = scanToml(text).error) {
        throw ProjectFileError(Refusal{
            "", "",
            fault->valid ? msg("%1 baris %2: tidak dapat dibaca dengan aman (%3)",
                               {std::string(name), std::to_string(fault->line), fault->what})
                         : msg("%1 baris %2: bukan TOML yang sah (%3)",
                               {std::string(name), std::to_string(fault->line), fault->what})});
    }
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
