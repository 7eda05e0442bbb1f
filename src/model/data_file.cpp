/*
 * Turns the text of a data file into typed content, that content into a design record, and a
 * record back into text. Control starts in bacaData, which pulls raw items one by one from a
 * cursor over the bytes and interprets them only once the full set is there. Problems come back as
 * a DataFileError naming the item, counted from 1. recordFromContent then passes each field's text
 * through the box rule, so a field that is not a number is judged there and not while parsing.
 * Reading and saving share one fixed item order, which has to change in both places together.
 */
#include "model/data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/number_scan.h"
#include "model/number_text.h"

namespace kolom {

namespace {

// Quoting matters for the first eleven items: 12 is stored as a number, while "12" in quotes stays
// text. The later items accept a number either way.
enum class ItemKind { Unquoted, Quoted, Truth };

// The truth member has meaning only when kind is Truth; text keeps the spelling found in the file
// for every kind.
struct RawItem {
    ItemKind kind = ItemKind::Unquoted;
    std::string text;
    bool truth = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Shows an item's text in a message, cut to a readable length.
std::string shown(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 40)) {
        // Unsigned, because a byte above 0x7F may be negative as a plain char and would then index
        // before the start of the hex table. A tab (0x09) gives high digit 0 and low digit 9,
        // shown as \x09.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    // The limit counts bytes before escaping, so 40 unprintable bytes still show as 160
    // characters.
    if (text.size() > 40) out += "...";
    return "\"" + out + "\"";
}

// The items of the file, in order, as far as they can be read.
class ItemReader {
public:
    // Keeps a view and not a copy, so the bytes must outlive the reader.
    explicit ItemReader(std::string_view bytes) : s_(bytes) {}

    // Reads the next item. Returns false at the end of the file; sets error_
    // when the item cannot be read.
    bool next(RawItem& item, int itemNumber) {
        while (pos_ < s_.size() && (isBlank(s_[pos_]) || isLineEnd(s_[pos_]))) ++pos_;
        // The end of the file leaves error_ empty, which is how the caller tells a short file from
        // an unreadable item. Blank lines yield no items, but neighbouring commas do: "1,,2" gives
        // 1, an empty item and 2.
        if (pos_ >= s_.size()) return false;
        item = RawItem{};
        if (s_[pos_] == '"') {
            // The first following quote closes the item; there is no escape for a quote inside.
            // Commas and line ends before it belong to the text.
            const std::size_t close = s_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {
                error_ = "item " + std::to_string(itemNumber) + " " + shown(s_.substr(pos_)) +
                         " has an opening quote without a closing one";
                return false;
            }
            item.kind = ItemKind::Quoted;
            item.text = std::string(s_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
            if (pos_ < s_.size() && !isLineEnd(s_[pos_]) && s_[pos_] != ',') {
                error_ = "item " + std::to_string(itemNumber) + " " + shown(item.text) +
                         " is followed by " + shown(s_.substr(pos_, 10)) +
                         " after its closing quote";
                return false;
            }
            endItem();
            return true;
        }
        // An empty item is possible here, when the cursor already stands on a comma. A quote
        // further inside an unquoted item is an ordinary character.
        std::size_t end = pos_;
        while (end < s_.size() && s_[end] != ',' && !isLineEnd(s_[end])) ++end;
        std::string_view text = s_.substr(pos_, end - pos_);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        pos_ = end;
        endItem();
        const std::string u = upper(text);
        if (u == "#TRUE#" || u == "#FALSE#") {
            item.kind = ItemKind::Truth;
            item.truth = u == "#TRUE#";
        }
        item.text = std::string(text);
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Consumes the "," or the line end that closes an item.
    void endItem() {
        // The end of the file closes the last item as well, so a final line end is optional.
        if (pos_ >= s_.size()) return;
        if (s_[pos_] == '\r') {
            ++pos_;
            if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        } else if (s_[pos_] == ',' || s_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// A whole item that is a decimal number: sign, digits, ".", digits, exponent.
std::optional<double> parseNumber(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // One flag serves both sides of the point, so "5." and ".5" pass while "." alone does not.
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
    // Anything left over refuses the whole item, so "12 mm" is not read as 12.
    if (i != t.size()) return std::nullopt;
    return scanDecimal(t);
}

// Tries the marker, then a number, then the bare word: 0 is false, -1 or 0.5 is true, and "true"
// counts in any letter case, quoted or not.
std::optional<bool> truthOf(const RawItem& item) {
    if (item.kind == ItemKind::Truth) return item.truth;
    if (const auto n = parseNumber(item.text)) return *n != 0;
    const std::string u = upper(item.text);
    if (u == "TRUE") return true;
    if (u == "FALSE") return false;
    return std::nullopt;
}

std::string itemDescription(const RawItem& item) {
    if (item.kind == ItemKind::Truth) return item.truth ? "#TRUE#" : "#FALSE#";
    return shown(item.text);
}

}  // namespace

// All 15 items are collected before the first is interpreted, so a missing item is reported ahead
// of a bad one. Whatever follows item 15 is not looked at.
DataFileResult bacaData(std::string_view bytes) {
    static constexpr std::array<std::string_view, 15> kItemNames = {"h",
                                                                    "d1",
                                                                    "nbar",
                                                                    "dbar",
                                                                    "fy",
                                                                    "fc",
                                                                    "phi_kolom",
                                                                    "phi_balok",
                                                                    "n_tambahan",
                                                                    "Pu",
                                                                    "Mu",
                                                                    "the shape (Persegi)",
                                                                    "the profile index",
                                                                    "the grade index",
                                                                    "the axis (Sumbu Kuat)"};
    // Items 1 to 11 in file order, mapped to the fields in box order.
    static constexpr std::array<Field, kFieldCount> kFileOrder = {
        Field::h,         Field::d1,        Field::nbar,       Field::dbar, Field::fy, Field::fc,
        Field::phi_kolom, Field::phi_balok, Field::n_tambahan, Field::Pu,   Field::Mu};

    ItemReader reader(bytes);
    std::array<RawItem, 15> items;
    for (int k = 0; k < 15; ++k) {
        if (!reader.next(items[static_cast<std::size_t>(k)], k + 1)) {
            if (!reader.error().empty()) return DataFileError{reader.error()};
            return DataFileError{"the file ends after " + std::to_string(k) +
                                 " of its 15 items: item " + std::to_string(k + 1) + " (" +
                                 std::string(kItemNames[static_cast<std::size_t>(k)]) +
                                 ") is missing"};
        }
    }
    // Here k counts from 1 as in the messages, hence the k - 1 for both arrays.
    auto refuse = [&](int k, std::string_view expected) {
        return DataFileError{"item " + std::to_string(k) + " (" +
                             std::string(kItemNames[static_cast<std::size_t>(k - 1)]) + ") holds " +
                             itemDescription(items[static_cast<std::size_t>(k - 1)]) + ", " +
                             std::string(expected)};
    };

    DataFileContent content;
    for (int k = 0; k < kFieldCount; ++k) {
        const RawItem& item = items[static_cast<std::size_t>(k)];
        FieldItem field;
        if (item.kind == ItemKind::Unquoted) {
            if (const auto n = parseNumber(item.text)) {
                field.isNumber = true;
                field.number = *n;
            }
        }
        field.text = item.kind == ItemKind::Truth ? (item.truth ? "True" : "False") : item.text;
        // Moves the value from its file position to its box position. The index is used unchecked,
        // so kBoxOrder must contain every field listed in kFileOrder.
        const auto* const box =
            std::find(kBoxOrder.begin(), kBoxOrder.end(), kFileOrder[static_cast<std::size_t>(k)]);
        content.fields[static_cast<std::size_t>(box - kBoxOrder.begin())] = field;
    }

    const auto shape = truthOf(items[11]);
    if (!shape) return refuse(12, "not a truth value, a number or TRUE/FALSE");
    content.bentuk = *shape ? Bentuk::Persegi : Bentuk::Lingkaran;

    auto index = [&](int k, int last) -> std::variant<int, DataFileError> {
        const RawItem& item = items[static_cast<std::size_t>(k - 1)];
        const auto n = item.kind == ItemKind::Truth ? std::nullopt : parseNumber(item.text);
        if (!n) return refuse(k, "not a number");
        // Rounding comes before the range test, so 10.4 is taken as 10 and passes a last value of
        // 10.
        const double r = roundHalfEven(*n);
        // Written as a negation so that a NaN is refused too. The test must precede the cast,
        // since converting an out-of-range double to int is undefined.
        if (!(r >= -1 && r <= last)) {
            return refuse(k, "outside -1.." + std::to_string(last));
        }
        return static_cast<int>(r);
    };
    const auto profil = index(13, 10);
    if (const auto* e = std::get_if<DataFileError>(&profil)) return *e;
    content.idx_profil = std::get<int>(profil);
    const auto mutu = index(14, 2);
    if (const auto* e = std::get_if<DataFileError>(&mutu)) return *e;
    content.idx_mutu = std::get<int>(mutu);

    const auto axis = truthOf(items[14]);
    if (!axis) return refuse(15, "not a truth value, a number or TRUE/FALSE");
    content.sumbu = *axis ? Sumbu::Kuat : Sumbu::Lemah;
    return content;
}

std::string boxTextOf(const FieldItem& item) {
    // A number too large for a double has no plain form that the box rule reads
    // back ("Infinity" would read as 0); its own text reads back as infinite, so
    // the design check refuses it instead of computing with 0.
    return item.isNumber && std::isfinite(item.number) ? boxText(item.number) : item.text;
}

// The content's fields already lie in box order, so the same k picks both the source text and the
// destination member.
DataKolom recordFromContent(const DataFileContent& content) {
    DataKolom d;
    for (int k = 0; k < kFieldCount; ++k) {
        fieldRef(d, kBoxOrder[static_cast<std::size_t>(k)]) =
            boxRule(boxTextOf(content.fields[static_cast<std::size_t>(k)]));
    }
    d.bentuk = content.bentuk;
    d.sumbu = content.sumbu;
    d.idx_profil = content.idx_profil;
    d.idx_mutu = content.idx_mutu;
    return d;
}

// Commas and line ends separate items equally for the reader, so only the sequence of values
// matters when the file is read back, not how they are grouped into lines.
std::string saveData(const DataKolom& d) {
    const std::string eol = "\r\n";
    auto n = [](double v) { return dataFileNumber(v); };
    std::string out;
    out += n(d.h) + "," + n(d.d1) + "," + n(d.nbar) + "," + n(d.dbar) + eol;
    out += n(d.fy) + "," + n(d.fc) + eol;
    out += n(d.phi_kolom) + "," + n(d.phi_balok) + eol;
    out += n(d.n_tambahan) + eol;
    out += n(d.Pu) + "," + n(d.Mu) + eol;
    // The marker must stay unquoted: inside quotes it would be plain text, neither a number nor
    // the word TRUE, and bacaData would refuse item 12.
    out += std::string(d.bentuk == Bentuk::Persegi ? "#TRUE#" : "#FALSE#") + eol;
    out += std::to_string(d.idx_profil) + eol;
    out += std::to_string(d.idx_mutu) + eol;
    out += std::string(d.sumbu == Sumbu::Kuat ? "#TRUE#" : "#FALSE#") + eol;
    return out;
}

}  // namespace kolom
