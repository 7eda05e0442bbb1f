#pragma once
// Every value of a TOML text by its dotted path, with its type, as the TOML
// library reads it: how the tests and the fuzz target see what a rewrite of
// kolom.toml kept, apart from the rewrite's own comparison. An array is one
// value; a table (also inline) gives its keys.

#include <toml++/toml.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace kolom::testing {

using TomlValues = std::map<std::string, std::string>;

inline void collectTomlValues(const toml::table& table, const std::string& prefix,
                              TomlValues& out) {
    for (const auto& [key, node] : table) {
        const std::string path = prefix + std::string(key.str());
        if (const auto* t = node.as_table()) {
            collectTomlValues(*t, path + ".", out);
            continue;
        }
        std::ostringstream text;
        text << node.type() << ' ';
        if (const auto* f = node.as_floating_point(); f && std::isnan(f->get())) {
            text << "nan";  // its sign is no value
        } else if (const auto* a = node.as_array()) {
            text << *a;
        } else {
            node.visit([&](const auto& v) { text << v; });
        }
        out[path] = text.str();
    }
}

// Throws toml::parse_error when the text is not TOML.
inline TomlValues tomlValues(std::string_view text) {
    TomlValues out;
    collectTomlValues(toml::parse(text), "", out);
    return out;
}

}  // namespace kolom::testing
