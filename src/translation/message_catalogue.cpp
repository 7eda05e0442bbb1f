/*
 * Chooses the message language from locale variables and looks up translations in a gettext .mo
 * file parsed here. findCatalogue gives a path, load reads its bytes, and fromMo checks them and
 * copies the strings into a map that find searches. Reading goes through MoReader, whose bounds
 * checks turn a truncated or inconsistent file into an empty result. The byte order has to be
 * settled from the magic number before other numbers are read.
 */
#include "translation/message_catalogue.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace kolom {

namespace {

// The language part of a locale name: "en_US.UTF-8@euro" gives "en".
std::string_view languageOf(std::string_view locale) {
    // Without a separator find_first_of gives npos, and substr then keeps the whole name, so "en"
    // stays "en".
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::optional<Language> named(std::string_view locale) {
    const std::string_view lang = languageOf(locale);
    if (lang == "en") return Language::English;
    if (lang == "id") return Language::Indonesian;
    return std::nullopt;
}

// A .mo file holds its numbers in the byte order of the machine that wrote
// it; the magic number says which.
struct MoReader {
    std::string_view bytes;
    bool swapped = false;

    std::optional<std::uint32_t> word(std::size_t offset) const {
        // Testing the offset first keeps the unsigned subtraction from wrapping.
        if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const auto b = static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(k)]);
            // Shifting bytes into place makes the result independent of the host's byte order.
            // Unswapped, the first byte is the lowest: DE 12 04 95 gives 0x950412de. Swapped, the
            // first byte is the highest.
            v |= static_cast<std::uint32_t>(b) << (swapped ? 8 * (3 - k) : 8 * k);
        }
        return v;
    }
    // The string of table entry `index` (length, then offset).
    std::optional<std::string_view> string(std::uint32_t table, std::uint32_t index) const {
        // Each table entry takes 8 bytes: for a table at 28, entry 2 has its length at 44 and its
        // offset at 48.
        const std::size_t at = std::size_t{table} + 8 * std::size_t{index};
        const auto length = word(at);
        const auto offset = word(at + 4);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length)
            return std::nullopt;
        // The view points into `bytes`, so it lasts only as long as that buffer.
        return bytes.substr(*offset, *length);
    }
};

std::optional<std::filesystem::path> programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return exe.parent_path();
}

}  // namespace

Language languageFrom(const std::function<const char*(const char*)>& getenv) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        // An unset variable and an empty one are treated alike from here on.
        return v != nullptr ? std::string_view(v) : std::string_view();
    };
    std::string_view list = value("LANGUAGE");
    // A non-empty LANGUAGE settles the matter alone: "fr:en" gives English, while "fr:de" gives
    // Indonesian even if LANG is en_US.
    if (!list.empty()) {
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const auto lang = named(list.substr(0, colon))) return *lang;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return Language::Indonesian;  // none of its languages has a catalogue
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = value(name);
        // The first non-empty variable decides even when its language is not known here: LC_ALL=C
        // with LANG=en_GB gives Indonesian.
        if (!locale.empty()) return named(locale).value_or(Language::Indonesian);
    }
    return Language::Indonesian;
}

Language messageLanguage() {
    return languageFrom([](const char* name) { return std::getenv(name); });
}

std::optional<MessageCatalogue> MessageCatalogue::fromMo(std::string_view bytes) {
    MoReader mo{bytes};
    const auto magic = mo.word(0);
    if (!magic) return std::nullopt;
    // The magic was read unswapped, so seeing it reversed means that the file's numbers are
    // big-endian.
    if (*magic == 0xde120495U) {
        mo.swapped = true;
    } else if (*magic != 0x950412deU) {
        return std::nullopt;
    }
    const auto count = mo.word(8);
    const auto originals = mo.word(12);
    const auto translations = mo.word(16);
    if (!count || !originals || !translations) return std::nullopt;
    MessageCatalogue catalogue;
    for (std::uint32_t k = 0; k < *count; ++k) {
        // Entry k of one table pairs with entry k of the other; a single unreadable entry refuses
        // the whole catalogue.
        const auto id = mo.string(*originals, k);
        const auto str = mo.string(*translations, k);
        if (!id || !str) return std::nullopt;
        if (id->empty()) continue;  // the header entry
        // A plural entry holds its forms apart by NUL bytes; the first is
        // the singular.
        const std::string_view singular = id->substr(0, id->find('\0'));
        // A context prefix is already part of the stored id, which is why find() builds the same
        // key. emplace keeps the first of duplicate ids.
        catalogue.entries_.emplace(std::string(singular),
                                   std::string(str->substr(0, str->find('\0'))));
    }
    return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // fromMo copies the strings it keeps, so the local buffer may end here.
    return fromMo(bytes);
}

std::optional<std::string_view> MessageCatalogue::find(std::string_view msgid,
                                                       std::string_view context) const {
    std::string key;
    if (!context.empty()) {
        key.append(context);
        key.push_back('\x04');  // gettext's separator of context and msgid
    }
    key.append(msgid);
    const auto it = entries_.find(key);
    // An empty translation counts as none, letting tr() fall back to the source text. A view that
    // is returned points into entries_ and must not outlive the catalogue.
    if (it == entries_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> findCatalogue(std::string_view domain,
                                                   std::string_view language) {
    std::vector<std::filesystem::path> folders;
    if (const auto bin = programFolder()) folders.push_back(*bin / ".." / "share" / "locale");
#ifdef KOLOM_BUILD_LOCALEDIR
    folders.emplace_back(KOLOM_BUILD_LOCALEDIR);
#endif
#ifdef KOLOM_INSTALL_LOCALEDIR
    folders.emplace_back(KOLOM_INSTALL_LOCALEDIR);
#endif
    const std::string file = std::string(domain) + ".mo";
    for (const auto& folder : folders) {
        const auto candidate = folder / std::string(language) / "LC_MESSAGES" / file;
        std::error_code ec;
        // The error-code overload does not throw on a failed check; the search just moves on to
        // the next folder.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace kolom
