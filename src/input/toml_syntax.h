#pragma once
// The grammar of TOML 1.0, checked before the TOML library sees a text. The
// library reaches undefined behaviour on some text that is not TOML (a
// character outside the ASCII range where a key or a value should start, a
// table header or a date cut short), on one form that is (a character outside
// ASCII right after a line-ending backslash of a multi-line string), and
// overflows its stack on tables nested some ten thousand deep by a dotted
// key; only text that passes here is handed to it. The scan also gives where
// each statement of the text stands, so that a key can be changed in place.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translation/message.h"

namespace kolom {

// One part of a key: a bare key as written, or the text between the quotes
// of a quoted one (its escapes not decoded).
struct TomlKeyPart {
    std::string text;
    bool bare = true;
    bool operator==(const TomlKeyPart&) const = default;
};

// A line of the document's own structure: a key = value, a [table] or an
// [[array of tables]] header. Offsets are bytes of the text, lines count
// from 1.
struct TomlStatement {
    enum class Kind { KeyValue, Table, ArrayTable };
    Kind kind = Kind::KeyValue;
    std::vector<TomlKeyPart> key;
    std::size_t begin = 0;       // the key's first byte, or the header's "["
    std::size_t valueBegin = 0;  // a key = value: its value's bytes
    std::size_t valueEnd = 0;    // (for a header: the end of the header)
    int line = 0;                // where it starts
    int lastLine = 0;            // where its value ends
};

struct TomlSyntaxError {
    int line = 0;
    Message what;        // the fault, in a few words
    bool valid = false;  // the text is TOML, but of a form not given to the library
};

struct TomlSyntax {
    std::vector<TomlStatement> statements;  // in the text's order
    std::optional<TomlSyntaxError> error;   // the first fault; then no statements
};

// Checks the whole text; a UTF-8 byte-order mark at its start is skipped.
// Nesting (the parts of a table's name and of a key, each array and inline
// table around a value) is limited to 128 levels, and a bare value (number,
// date, boolean) to 128 bytes, far beyond any project file.
TomlSyntax scanToml(std::string_view text);

}  // namespace kolom
