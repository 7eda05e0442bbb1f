/*
 * Splits the bytes of the data file into items in one forward pass and offers helpers that judge
 * or display an item's text. readItems drops a UTF-8 mark and then calls the reader until it has
 * the wanted number of items, the text ends or a fault comes up. The reader keeps a byte position
 * and a line counter that move together, so each line end has to be consumed exactly once for
 * reported lines to stay right. The number test works on text alone and is not applied while items
 * are being split.
 */
#include "input/data_items.h"

#include "model/number_scan.h"

namespace kolom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Changes ASCII letters only, so the result does not depend on the locale and bytes of 0x80 and
// above pass through as they are.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Holds a view, so the bytes must outlive the reader; the items it returns own copies of their
// text. After an ItemError it is not meant to go on, and readItems stops there.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : s_(bytes) {}

    // The next item, nothing at the end of the file, or the fault.
    std::variant<std::monostate, DataItem, ItemError> next(int itemNumber) {
        // Blank lines give no items, and neither does a line end right after a comma: "1,", line
        // end, "2" is two items. Two commas in a row do give an empty item, because a comma is not
        // skipped here.
        while (pos_ < s_.size() && (isBlank(s_[pos_]) || isLineEnd(s_[pos_]))) {
            if (isLineEnd(s_[pos_])) {
                endLine();
            } else {
                ++pos_;
            }
        }
        if (pos_ >= s_.size()) return std::monostate{};
        DataItem item;
        // Taken before the item is consumed, since endItem may already move line_ to the next
        // line.
        item.line = line_;
        if (s_[pos_] == '"') return quoted(item, itemNumber);
        std::size_t end = pos_;
        while (end < s_.size() && s_[end] != ',' && !isLineEnd(s_[end])) ++end;
        std::string_view text = s_.substr(pos_, end - pos_);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        pos_ = end;
        endItem();
        // The uppercase copy serves the comparison only; "#true#" counts as a truth value while
        // item.text keeps its spelling.
        const std::string u = upper(text);
        if (u == "#TRUE#" || u == "#FALSE#") {
            item.kind = ItemKind::Truth;
            item.truth = u == "#TRUE#";
        }
        item.text = std::string(text);
        return item;
    }

private:
    // There is no escape for a quote inside: the first later quote closes the item, so "a""b"
    // fails as text after the closing quote. Commas and line ends inside are kept, and a quoted
    // "#TRUE#" stays Quoted.
    std::variant<std::monostate, DataItem, ItemError> quoted(DataItem& item, int itemNumber) {
        const std::size_t close = s_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            return ItemError{
                line_, itemNumber,
                msg("%1 dibuka dengan tanda petik tanpa petik penutup; butir berpetik ditulis "
                    "\"...\" dengan petik penutup sebelum \",\" atau akhir baris",
                    {shownItem(s_.substr(pos_))})};
        }
        item.kind = ItemKind::Quoted;
        item.text = std::string(s_.substr(pos_ + 1, close - pos_ - 1));
        // A CR followed by LF is left for the LF to count, so the pair adds one line. Without this
        // count, later items and the error below would report too small a line.
        for (std::size_t k = 0; k < item.text.size(); ++k) {  // line ends inside the quotes
            const char c = item.text[k];
            if (c == '\n' ||
                (c == '\r' && (k + 1 == item.text.size() || item.text[k + 1] != '\n'))) {
                ++line_;
            }
        }
        pos_ = close + 1;
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && !isLineEnd(s_[pos_]) && s_[pos_] != ',') {
            return ItemError{line_, itemNumber,
                             msg("%1 diikuti %2 setelah petik penutupnya; setelah petik penutup "
                                 "hanya boleh spasi, lalu \",\" atau akhir baris",
                                 {shownItem(item.text), shownItem(s_.substr(pos_, 10))})};
        }
        endItem();
        return item;
    }

    // Consumes one line end: CR LF, CR or LF.
    void endLine() {
        if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    // Consumes the "," or the line end that closes an item.
    void endItem() {
        if (pos_ >= s_.size()) return;
        if (isLineEnd(s_[pos_])) {
            endLine();
        } else if (s_[pos_] == ',') {
            ++pos_;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

// Anything after the last wanted item is never looked at, so a fault there does not matter.
// Running out of text early is no error; the caller has to check how many items came back.
std::variant<DataItems, ItemError> readItems(std::string_view bytes, std::size_t count) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) bytes.remove_prefix(kUtf8Mark.size());
    ItemReader reader(bytes);
    DataItems out;
    while (out.items.size() < count) {
        auto next = reader.next(static_cast<int>(out.items.size()) + 1);
        if (auto* e = std::get_if<ItemError>(&next)) return std::move(*e);
        auto* item = std::get_if<DataItem>(&next);
        if (item == nullptr) break;
        out.items.push_back(std::move(*item));
    }
    out.lastLine = out.items.empty() ? 1 : out.items.back().line;
    return out;
}

// Needs two bytes to decide; shorter input gives false. "1" followed by NUL is true, two NULs are
// false.
bool looksLikeUtf16(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    const std::string_view start = bytes.substr(0, 2);
    // Two zero bytes are no character of UTF-16 text of any script.
    return start == "\xFF\xFE" || start == "\xFE\xFF" || ((start[0] == '\0') != (start[1] == '\0'));
}

// The whole text must fit the form before scanDecimal sees it: "5.", ".5" and "-1.5D3" pass, while
// ".", "1E", "12 kN" and an empty text give nothing. Outer blanks are dropped here because quoted
// items arrive untrimmed.
std::optional<double> itemNumber(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool expDigits = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    // Leftover characters refuse the item, so "1 500" is not read as 1.
    if (i != t.size()) return std::nullopt;
    return scanDecimal(t);
}

std::string shownItem(std::string_view text) {
    std::string out;
    // The limit counts source bytes, not output characters; 40 escaped bytes become 160
    // characters.
    for (const char c : text.substr(0, 40)) {
        // Where char is signed, a byte such as 0xE9 would be negative and give a bad index into
        // kHex; as unsigned it splits into 14 and 9, shown as \xE9.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) {
            static constexpr std::string_view kHex = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    if (text.size() > 40) out += "...";
    return "\"" + out + "\"";
}

}  // namespace kolom
