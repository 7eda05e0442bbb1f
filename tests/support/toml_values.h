#pragma once
// Every value of a TOML text by its dotted path, with its type, as the TOML
// library reads it: how the tests and the fuzz target see what a rewrite of
// kolom.toml kept, apart from the rewrite's own comparison. A table (also
// inline) gives its keys; an array is one value, its elements written out
// here (the library's own writer trips on nan inside an array).

#include <toml++/toml.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace kolom::testing {

using TomlValues = std::map<std::string, std::string>;

inline std::string tomlValueText(const toml::node& node) {
    std::ostringstream text;
    text << node.type() << ' ';
    if (const auto* t = node.as_table()) {
        text << '{';
        for (const auto& [key, value] : *t) text << key.str() << '=' << tomlValueText(value) << ';';
        text << '}';
    } else if (const auto* a = node.as_array()) {
        text << '[';
        for (const toml::node& e : *a) text << tomlValueText(e) << ',';
        text << ']';
    } else if (const auto* f = node.as_floating_point()) {
        const double v = f->get();
        text.precision(17);
        if (std::isnan(v)) {
            text << "nan";  // its sign is no value
        } else {
            text << (std::signbit(v) ? "-" : "") << std::fabs(v);
        }
    } else if (const auto* s = node.as_string()) {
        text << '"' << s->get() << '"';
    } else if (const auto* i = node.as_integer()) {
        text << i->get();  // 0xFF and 255 are one value
    } else {
        node.visit([&](const auto& v) { text << v; });
    }
    return text.str();
}

inline void collectTomlValues(const toml::table& table, const std::string& prefix,
                              TomlValues& out) {
    for (const auto& [key, node] : table) {
        const std::string path = prefix + std::string(key.str());
        if (const auto* t = node.as_table()) {
            collectTomlValues(*t, path + ".", out);
        } else {
            out[path] = tomlValueText(node);
        }
    }
}

// Throws toml::parse_error when the text is not TOML.
inline TomlValues tomlValues(std::string_view text) {
    TomlValues out;
    collectTomlValues(toml::parse(text), "", out);
    return out;
}

}  // namespace kolom::testing
