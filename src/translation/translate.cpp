#include "translation/translate.h"

#include <vector>

#include "translation/message_catalogue.h"

namespace kolom {

namespace {

// Loaded once, on the first message; a missing catalogue leaves the messages
// in Indonesian.
const MessageCatalogue& englishCatalogue() {
    static const MessageCatalogue catalogue = [] {
        const auto file = findCatalogue("kolom", "en");
        const auto loaded = file ? MessageCatalogue::load(*file) : std::nullopt;
        return loaded.value_or(MessageCatalogue());
    }();
    return catalogue;
}

}  // namespace

// The language is looked up on every message, so that it always follows the
// environment the program runs in.
std::string tr(std::string_view indonesian) {
    if (messageLanguage() == Language::English) {
        if (const auto english = englishCatalogue().find(indonesian)) return std::string(*english);
    }
    return std::string(indonesian);
}

namespace {

// The text with %1, %2, ... replaced by the arguments; a placeholder beyond
// them stays as written.
std::string filled(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[k + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++k;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

}  // namespace

std::string tr(std::string_view indonesian, std::initializer_list<std::string_view> args) {
    return fillIn(tr(indonesian), args);
}

std::string fillIn(std::string_view translated, std::initializer_list<std::string_view> args) {
    return filled(std::string(translated), std::vector<std::string>(args.begin(), args.end()));
}

std::string translated(const Message& m) {
    std::vector<std::string> parts;
    parts.reserve(m.parts.size());
    for (const Message& part : m.parts) parts.push_back(translated(part));
    switch (m.kind) {
        case Message::Kind::Verbatim:
            return m.text;
        case Message::Kind::Translated:
            return filled(tr(m.text), parts);
        case Message::Kind::Joined:
            break;
    }
    std::string out;
    for (const std::string& part : parts) out += part;
    return out;
}

std::string translated(const Refusal& r) { return translated(r.reason); }

}  // namespace kolom
