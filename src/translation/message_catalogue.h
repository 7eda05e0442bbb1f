#pragma once
// The translations of kolom's added messages: a GNU gettext catalogue (.mo,
// built by msgfmt from po/*.po) read by the program itself, and the language
// the user's locale variables choose. Reading the catalogue ourselves keeps
// the choice independent of which locales the machine has generated, and of
// the C library's rule that ignores LANGUAGE in the C locale.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kolom {

enum class Language { Indonesian, English };

// The language of messages from the variables gettext looks at: the first of
// LANGUAGE's entries that names "en" or "id" decides; without LANGUAGE the
// first set one of LC_ALL, LC_MESSAGES and LANG. English only when that names
// "en" ("en", "en_GB.UTF-8", ...); anything else, C included, is Indonesian.
Language languageFrom(const std::function<const char*(const char*)>& getenv);
Language messageLanguage();  // from the process's environment

class MessageCatalogue {
public:
    MessageCatalogue() = default;
    // The catalogue of a .mo file's bytes; nothing when they are not one.
    static std::optional<MessageCatalogue> fromMo(std::string_view bytes);
    static std::optional<MessageCatalogue> load(const std::filesystem::path& file);

    // The translation of `msgid` (with `context`, as msgctxt gives it), or
    // nothing when the catalogue has none or an empty one.
    std::optional<std::string_view> find(std::string_view msgid,
                                         std::string_view context = {}) const;
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;  // key: [context \x04] msgid
};

// The catalogue file of `domain` for a language ("en", "id"): beside the
// program as installed (<prefix>/share/locale), then the build tree's, then the
// configured install folder. Nothing when none exists.
std::optional<std::filesystem::path> findCatalogue(std::string_view domain,
                                                   std::string_view language);

}  // namespace kolom
