#include "input/toml_syntax.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace kolom {

namespace {

constexpr std::size_t kMaxDepth = 128;
constexpr std::size_t kMaxBareValue = 128;
constexpr std::string_view kBasicQuotes = R"(""")";
constexpr std::string_view kLiteralQuotes = "'''";

struct Fault {
    int line;
    Message what;
    bool valid = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
}
// The characters a number, a date, a time or a boolean is written with.
bool isBareValueChar(char c) { return isBareKeyChar(c) || c == '+' || c == '.' || c == ':'; }

bool allDigits(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), isDigit);
}

int twoDigits(std::string_view t, std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); }

// Digits (of `isOne`) with single underscores between them.
bool digitsWithUnderscores(std::string_view t, bool (*isOne)(char)) {
    if (t.empty() || !isOne(t.front()) || !isOne(t.back())) return false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] == '_') {
            if (!isOne(t[k + 1])) return false;  // the last is a digit, so k + 1 exists
        } else if (!isOne(t[k])) {
            return false;
        }
    }
    return true;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }
bool isBinary(char c) { return c == '0' || c == '1'; }

// [+-] (0 | 1-9 (_? digit)*): no leading zero.
bool isDecimalInteger(std::string_view t) {
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (t == "0") return true;
    return !t.empty() && t[0] != '0' && digitsWithUnderscores(t, isDigit);
}

bool isInteger(std::string_view t) {
    if (t.size() > 2 && t[0] == '0') {
        const std::string_view digits = t.substr(2);
        if (t[1] == 'x') return digitsWithUnderscores(digits, isHex);
        if (t[1] == 'o') return digitsWithUnderscores(digits, isOctal);
        if (t[1] == 'b') return digitsWithUnderscores(digits, isBinary);
    }
    return isDecimalInteger(t);
}

bool isFloat(std::string_view t) {
    std::string_view unsignedPart = t;
    if (!unsignedPart.empty() && (unsignedPart[0] == '+' || unsignedPart[0] == '-'))
        unsignedPart.remove_prefix(1);
    if (unsignedPart == "inf" || unsignedPart == "nan") return true;
    const std::size_t e = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    if (!isDecimalInteger(mantissa.substr(0, dot))) return false;
    if (dot != std::string_view::npos && !digitsWithUnderscores(mantissa.substr(dot + 1), isDigit))
        return false;
    if (e == std::string_view::npos) return dot != std::string_view::npos;
    std::string_view exponent = t.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    return digitsWithUnderscores(exponent, isDigit);
}

// HH:MM:SS[.fraction]
bool isPartialTime(std::string_view t) {
    if (t.size() < 8 || t[2] != ':' || t[5] != ':') return false;
    if (!allDigits(t.substr(0, 2)) || !allDigits(t.substr(3, 2)) || !allDigits(t.substr(6, 2)))
        return false;
    if (twoDigits(t, 0) > 23 || twoDigits(t, 3) > 59 || twoDigits(t, 6) > 60) return false;
    if (t.size() == 8) return true;
    return t[8] == '.' && allDigits(t.substr(9));
}

// YYYY-MM-DD
bool isFullDate(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    if (!allDigits(t.substr(0, 4)) || !allDigits(t.substr(5, 2)) || !allDigits(t.substr(8, 2)))
        return false;
    const int month = twoDigits(t, 5), day = twoDigits(t, 8);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A date, a time, or a date and a time (T, t or a blank between) with or
// without an offset (Z, z, +HH:MM, -HH:MM).
bool isDateTime(std::string_view t) {
    if (t.size() >= 3 && t[2] == ':') return isPartialTime(t);
    if (t.size() < 10 || !isFullDate(t.substr(0, 10))) return false;
    if (t.size() == 10) return true;
    if (t[10] != 'T' && t[10] != 't' && t[10] != ' ') return false;
    std::string_view time = t.substr(11);
    if (!time.empty() && (time.back() == 'Z' || time.back() == 'z')) {
        time.remove_suffix(1);
    } else if (time.size() > 6 && (time[time.size() - 6] == '+' || time[time.size() - 6] == '-')) {
        const std::string_view offset = time.substr(time.size() - 5);
        if (offset[2] != ':' || !allDigits(offset.substr(0, 2)) || !allDigits(offset.substr(3)) ||
            twoDigits(offset, 0) > 23 || twoDigits(offset, 3) > 59)
            return false;
        time.remove_suffix(6);
    }
    return isPartialTime(time);
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    std::vector<TomlStatement> document() {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
        std::vector<TomlStatement> statements;
        while (true) {
            blanks();
            if (atEnd()) break;
            const char c = s_[p_];
            if (c == '#') {
                comment();
            } else if (c == '[') {
                statements.push_back(header());
            } else if (c != '\n' && c != '\r') {
                statements.push_back(keyValue());
            }
            blanks();
            if (!atEnd() && s_[p_] == '#') comment();
            if (atEnd()) break;
            if (static_cast<unsigned char>(at(0)) >= 0x80)
                fail(msg(
                    "karakter di luar ASCII di luar tanda kutip; tulis teks dalam tanda kutip"));
            if (!newline()) fail(msg("diharapkan akhir baris sesudah nilai, kunci atau tabel"));
        }
        return statements;
    }

    [[noreturn]] void fail(Message what, bool valid = false) const {
        throw Fault{line_, std::move(what), valid};
    }
    // A value not closed is said at the line where it opens.
    [[noreturn]] static void failAt(int line, Message what) { throw Fault{line, std::move(what)}; }

private:
    bool atEnd() const { return p_ >= s_.size(); }
    char at(std::size_t k) const { return p_ + k < s_.size() ? s_[p_ + k] : '\0'; }
    bool startsWith(std::string_view t) const { return s_.substr(p_, t.size()) == t; }

    void blanks() {
        while (!atEnd() && isBlank(s_[p_])) ++p_;
    }

    // LF or CR LF; a CR alone is no line end.
    bool newline() {
        if (at(0) == '\n') {
            ++p_;
        } else if (at(0) == '\r' && at(1) == '\n') {
            p_ += 2;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    // One character outside the ASCII range, as UTF-8 of a Unicode scalar
    // value: no overlong form, no surrogate, nothing beyond U+10FFFF.
    void nonAscii() {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(at(k)); };
        const unsigned char lead = b(0);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07U;
        } else {
            fail(msg("teks bukan UTF-8 yang sah"));
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (p_ + k >= s_.size() || (b(k) & 0xC0) != 0x80)
                fail(msg("teks bukan UTF-8 yang sah"));
            cp = (cp << 6) | (b(k) & 0x3FU);
        }
        constexpr std::array<std::uint32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            fail(msg("teks bukan UTF-8 yang sah"));
        p_ += length;
    }

    // A character of a comment or a string: a tab, printable ASCII or any
    // character beyond ASCII; never another control character.
    void textCharacter() {
        const auto c = static_cast<unsigned char>(s_[p_]);
        if (c >= 0x80) {
            nonAscii();
        } else if (c == '\t' || (c >= 0x20 && c != 0x7F)) {
            ++p_;
        } else {
            fail(msg("karakter kendali (kode %1) tidak boleh ada di teks atau komentar",
                     {std::to_string(c)}));
        }
    }

    void comment() {
        ++p_;  // #
        while (!atEnd() && s_[p_] != '\n' && !(s_[p_] == '\r' && at(1) == '\n')) textCharacter();
    }

    std::vector<TomlKeyPart> key() {
        std::vector<TomlKeyPart> parts;
        while (true) {
            blanks();
            const char c = at(0);
            if (isBareKeyChar(c)) {
                const std::size_t start = p_;
                while (!atEnd() && isBareKeyChar(s_[p_])) ++p_;
                parts.push_back({std::string(s_.substr(start, p_ - start)), true});
            } else if (c == '"' || c == '\'') {
                if (startsWith(kBasicQuotes) || startsWith(kLiteralQuotes))
                    fail(msg("kunci tidak boleh berupa teks multi-baris"));
                const std::size_t start = p_ + 1;
                if (c == '"') {
                    basicString();
                } else {
                    literalString();
                }
                parts.push_back({std::string(s_.substr(start, p_ - 1 - start)), false});
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                fail(
                    msg("kunci memuat karakter di luar ASCII; tulis kunci seperti itu dalam tanda "
                        "kutip"));
            } else {
                fail(msg("diharapkan kunci (huruf, angka, - atau _, atau teks dalam tanda kutip)"));
            }
            blanks();
            if (at(0) != '.') return parts;
            ++p_;
        }
    }

    TomlStatement keyValue() {
        TomlStatement st;
        st.kind = TomlStatement::Kind::KeyValue;
        st.begin = p_;
        st.line = line_;
        st.key = key();
        if (at(0) != '=') fail(msg("diharapkan \"=\" sesudah kunci"));
        ++p_;
        blanks();
        st.valueBegin = p_;
        value(tableDepth_ + st.key.size());
        st.valueEnd = p_;
        st.lastLine = line_;
        return st;
    }

    TomlStatement header() {
        TomlStatement st;
        st.begin = p_;
        st.line = line_;
        ++p_;
        st.kind = TomlStatement::Kind::Table;
        if (at(0) == '[') {
            st.kind = TomlStatement::Kind::ArrayTable;
            ++p_;
        }
        st.key = key();
        tableDepth_ = st.key.size();
        if (tableDepth_ > kMaxDepth) fail(tooDeep(), true);
        if (at(0) != ']') fail(msg("diharapkan \"]\" penutup nama tabel"));
        ++p_;
        if (st.kind == TomlStatement::Kind::ArrayTable) {
            if (at(0) != ']') fail(msg("diharapkan \"]]\" penutup nama tabel"));
            ++p_;
        }
        st.valueBegin = st.valueEnd = p_;
        st.lastLine = line_;
        return st;
    }

    // `depth` counts the tables and arrays the value stands in: the parts of
    // its table's header and of its key, each array and inline table around.
    void value(std::size_t depth) {
        if (depth > kMaxDepth) fail(tooDeep(), true);
        const char c = at(0);
        if (startsWith(kBasicQuotes)) {
            multiLineBasicString();
        } else if (c == '"') {
            basicString();
        } else if (startsWith(kLiteralQuotes)) {
            multiLineLiteralString();
        } else if (c == '\'') {
            literalString();
        } else if (c == '[') {
            array(depth);
        } else if (c == '{') {
            inlineTable(depth);
        } else if (isBareValueChar(c)) {
            bareValue();
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            fail(msg("karakter di luar ASCII di luar tanda kutip; tulis teks dalam tanda kutip"));
        } else {
            fail(
                msg("diharapkan nilai (teks dalam tanda kutip, angka, true, false, tanggal, "
                    "larik [...] atau tabel {...})"));
        }
    }

    // A number, a boolean, a date or a time: one word of the characters they
    // are written with (a date and a time may stand a blank apart).
    void bareValue() {
        const std::size_t start = p_;
        const auto word = [&] {
            while (!atEnd() && isBareValueChar(s_[p_])) ++p_;
        };
        word();
        if (isFullDate(s_.substr(start, p_ - start)) && at(0) == ' ' && isDigit(at(1)) &&
            isDigit(at(2)) && at(3) == ':') {
            ++p_;
            word();
        }
        const std::string_view t = s_.substr(start, p_ - start);
        if (t.size() > kMaxBareValue) fail(msg("nilai terlalu panjang"), true);
        if (t == "true" || t == "false" || isInteger(t) || isFloat(t) || isDateTime(t)) return;
        fail(
            msg("\"%1\" bukan angka, true, false atau tanggal yang sah; teks ditulis dalam tanda "
                "kutip",
                {std::string(t)}));
    }

    // Blanks, comments and line ends between the values of an array.
    void spaceInArray() {
        while (true) {
            blanks();
            if (at(0) == '#') comment();
            if (!newline()) return;
        }
    }

    void array(std::size_t depth) {
        const int opened = line_;
        ++p_;  // [
        while (true) {
            spaceInArray();
            if (at(0) == ']') break;
            if (atEnd()) failAt(opened, msg("larik tidak ditutup dengan \"]\""));
            value(depth + 1);
            spaceInArray();
            if (atEnd()) failAt(opened, msg("larik tidak ditutup dengan \"]\""));
            if (at(0) == ',') {
                ++p_;
                continue;
            }
            if (at(0) != ']') fail(msg("diharapkan koma atau ] di dalam larik"));
            break;
        }
        ++p_;  // ]
    }

    // On one line, without a comma after the last key.
    void inlineTable(std::size_t depth) {
        ++p_;  // {
        blanks();
        if (at(0) == '}') {
            ++p_;
            return;
        }
        while (true) {
            const std::size_t parts = key().size();
            if (at(0) != '=') fail(msg("diharapkan \"=\" sesudah kunci"));
            ++p_;
            blanks();
            value(depth + parts);
            blanks();
            if (at(0) == ',') {
                ++p_;
                continue;
            }
            if (at(0) != '}')
                fail(msg("diharapkan koma atau } di dalam tabel sebaris (satu baris saja)"));
            ++p_;
            return;
        }
    }

    // \b \t \n \f \r \" \\ \uXXXX \UXXXXXXXX, the code a Unicode scalar value.
    void escape() {
        ++p_;  // backslash
        const char c = at(0);
        if (c == 'b' || c == 't' || c == 'n' || c == 'f' || c == 'r' || c == '"' || c == '\\') {
            ++p_;
            return;
        }
        if (c == 'u' || c == 'U') {
            const std::size_t digits = c == 'u' ? 4 : 8;
            std::uint32_t cp = 0;
            for (std::size_t k = 1; k <= digits; ++k) {
                const char h = at(k);
                if (!isHex(h))
                    fail(msg("escape \\%1 memerlukan %2 digit heksadesimal",
                             {std::string(1, c), std::to_string(digits)}));
                cp = cp * 16 +
                     static_cast<std::uint32_t>(isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
            }
            if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
                fail(msg("escape \\%1 bukan karakter Unicode yang sah", {std::string(1, c)}));
            p_ += digits + 1;
            return;
        }
        fail(
            msg("escape sesudah garis miring terbalik tidak dikenal; yang diterima: \\b \\t \\n "
                "\\f \\r \\\" \\\\ \\uXXXX \\UXXXXXXXX"));
    }

    void basicString() {
        ++p_;  // "
        while (true) {
            if (atEnd() || s_[p_] == '\n' || s_[p_] == '\r')
                fail(msg("teks tidak ditutup dengan tanda kutip pada baris yang sama"));
            if (s_[p_] == '"') break;
            if (s_[p_] == '\\') {
                escape();
            } else {
                textCharacter();
            }
        }
        ++p_;
    }

    void literalString() {
        ++p_;  // '
        while (true) {
            if (atEnd() || s_[p_] == '\n' || s_[p_] == '\r')
                fail(msg("teks tidak ditutup dengan tanda kutip pada baris yang sama"));
            if (s_[p_] == '\'') break;
            textCharacter();
        }
        ++p_;
    }

    // A run of the quote at the end of a multi-line string: three to five
    // close it (one or two belong to the text); fewer belong to the text.
    bool closes(char quote) {
        std::size_t run = 0;
        while (at(run) == quote) ++run;
        if (run < 3) {
            p_ += run;
            return false;
        }
        if (run > 5)
            fail(msg("terlalu banyak tanda kutip berturut-turut di akhir teks multi-baris"));
        p_ += run;
        return true;
    }

    void multiLineBasicString() {
        const int opened = line_;
        p_ += 3;
        while (true) {
            if (atEnd())
                failAt(opened, msg("teks multi-baris tidak ditutup dengan tiga tanda kutip"));
            const char c = s_[p_];
            if (c == '"') {
                if (closes('"')) return;
                continue;
            }
            if (newline()) continue;
            if (c == '\\') {
                lineEndingBackslashOrEscape();
            } else {
                textCharacter();
            }
        }
    }

    // A backslash at the end of a line joins the next non-blank character
    // to the text. The library tests that character for Unicode white space
    // and, for many characters beyond ASCII, runs into undefined behaviour
    // there; such text is refused before it reaches it.
    void lineEndingBackslashOrEscape() {
        std::size_t k = 1;
        while (isBlank(at(k))) ++k;
        if (at(k) != '\n' && !(at(k) == '\r' && at(k + 1) == '\n')) {
            escape();
            return;
        }
        p_ += k;
        while (isBlank(at(0)) || newline()) {
            if (isBlank(at(0))) ++p_;
        }
        if (static_cast<unsigned char>(at(0)) >= 0x80)
            fail(msg("karakter di luar ASCII langsung sesudah garis miring terbalik di akhir "
                     "baris dalam teks multi-baris; gabungkan baris itu atau tulis karakter itu "
                     "sebagai \\uXXXX"),
                 true);
    }

    void multiLineLiteralString() {
        const int opened = line_;
        p_ += 3;
        while (true) {
            if (atEnd())
                failAt(opened, msg("teks multi-baris tidak ditutup dengan tiga tanda petik"));
            if (s_[p_] == '\'') {
                if (closes('\'')) return;
            } else if (!newline()) {
                textCharacter();
            }
        }
    }

    // The library walks nested tables by recursion, and a dotted key of a few
    // hundred thousand parts overflows its stack: depth is bounded.
    static Message tooDeep() {
        return msg("tabel, larik atau kunci bertitik bersarang lebih dari 128 tingkat");
    }

    std::string_view s_;
    std::size_t p_ = 0;
    int line_ = 1;
    std::size_t tableDepth_ = 0;  // the parts of the last table header
};

}  // namespace

TomlSyntax scanToml(std::string_view text) {
    TomlSyntax out;
    try {
        Scanner scanner(text);
        out.statements = scanner.document();
    } catch (Fault& f) {
        out.statements.clear();
        out.error = TomlSyntaxError{f.line, std::move(f.what), f.valid};
    }
    return out;
}

}  // namespace kolom
