#include "input/load_cases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "input/data_items.h"
#include "model/number_scan.h"
#include "translation/translate.h"

namespace kolom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What reading one record gave.
enum class RecordStatus {
    Read,        // a whole record, possibly with a quoting fault
    Incomplete,  // the text ends before the record does; wait for more
};

// Splits text into records of fields, one record at a time. Unless `last`,
// the text may stop anywhere, and a record that reaches its end is reported
// incomplete (read again once more text has come).
class CsvReader {
public:
    CsvReader(std::string_view text, int line, char separator, bool last)
        : s_(text), line_(line), separator_(separator), last_(last) {}

    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= s_.size(); }
    int line() const { return line_; }

    // Whether the record starting here has `c` outside quotes; nothing when
    // the text ends first and more may come.
    std::optional<bool> recordHas(char c) const {
        bool quoted = false;
        for (std::size_t i = pos_; i < s_.size(); ++i) {
            if (s_[i] == '"')
                quoted = !quoted;  // "" toggles twice
            else if (!quoted && isLineEnd(s_[i]))
                return false;
            else if (!quoted && s_[i] == c)
                return true;
        }
        if (last_) return false;
        return std::nullopt;
    }

    // Reads the next record into `fields`. A record whose quoting is broken
    // has its fault in `fault`, the field index in `where` and the stray text
    // in `stray` (the rest of that record is skipped).
    RecordStatus next(std::vector<std::string>& fields, std::optional<LoadRowFault>& fault,
                      std::size_t& where, std::string& stray) {
        fields.clear();
        fault.reset();
        for (;;) {
            fields.emplace_back();
            std::string& field = fields.back();
            skipBlanks();
            if (pos_ < s_.size() && s_[pos_] == '"') {
                ++pos_;
                if (!readQuoted(field)) {
                    if (!last_) return RecordStatus::Incomplete;
                    fault = LoadRowFault::OpenQuote;
                    return RecordStatus::Read;
                }
                skipBlanks();
                if (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_])) {
                    const std::size_t start = pos_;
                    while (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_]))
                        ++pos_;
                    if (!fault) {
                        fault = LoadRowFault::TextAfterQuote;
                        where = fields.size() - 1;
                        stray = std::string(s_.substr(start, pos_ - start));
                    }
                }
            } else {
                const std::size_t start = pos_;
                while (pos_ < s_.size() && s_[pos_] != separator_ && !isLineEnd(s_[pos_])) ++pos_;
                std::size_t end = pos_;
                while (end > start && isBlank(s_[end - 1])) --end;
                field.assign(s_.substr(start, end - start));
            }
            if (pos_ < s_.size() && s_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            // A line end must be whole: a CR at the end may have its LF coming.
            if (!last_ && (pos_ >= s_.size() || (s_[pos_] == '\r' && pos_ + 1 >= s_.size())))
                return RecordStatus::Incomplete;
            endLine();
            return RecordStatus::Read;
        }
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    }
    // LF, CR LF or a lone CR ends a line.
    void endLine() {
        if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        ++line_;
    }
    bool readQuoted(std::string& field) {
        for (;;) {
            const std::size_t quote = s_.find('"', pos_);
            if (quote == std::string_view::npos) {
                pos_ = s_.size();
                return false;
            }
            // A quote at the very end may be the first of a doubled one.
            if (!last_ && quote + 1 >= s_.size()) {
                pos_ = s_.size();
                return false;
            }
            const std::string_view part = s_.substr(pos_, quote - pos_);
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

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    char separator_ = ',';
    bool last_ = true;
};

bool isBlankRecord(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields[0].empty();
}

// Fields after the row's own (the third, or the fourth of a biaxial file)
// that are empty are what a spreadsheet writes for columns used elsewhere on
// the sheet; they do not count.
std::size_t usedFields(const std::vector<std::string>& fields, std::size_t own) {
    std::size_t n = fields.size();
    while (n > own && fields[n - 1].empty()) --n;
    return n;
}

std::string fieldName(LoadRowFault fault, std::size_t index, bool biaxial) {
    if (fault == LoadRowFault::OpenQuote) return "";
    static constexpr std::array<std::string_view, 3> kNames = {"nama", "Pu", "Mu"};
    static constexpr std::array<std::string_view, 4> kBiaxialNames = {"nama", "Pu", "Mux", "Muy"};
    if (biaxial && index < kBiaxialNames.size()) return std::string(kBiaxialNames[index]);
    return index < kNames.size() ? std::string(kNames[index])
                                 : "kolom " + std::to_string(index + 1);
}

// A field's text as a message quotes it: at most 60 bytes, cut between
// characters, so that a field of megabytes is not copied into a message.
std::string shortText(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// What a header title names. Case does not matter; a unit may follow the
// name, in brackets or after a blank, when it is the unit the file is read in
// (kN for the axial load, kN-m for a moment): any other unit would scale the
// loads and is refused with the title.
enum class Title {
    Other,  // not a load's title: the name column, or a title the reader cannot place
    Pu,     // Pu, P
    Mu,     // Mu: the moment of a three-column file, about the design's own axis
    Mux,    // Mux, Mx, M3: about the strong axis x
    Muy,    // Muy, My, M2: about the weak axis y
};

struct TitleReading {
    Title title = Title::Other;
    bool unitRefused = false;  // a load's title with a unit other than its own
};

std::string lowerAscii(std::string_view t) {
    std::string out(t);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

TitleReading readTitle(std::string_view text) {
    const std::string t = lowerAscii(trimmed(text));
    std::size_t end = 0;
    while (end < t.size() && ((t[end] >= 'a' && t[end] <= 'z') || isDigit(t[end]))) ++end;
    const std::string name = t.substr(0, end);
    Title title = Title::Other;
    if (name == "pu" || name == "p") {
        title = Title::Pu;
    } else if (name == "mu") {
        title = Title::Mu;
    } else if (name == "mux" || name == "mx" || name == "m3") {
        title = Title::Mux;
    } else if (name == "muy" || name == "my" || name == "m2") {
        title = Title::Muy;
    }
    if (title == Title::Other) return {};
    std::string_view unit = std::string_view(t).substr(end);
    if (unit.empty()) return {title, false};
    if (!isBlank(unit.front()) && unit.front() != '(' && unit.front() != '[')
        return {};  // "P-delta", "Mu_max": another title
    unit = trimmed(unit);
    if ((unit.front() == '(' && unit.back() == ')') || (unit.front() == '[' && unit.back() == ']'))
        unit = unit.substr(1, unit.size() - 2);
    std::string bare;
    for (const char c : unit) {
        if (!isBlank(c)) bare += c;
    }
    const bool own = title == Title::Pu ? bare == "kn"
                                        : bare == "kn-m" || bare == "knm" || bare == "kn.m" ||
                                              bare == "kn*m" || bare == "kn\xC2\xB7m";  // kN·m
    return {title, !own};
}

std::string_view titleName(Title t) {
    switch (t) {
        case Title::Pu:
            return "Pu";
        case Title::Mu:
            return "Mu";
        case Title::Mux:
            return "Mux";
        case Title::Muy:
            return "Muy";
        case Title::Other:
            break;
    }
    return "";
}

// Whether a header field starts like a number: a sign, then a digit or a
// decimal separator. Such a first line is a case with a typo, never a header.
bool startsLikeNumber(std::string_view t) {
    while (!t.empty() && isBlank(t[0])) t.remove_prefix(1);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    return !t.empty() && (isDigit(t[0]) || t[0] == '.' || t[0] == ',');
}

// How a number of a ";" file reads: the decimal separator it needs, if any.
enum class NumberKind {
    Plain,    // no separator (1500, -2E3): the same either way
    Comma,    // a decimal comma (1,5; 12.500,5) or only thousands dots (1.000.000)
    Point,    // a point that cannot group thousands (1.5, .65, 9.000E3)
    Grouped,  // one point before three digits (9.000): nine thousand or nine
    Bad,      // not a number either way
};

struct ScannedNumber {
    NumberKind kind = NumberKind::Bad;
    double value = 0;  // for Grouped the thousands reading (9000)
};

// Digits in groups of three after a first group of one to three, joined by
// points: how a spreadsheet groups thousands (12.500, 1.000.000).
bool isThousandsGrouping(std::string_view t) {
    std::size_t group = 0;
    bool first = true;
    for (const char c : t) {
        if (c == '.') {
            if (group == 0 || group > 3 || (!first && group != 3)) return false;
            first = false;
            group = 0;
        } else if (isDigit(c)) {
            ++group;
        } else {
            return false;
        }
    }
    return !first && group == 3;
}

std::string digitsOf(std::string_view t) {
    std::string out;
    for (const char c : t) {
        if (isDigit(c)) out += c;
    }
    return out;
}

// A field of a ";" file: [sign] mantissa of digits, "." and at most one ",",
// then an exponent (E or D, [sign], digits). Blanks inside are not part of a
// number (9 000 is refused, never read as 9).
ScannedNumber scanSemicolonNumber(std::string_view t) {
    std::string sign;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        sign = t.substr(0, 1);
        t.remove_prefix(1);
    }
    std::size_t m = 0;
    while (m < t.size() && (isDigit(t[m]) || t[m] == '.' || t[m] == ',')) ++m;
    const std::string_view mantissa = t.substr(0, m);
    const std::string_view exponent = t.substr(m);
    if (!exponent.empty()) {
        std::size_t k = 1;
        const char e = exponent[0];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return {};
        if (k < exponent.size() && (exponent[k] == '+' || exponent[k] == '-')) ++k;
        if (k >= exponent.size()) return {};
        for (; k < exponent.size(); ++k) {
            if (!isDigit(exponent[k])) return {};
        }
    }
    if (std::none_of(mantissa.begin(), mantissa.end(), isDigit)) return {};
    const auto commas = std::count(mantissa.begin(), mantissa.end(), ',');
    const auto points = std::count(mantissa.begin(), mantissa.end(), '.');
    const auto read = [&](NumberKind kind, const std::string& text) -> ScannedNumber {
        const auto v = scanDecimal(text, '.');
        return v ? ScannedNumber{kind, *v} : ScannedNumber{};
    };
    const std::string exp(exponent);
    if (commas > 1) return {};
    if (commas == 1) {
        const std::size_t at = mantissa.find(',');
        const std::string_view whole = mantissa.substr(0, at);
        const std::string_view fraction = mantissa.substr(at + 1);
        if (fraction.find('.') != std::string_view::npos) return {};
        if (whole.find('.') != std::string_view::npos && !isThousandsGrouping(whole)) return {};
        return read(NumberKind::Comma, sign + digitsOf(whole) + "." + std::string(fraction) + exp);
    }
    if (points == 0) return read(NumberKind::Plain, sign + std::string(mantissa) + exp);
    if (exponent.empty() && isThousandsGrouping(mantissa)) {
        ScannedNumber n = read(NumberKind::Grouped, sign + digitsOf(mantissa));
        // only a thousands separator repeats; 0.000 is zero either way
        if (points > 1) n.kind = NumberKind::Comma;
        if (n.value == 0) n.kind = NumberKind::Plain;
        return n;
    }
    if (points == 1) return read(NumberKind::Point, sign + std::string(mantissa) + exp);
    return {};
}

// Where the file first showed a way of writing numbers.
struct Evidence {
    int line = 0;
    std::string text;
    bool seen() const { return line > 0; }
    void note(int at, std::string_view t) {
        if (seen()) return;
        line = at;
        text = shortText(t);
    }
};

}  // namespace

struct LoadCaseReader::State {
    LoadCaseFile file;
    CaseNameArena names;  // every case's name, without an allocation of its own
    std::string pending;  // the text not yet read: at most the record being read
    std::size_t retryAt = 0;
    int line = 1;
    bool started = false;
    bool separatorKnown = false;
    bool first = true;  // the first non-blank record is still to come
    bool stopped = false;
    bool notText = false;  // refused as UTF-16 or for a zero byte
    std::vector<std::string> fields;
    // Per case: bit 0 for Pu, bit 1 for Mu (or Mux), bit 2 for Muy read as
    // thousands (9.000 as 9000) until the file decides; a million cases cost
    // a megabyte.
    std::vector<unsigned char> grouped;
    // The fields of the file's rows, 3 or 4, once its first such row (header
    // or case) has decided; the line of that row.
    std::size_t rowFields = 0;
    int kindLine = 0;
    // The field of a row that holds the name, Pu, Mu (or Mux) and Muy: the
    // header's titles place them, else the positions do.
    std::array<std::size_t, 4> column{0, 1, 2, 3};
    Evidence comma, point, grouping;

    // The file as a whole cannot be read: what was read of it before counts
    // for nothing, so the answer never depends on where the reading stopped.
    void refuse(std::string why) {
        const char separator = file.separator;
        const LoadFileKind kind = file.kind;
        file = LoadCaseFile{};
        names = CaseNameArena{};
        file.separator = separator;
        file.kind = kind;
        file.refusal = std::move(why);
        stopped = true;
        pending.clear();
        pending.shrink_to_fit();
    }

    // A text file has no zero byte (UTF-16, which has them, is told apart
    // from its start).
    bool isText(std::string_view bytes) {
        if (bytes.find('\0') == std::string_view::npos) return true;
        refuse(tr("berkas bukan berkas teks (memuat byte nol); simpan sebagai CSV"));
        // A file that is not text has no rows, so no kind either, however
        // many rows came before the byte that shows it.
        file.kind = LoadFileKind{};
        notText = true;
        return false;
    }

    // The number of bytes of a byte-order mark at the start, after refusing
    // UTF-16.
    std::size_t start(std::string_view bytes) {
        started = true;
        if (looksLikeUtf16(bytes)) {
            notText = true;
            refuse(
                tr("berkas tersimpan sebagai teks UTF-16 (Unicode), yang tidak dapat dibaca; "
                   "simpan ulang sebagai teks biasa (ANSI atau UTF-8), misalnya di Notepad "
                   "dengan Simpan Sebagai, Pengodean: ANSI atau UTF-8"));
            return 0;
        }
        return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    }

    // The quantity a field of a row holds, as its position in name, Pu, Mu
    // (or Mux), Muy.
    std::size_t roleOf(std::size_t field) const {
        const auto* const at = std::find(column.begin(), column.end(), field);
        return at == column.end() ? field : static_cast<std::size_t>(at - column.begin());
    }

    // The header's titles decide which field holds what, in any order; the
    // one column they leave is the name. A title the reader cannot place, a
    // unit other than kN or kN-m, a quantity named twice or one of the other
    // kind of file refuses the file: read by position, such a header would
    // turn a moment into another (name,Pu,My,Mx) or swap Pu and Mu.
    void placeColumns(int at, std::size_t n) {
        const std::string row = std::to_string(at);
        const auto shown = [&](std::size_t k) { return printableText(shortText(fields[k])); };
        const auto ordinal = [](std::size_t k) { return std::to_string(k + 1); };
        const bool biaxial = n == 4;
        // the first column of each title; Title::Other's is the name
        constexpr std::size_t kNone = 4;
        std::array<std::size_t, 5> firstOf{kNone, kNone, kNone, kNone, kNone};
        for (std::size_t k = 0; k < n; ++k) {
            const TitleReading r = readTitle(fields[k]);
            std::size_t& seen = firstOf[static_cast<std::size_t>(r.title)];
            if (r.unitRefused) {
                refuse(
                    tr("baris %1: kolom ke-%2 berjudul \"%3\" tidak dapat dibaca: setelah nama "
                       "beban hanya satuannya boleh ditulis, kN untuk Pu dan kN-m untuk momen "
                       "(beban dibaca dalam satuan itu)",
                       {row, ordinal(k), shown(k)}));
            } else if (r.title == Title::Other && seen != kNone) {
                refuse(
                    tr("baris %1: kolom ke-%2 berjudul \"%3\" tidak dikenal (kolom ke-%4, "
                       "\"%5\", dibaca sebagai nama kasus); judul yang dikenal: Pu atau P; Mu; "
                       "Mux, Mx atau M3; Muy, My atau M2",
                       {row, ordinal(k), shown(k), ordinal(seen), shown(seen)}));
            } else if (seen != kNone) {
                refuse(
                    tr("baris %1: kolom ke-%2 (\"%3\") dan ke-%4 (\"%5\") sama-sama berjudul "
                       "%6; setiap beban hanya boleh satu kolom",
                       {row, ordinal(seen), shown(seen), ordinal(k), shown(k),
                        std::string(titleName(r.title))}));
            } else {
                seen = k;
                continue;
            }
            return;
        }
        const auto of = [&](Title t) { return firstOf[static_cast<std::size_t>(t)]; };
        // A moment of the other kind of file: which axis Mu is about, or
        // which of Mux and Muy is meant, the file does not say.
        for (const Title t : {Title::Mu, Title::Mux, Title::Muy}) {
            const std::size_t k = of(t);
            if (k == kNone || (t == Title::Mu) != biaxial) continue;
            refuse(biaxial ? tr("baris %1: kolom ke-%2 berjudul \"%3\", momen tanpa arah; berkas "
                                "beban empat kolom memuat nama, Pu, Mux (terhadap sumbu x) dan "
                                "Muy (terhadap sumbu y)",
                                {row, ordinal(k), shown(k)})
                           : tr("baris %1: kolom ke-%2 berjudul \"%3\"; berkas beban tiga kolom "
                                "memuat nama, Pu, Mu dengan Mu terhadap sumbu rancangan; momen "
                                "dua arah ditulis dalam empat kolom nama, Pu, Mux, Muy",
                                {row, ordinal(k), shown(k)}));
            return;
        }
        // Each of the n - 1 loads once and no second other title: the one
        // column left is the name.
        column = biaxial
                     ? std::array{of(Title::Other), of(Title::Pu), of(Title::Mux), of(Title::Muy)}
                     : std::array{of(Title::Other), of(Title::Pu), of(Title::Mu), std::size_t{3}};
    }

    void addProblem(LoadRowProblem p) {
        ++file.badRows;
        if (file.problems.size() < kBadRowsKept) file.problems.push_back(std::move(p));
    }

    // One number field: its value, or the fault of its row.
    std::optional<LoadFieldFault> number(const std::string& text, const char* name, int at,
                                         double& value, bool& thousands) {
        thousands = false;
        std::optional<double> v;
        if (file.separator == ',') {
            v = scanDecimal(text, '.');
        } else {
            const ScannedNumber n = scanSemicolonNumber(text);
            if (n.kind != NumberKind::Bad) v = n.value;
            if (n.kind == NumberKind::Comma) comma.note(at, text);
            if (n.kind == NumberKind::Point) point.note(at, text);
            if (n.kind == NumberKind::Grouped) {
                grouping.note(at, text);
                thousands = true;
            }
        }
        if (!v) return LoadFieldFault{LoadRowFault::NotANumber, name, shortText(text)};
        if (!std::isfinite(*v))
            return LoadFieldFault{LoadRowFault::OutOfRange, name, shortText(text)};
        if (std::fabs(*v) > kLoadLimit)
            return LoadFieldFault{LoadRowFault::TooLarge, name, shortText(text)};
        value = *v;
        return std::nullopt;
    }

    void record(int at, std::optional<LoadRowFault> fault, std::size_t where,
                const std::string& stray) {
        const bool biaxial = rowFields == 4;
        if (fault) {
            addProblem({at, *fault, fieldName(*fault, roleOf(where), biaxial), shortText(stray),
                        std::nullopt, biaxial});
            first = false;
            return;
        }
        if (isBlankRecord(fields)) return;
        const std::size_t n = usedFields(fields, rowFields == 0 ? 3 : rowFields);
        if (n == 3 || n == 4) {
            if (rowFields == 0) {
                rowFields = n;
                kindLine = at;
                if (n == 4) file.kind = LoadFileKind::Biaxial;
            } else if (n != rowFields) {
                const std::string kind3 = std::to_string(n == 3 ? at : kindLine);
                const std::string kind4 = std::to_string(n == 4 ? at : kindLine);
                refuse(
                    tr("berkas mencampur baris tiga kolom (nama, Pu, Mu; baris %1) dan baris "
                       "empat kolom (nama, Pu, Mux, Muy; baris %2); satu berkas beban memuat "
                       "satu jenis baris saja",
                       {kind3, kind4}));
                return;
            }
        }
        if (first) {
            first = false;
            // A header names its columns, wherever the name's is (which alone
            // may be blank); a second empty field is a case missing its loads.
            const auto used = fields.begin() + static_cast<std::ptrdiff_t>(n);
            if ((n == 3 || n == 4) && std::count(fields.begin(), used, std::string()) <= 1 &&
                std::none_of(fields.begin(), used, startsLikeNumber)) {
                file.header = true;
                placeColumns(at, n);
                return;
            }
        }
        if (n != (rowFields == 0 ? 3 : rowFields)) {
            addProblem({at, LoadRowFault::FieldCount, "", std::to_string(n), std::nullopt,
                        rowFields == 4});
            return;
        }
        if (rowFields == 4) {
            biaxialRecord(at);
            return;
        }
        double Pu = 0, Mu = 0;
        bool groupedPu = false, groupedMu = false;
        const auto badPu = number(fields[column[1]], "Pu", at, Pu, groupedPu);
        const auto badMu = number(fields[column[2]], "Mu", at, Mu, groupedMu);
        if (badPu || badMu) {
            const LoadFieldFault& f = badPu ? *badPu : *badMu;
            LoadRowProblem p{at, f.fault, f.field, f.text, std::nullopt};
            if (badPu && badMu) p.second = badMu;
            addProblem(std::move(p));
            return;
        }
        file.cases.push_back({names.add(fields[column[0]]), Pu, Mu, file.cases.size() + 1});
        grouped.push_back(static_cast<unsigned char>((groupedPu ? 1 : 0) | (groupedMu ? 2 : 0)));
    }

    // A row of a biaxial file: name, Pu, Mux, Muy.
    void biaxialRecord(int at) {
        std::array<double, 3> v{};
        std::array<bool, 3> thousands{};
        static constexpr std::array<const char*, 3> kFields = {"Pu", "Mux", "Muy"};
        std::optional<LoadFieldFault> bad, second;
        for (std::size_t i = 0; i < v.size(); ++i) {
            auto f = number(fields[column[i + 1]], kFields[i], at, v[i], thousands[i]);
            if (!f) continue;
            if (!bad) {
                bad = std::move(f);
            } else if (!second) {
                second = std::move(f);
            }
        }
        if (bad) {
            addProblem({at, bad->fault, bad->field, bad->text, second, true});
            return;
        }
        file.biaxial.push_back(
            {names.add(fields[column[0]]), v[0], v[1], v[2], file.biaxial.size() + 1});
        grouped.push_back(static_cast<unsigned char>(
            (thousands[0] ? 1 : 0) | (thousands[1] ? 2 : 0) | (thousands[2] ? 4 : 0)));
    }

    // Reads every whole record of `text`, with `last` the rest too; gives the
    // number of bytes read.
    std::size_t process(std::string_view text, bool last) {
        std::size_t done = 0;
        while (!stopped && done < text.size()) {
            const std::string_view rest = text.substr(done);
            if (!separatorKnown) {
                const auto semicolon = CsvReader(rest, line, ',', last).recordHas(';');
                if (!semicolon) break;
                file.separator = *semicolon ? ';' : ',';
                separatorKnown = true;
            }
            CsvReader reader(rest, line, file.separator, last);
            while (!reader.atEnd()) {
                const std::size_t begin = reader.position();
                const int at = reader.line();
                std::optional<LoadRowFault> fault;
                std::size_t where = 0;
                std::string stray;
                if (reader.next(fields, fault, where, stray) == RecordStatus::Incomplete)
                    return done + begin;
                line = reader.line();
                record(at, fault, where, stray);
                // a row of the other kind refused the file: nothing after it counts
                if (stopped) return text.size();
                // a blank line before the first record: find the separator again
                if (first) {
                    separatorKnown = false;
                    break;
                }
            }
            done += reader.position();
        }
        return done;
    }

    // Keeps what was not read; a record longer than what has come is tried
    // again once the text has doubled, so that reading it costs time in
    // proportion to its length.
    void keep(std::string_view text, std::size_t done) {
        if (stopped) return;
        pending.assign(text.substr(done));
        retryAt = pending.empty() ? 0 : 2 * pending.size();
    }

    void begin(std::string_view text) {
        const std::size_t mark = start(text);
        if (stopped || !isText(text)) return;
        keep(text, mark + process(text.substr(mark), false));
    }

    void feed(std::string_view bytes) {
        if (bytes.empty()) return;
        if (stopped) {
            // A zero byte after a refused row still makes the file no text,
            // as it does when the whole file arrives at once.
            if (!notText) (void)isText(bytes);
            return;
        }
        if (!started) {
            if (pending.empty() && bytes.size() >= 3) {
                begin(bytes);
                return;
            }
            pending.append(bytes);
            if (pending.size() < 3) return;  // a byte-order mark may be cut
            const std::string text = std::move(pending);
            begin(text);
            return;
        }
        if (!isText(bytes)) return;
        if (pending.empty()) {
            keep(bytes, process(bytes, false));  // the chunk is read where it lies
            return;
        }
        pending.append(bytes);
        if (pending.size() < retryAt) return;
        const std::string text = std::move(pending);
        keep(text, process(text, false));
    }

    LoadCaseFile finish() {
        if (!started && !stopped) {
            const std::string text = std::move(pending);
            const std::size_t mark = start(text);
            if (!stopped && isText(text)) pending = text.substr(mark);
        }
        if (!stopped) process(pending, true);
        if (!stopped) decide();
        LoadCaseFile out = std::move(file);
        if (!out.refusal.empty()) {
            out.cases.clear();
            out.biaxial.clear();
        }
        return out;
    }

    void decide() {
        if (file.separator != ';') return;
        if (comma.seen() && point.seen()) {
            refuse(
                tr("angka berkas ini memakai koma desimal (baris %1: \"%2\") dan juga titik "
                   "desimal (baris %3: \"%4\"); simpan ulang berkas dengan satu pemisah "
                   "desimal",
                   {std::to_string(comma.line), printableText(comma.text),
                    std::to_string(point.line), printableText(point.text)}));
        } else if (comma.seen()) {
            file.decimalPoint = ',';
        } else if (point.seen()) {
            // 9.000 was nine thousand until now; the file writes nine so
            for (std::size_t k = 0; k < file.cases.size(); ++k) {
                if ((grouped[k] & 1) != 0) file.cases[k].Pu /= 1000;
                if ((grouped[k] & 2) != 0) file.cases[k].Mu /= 1000;
            }
            for (std::size_t k = 0; k < file.biaxial.size(); ++k) {
                if ((grouped[k] & 1) != 0) file.biaxial[k].Pu /= 1000;
                if ((grouped[k] & 2) != 0) file.biaxial[k].Mux /= 1000;
                if ((grouped[k] & 4) != 0) file.biaxial[k].Muy /= 1000;
            }
        } else if (grouping.seen()) {
            refuse(
                tr("baris %1: \"%2\" dapat berarti ribuan (titik sebagai pemisah ribuan) atau "
                   "pecahan (titik desimal), dan tidak ada angka lain di berkas yang "
                   "menentukannya; simpan ulang berkas tanpa pemisah ribuan (format sel angka "
                   "tanpa pemisah 1000)",
                   {std::to_string(grouping.line), printableText(grouping.text)}));
        }
    }
};

LoadCaseReader::LoadCaseReader() : s_(std::make_unique<State>()) {}
LoadCaseReader::~LoadCaseReader() = default;

void LoadCaseReader::feed(std::string_view bytes) { s_->feed(bytes); }

LoadCaseFile LoadCaseReader::finish() { return s_->finish(); }

LoadCaseFile parseLoadCases(std::string_view text) {
    LoadCaseReader reader;
    reader.feed(text);
    return reader.finish();
}

std::string describe(const LoadRowProblem& p) {
    const std::string line = std::to_string(p.line);
    const auto fieldText = [](const LoadFieldFault& f) -> std::string {
        const std::string text = printableText(f.text);
        std::string field = f.field == "nama" ? tr("nama") : f.field;
        switch (f.fault) {
            case LoadRowFault::NotANumber:
                return tr("%1: \"%2\" bukan angka", {field, text});
            case LoadRowFault::OutOfRange:
                return tr("%1: \"%2\" di luar jangkauan angka", {field, text});
            case LoadRowFault::TooLarge:
                return tr("%1: \"%2\" melebihi 1e9 %3 (beban sebesar itu tidak dapat diperiksa)",
                          {field, text, f.field.starts_with("Mu") ? "kN-m" : "kN"});
            case LoadRowFault::TextAfterQuote:
                return tr("%1: ada teks setelah tanda kutip penutup: \"%2\"", {field, text});
            case LoadRowFault::FieldCount:
            case LoadRowFault::OpenQuote:
                break;
        }
        return field;
    };
    switch (p.fault) {
        case LoadRowFault::FieldCount:
            if (p.biaxial) {
                if (p.text == "1")
                    return tr(
                        "baris %1: diharapkan nama, Pu, Mux, Muy, tetapi hanya ada satu kolom",
                        {line});
                return tr("baris %1: diharapkan nama, Pu, Mux, Muy, tetapi ada %2 kolom",
                          {line, printableText(p.text)});
            }
            if (p.text == "1")
                return tr("baris %1: diharapkan nama, Pu, Mu, tetapi hanya ada satu kolom", {line});
            return tr("baris %1: diharapkan nama, Pu, Mu, tetapi ada %2 kolom",
                      {line, printableText(p.text)});
        case LoadRowFault::OpenQuote:
            return tr("baris %1: tanda kutip tidak ditutup sampai akhir berkas", {line});
        case LoadRowFault::NotANumber:
        case LoadRowFault::OutOfRange:
        case LoadRowFault::TooLarge:
        case LoadRowFault::TextAfterQuote:
            break;
    }
    std::string out = tr("baris %1", {line}) + ", " + fieldText({p.fault, p.field, p.text});
    if (p.second) out += "; " + fieldText(*p.second);
    return out;
}

}  // namespace kolom
