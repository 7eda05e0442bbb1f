#pragma once
// A text before it is put into the user's language: the Indonesian source
// text (the catalogue's msgid) and its arguments, which are texts of the same
// kind. Low layers return these; a front end turns one into a sentence with
// translated() (translate.h) when it shows it.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kolom {

struct Message {
    enum class Kind {
        Verbatim,    // a value, a name or a fixed text, shown as it stands
        Translated,  // a message of this program, looked up in the catalogue
        Joined       // its parts one after the other
    };
    Kind kind = Kind::Verbatim;
    std::string text;            // the verbatim text, or the msgid
    std::vector<Message> parts;  // the arguments %1, %2, ..., or the joined parts

    Message() = default;
    // Implicit, so that a value is an argument as it stands.
    Message(std::string verbatim) : text(std::move(verbatim)) {}  // NOLINT(*-explicit-*)
    Message(const char* verbatim) : text(verbatim) {}             // NOLINT(*-explicit-*)
};

// The message `indonesian` with %1, %2, ... to be filled by `args`.
Message msg(std::string_view indonesian, std::initializer_list<Message> args = {});

// The parts one after the other, each in its own kind.
Message joined(std::initializer_list<Message> parts);

}  // namespace kolom
