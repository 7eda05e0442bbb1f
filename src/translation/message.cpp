/*
 * Builds the Message trees that translated() later turns into text, tagging each node with its
 * kind and copying its parts.
 */
#include "translation/message.h"

namespace kolom {

Message msg(std::string_view indonesian, std::initializer_list<Message> args) {
    Message m;
    m.kind = Message::Kind::Translated;
    m.text = std::string(indonesian);
    m.parts = args;
    return m;
}

Message joined(std::initializer_list<Message> parts) {
    Message m;
    m.kind = Message::Kind::Joined;
    m.parts = parts;
    return m;
}

}  // namespace kolom
