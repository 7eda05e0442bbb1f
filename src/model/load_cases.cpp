/*
 * Turns CSV text into load cases and a list of row problems, and makes text from the file fit to
 * show. parseLoadCases settles the separator at the first record that is not blank, then pulls one
 * record at a time from CsvReader, whose position and line counter move together. A bad row
 * becomes a problem and reading goes on, so one pass can report faults from several rows. describe
 * later words such a problem for the user, passing the row's own text through printableText first.
 */
#include "model/load_cases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "model/number_scan.h"
#include "model/translate.h"

namespace kolom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Splits the text into records of fields, one record at a time.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : s_(text) {
        // Left in place, the mark would become part of the first field and would hide a quote that
        // opens it.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    int line() const { return line_; }
    void setSeparator(char c) { separator_ = c; }

    // Whether the record starting here has `c` outside quotes.
    bool recordHas(char c) const {
        // Only looks ahead: pos_ stays put, so next() still reads this record from its start. A
        // line break inside quotes does not end the scan.
        bool quoted = false;
        for (std::size_t i = pos_; i < s_.size(); ++i) {
            if (s_[i] == '"')
                quoted = !quoted;  // "" toggles twice
            else if (!quoted && isLineEnd(s_[i]))
                return false;
            else if (!quoted && s_[i] == c)
                return true;
        }
        return false;
    }

    // Reads the next record into `fields`. Returns the fault of a record whose
    // quoting is broken (the rest of that record is skipped), with the field
    // index in `where` and the stray text in `stray`.
    std::optional<LoadRowFault> next(std::vector<std::string>& fields, std::size_t& where,
                                     std::string& stray) {
        fields.clear();
        std::optional<LoadRowFault> fault;
        // One pass reads one field, and a field is added before anything is read. A blank line
        // therefore gives one empty field, and "a," gives two.
        for (;;) {
            fields.emplace_back();
            std::string& field = fields.back();
            skipBlanks();
            if (pos_ < s_.size() && s_[pos_] == '"') {
                ++pos_;
                // The missing quote has used up the text to its end, so there is no rest of the
                // record to read. `where` keeps the caller's value, which fieldName ignores for
                // this fault.
                if (!readQuoted(field)) return LoadRowFault::OpenQuote;
                skipBlanks();
                if (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_])) {
                    const std::size_t start = pos_;
                    while (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_]))
                        ++pos_;
                    // Only the first fault of a record is kept, but the loop still runs to the
                    // line's end so that the next call starts on a new row. For "A"x,1,2 the stray
                    // text is x and `where` is 0.
                    if (!fault) {
                        fault = LoadRowFault::TextAfterQuote;
                        where = fields.size() - 1;
                        stray = std::string(s_.substr(start, pos_ - start));
                    }
                }
            } else {
                const std::size_t start = pos_;
                while (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_])) ++pos_;
                // Blanks are trimmed only from unquoted fields; those inside quotes are part of
                // the value.
                std::size_t end = pos_;
                while (end > start && isBlank(s_[end - 1])) --end;
                field.assign(s_.substr(start, end - start));
            }
            if (pos_ < s_.size() && s_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            endLine();
            return fault;
        }
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    }
    // LF, CR LF or a lone CR ends a line.
    void endLine() {
        // Testing CR before LF makes CR LF count as one line. At the end of the text neither
        // matches, and the counter still moves on.
        if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        ++line_;
    }
    // Expects pos_ just behind the opening quote. Each pass copies up to the next quote; a doubled
    // one adds a single quote and goes on, so "a""b" gives a"b. On failure pos_ is at the end,
    // which also stops the caller's loop.
    bool readQuoted(std::string& field) {
        for (;;) {
            const std::size_t quote = s_.find('"', pos_);
            if (quote == std::string_view::npos) {
                pos_ = s_.size();
                return false;
            }
            const std::string_view part = s_.substr(pos_, quote - pos_);
            // In CR LF only the LF counts. A CR that ends `part` is followed by a quote, so it is
            // a line break of its own.
            for (std::size_t i = 0; i < part.size(); ++i) {
                // a line break inside quotes belongs to the field; count it
                if (part[i] == '\n' ||
                    (part[i] == '\r' && (i + 1 >= part.size() || part[i + 1] != '\n')))
                    ++line_;
            }
            field.append(part);
            pos_ = quote + 1;
            if (pos_ < s_.size() && s_[pos_] == '"') {
                field.push_back('"');
                ++pos_;
                continue;
            }
            return true;
        }
    }

    // A view, not a copy: the text must outlive the reader.
    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    char separator_ = ',';
};

bool isBlankRecord(const std::vector<std::string>& fields) {
    // Also true for a line of blanks only, but not for ",,", which has three fields.
    return fields.size() == 1 && fields[0].empty();
}

// Fields after the third that are empty are what a spreadsheet writes for
// columns used elsewhere on the sheet; they do not count.
std::size_t usedFields(const std::vector<std::string>& fields) {
    // Stops at three, so "A,1,2,," counts as 3 fields while "A,1,2,,x" stays at 5. A row "A,1,,"
    // also counts as 3, and its empty Mu is reported as not a number.
    std::size_t n = fields.size();
    while (n > 3 && fields[n - 1].empty()) --n;
    return n;
}

std::string fieldName(LoadRowFault fault, std::size_t index) {
    if (fault == LoadRowFault::OpenQuote) return "";
    static constexpr std::array<std::string_view, 3> kNames = {"nama", "Pu", "Mu"};
    return index < kNames.size() ? std::string(kNames[index])
                                 : "kolom " + std::to_string(index + 1);
}

std::optional<double> loadNumber(const std::string& text, char separator) {
    // The point is tried first, so with ";" both 1.5 and 1,5 read as one and a half. With "," as
    // separator a decimal comma is refused even in a quoted field.
    if (const auto v = scanDecimal(text, '.')) return v;
    if (separator == ';') return scanDecimal(text, ',');
    return std::nullopt;
}

}  // namespace

LoadCaseFile parseLoadCases(std::string_view text) {
    LoadCaseFile file;
    CsvReader reader(text);
    std::vector<std::string> fields;
    bool first = true;
    while (!reader.atEnd()) {
        if (first) {
            // Blank lines leave `first` set, so this is decided anew until a record with content
            // comes.
            file.separator = reader.recordHas(';') ? ';' : ',';
            reader.setSeparator(file.separator);
        }
        // Taken before next() moves the counter, so a record with line breaks inside quotes is
        // reported at the line where it starts.
        const int line = reader.line();
        std::size_t where = 0;
        std::string stray;
        const auto fault = reader.next(fields, where, stray);
        if (!fault && isBlankRecord(fields)) continue;
        if (fault) {
            file.problems.push_back({line, *fault, fieldName(*fault, where), stray});
            // A broken record still uses up the place of the first row, so no later row can be
            // taken for a header.
            first = false;
            continue;
        }
        const std::size_t n = usedFields(fields);
        // The fields are indexed only when there are three; a shorter record has no fields[2].
        const auto Pu = n == 3 ? loadNumber(fields[1], file.separator) : std::nullopt;
        const auto Mu = n == 3 ? loadNumber(fields[2], file.separator) : std::nullopt;
        if (first) {
            first = false;
            // A number too large for a double still has a value here, infinity, so such a row is
            // no header and goes on to the range check.
            if (!Pu || !Mu) {
                file.header = true;
                continue;
            }
        }
        if (n != 3) {
            file.problems.push_back({line, LoadRowFault::FieldCount, "", std::to_string(n)});
            continue;
        }
        bool good = true;
        // Both numbers are checked before the row is dropped, so one row can add two problems:
        // "A,x,1e999" gives NotANumber for Pu and OutOfRange for Mu.
        for (const auto& [value, name, index] :
             {std::tuple{Pu, "Pu", 1}, std::tuple{Mu, "Mu", 2}}) {
            if (value && std::isfinite(*value)) continue;
            file.problems.push_back({line,
                                     value ? LoadRowFault::OutOfRange : LoadRowFault::NotANumber,
                                     name, fields[static_cast<std::size_t>(index)]});
            good = false;
        }
        // The number is the count of cases kept so far plus one, so headers and bad rows take
        // none. The name can be moved out because next() clears `fields` before it is used again.
        if (good) file.cases.push_back({std::move(fields[0]), *Pu, *Mu, file.cases.size() + 1});
    }
    return file;
}

std::string describe(const LoadRowProblem& p) {
    std::string line = std::to_string(p.line);
    // The text comes straight from the file, so its control characters are escaped before it
    // enters a message.
    const std::string text = printableText(p.text);
    const std::string field = p.field == "nama" ? tr("nama") : p.field;
    switch (p.fault) {
        case LoadRowFault::FieldCount:
            if (p.text == "1")
                return tr("baris %1: diharapkan nama, Pu, Mu, tetapi hanya ada satu kolom", {line});
            return tr("baris %1: diharapkan nama, Pu, Mu, tetapi ada %2 kolom", {line, text});
        case LoadRowFault::NotANumber:
            return tr("baris %1, %2: \"%3\" bukan angka", {line, field, text});
        case LoadRowFault::OutOfRange:
            return tr("baris %1, %2: \"%3\" di luar jangkauan angka", {line, field, text});
        case LoadRowFault::OpenQuote:
            return tr("baris %1: tanda kutip tidak ditutup sampai akhir berkas", {line});
        case LoadRowFault::TextAfterQuote:
            return tr("baris %1, %2: ada teks setelah tanda kutip penutup: \"%3\"",
                      {line, field, text});
    }
    return line;
}

namespace {

// The code point at s[i] and its length in bytes, or nothing for a byte that
// does not start a well-formed UTF-8 sequence.
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view s, std::size_t i) {
    // char may be signed; without the cast, bytes from 0x80 up would compare as negative.
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return std::pair{static_cast<char32_t>(b), std::size_t{1}};
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes, kept to detect overlong forms.
    char32_t least = 0;
    if ((b & 0xE0) == 0xC0) {
        length = 2, cp = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, cp = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, cp = b & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        // Each further byte adds six bits: C2 9B gives (0x02 << 6) | 0x1B = 0x9B.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms fail here, such as C0 AF, which gives 0x2F, below 0x80. So do surrogates and
    // values past the Unicode range.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return std::pair{cp, length};
}

// The bidirectional embeddings, overrides and isolates (U+202A-U+202E,
// U+2066-U+2069) reorder the text after them, so "abc" can show as "cba",
// and the line and paragraph separators (U+2028, U+2029) break a line.
bool isLayoutControl(char32_t cp) {
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 ||
           cp == 0x2029;
}

}  // namespace

std::string printableText(std::string_view text) {
    // Most names are plain printable ASCII and pass unchanged.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return std::string(text);
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto decoded = decodeUtf8(text, i);
        if (!decoded) {
            // Only one byte is used up, so a good character right after it is still read: E2
            // followed by "A" gives \xe2A.
            const auto b = static_cast<unsigned char>(text[i++]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            continue;
        }
        const auto [cp, length] = *decoded;
        if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            // Two digits are enough below 0x80: 27 gives 1 and 11, so \x1b.
            out += "\\x";
            out += kHex[cp >> 4];
            out += kHex[cp & 15];
        } else if ((cp >= 0x80 && cp <= 0x9F) || isLayoutControl(cp)) {
            out += "\\u";
            // The code points escaped here all lie below 0x10000, so four hex digits hold them.
            for (const int shift : {12, 8, 4, 0}) out += kHex[(cp >> shift) & 15];
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx and are passed over, so a character counts
        // once, by its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace kolom
