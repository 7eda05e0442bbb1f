#pragma once
// Load cases read from a CSV file: rows of name, Pu (kN), Mu (kN-m), or of
// name, Pu, Mux, Muy for biaxial bending (kN, kN-m). The file is what a
// spreadsheet saves: an optional header line, "," or ";" between the
// fields (with ";" a decimal comma or point), any line end, quoted fields.

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolom {

// A load case's name: text that is never changed, shared by every copy of
// the case. Names a reader gives point into the reader's arena, which they
// keep alive together; a name made from a string of its own holds that
// string. Either way a copy is a pointer and a length, so a million cases
// hold their names once and a case never outlives its name.
class CaseName {
public:
    CaseName() = default;
    // Implicit, so that any text will do where a case is made.
    CaseName(std::string text);
    CaseName(const char* text);
    CaseName(std::string_view text);

    CaseName(const CaseName&) = default;
    CaseName& operator=(const CaseName&) = default;
    // A name moved from is empty, never a length without its text.
    CaseName(CaseName&& other) noexcept;
    CaseName& operator=(CaseName&& other) noexcept;
    ~CaseName();

    std::string_view view() const { return {text_.get(), size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    const char* data() const { return text_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* begin() const { return text_.get(); }
    const char* end() const { return text_.get() + size_; }
    std::string_view substr(std::size_t pos, std::size_t n = std::string_view::npos) const {
        return view().substr(pos, n);
    }

    // Compares with a name or any text; one template, so that neither side
    // needs a conversion the other side does not.
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const CaseName& a, const Text& b) {
        return a.view() == std::string_view(b);
    }
    friend std::string operator+(std::string a, const CaseName& b) { return a.append(b.view()); }
    friend std::string operator+(const CaseName& a, std::string_view b) {
        return a.str().append(b);
    }
    friend std::string operator+(const char* a, const CaseName& b) {
        return std::string(a).append(b.view());
    }
    friend std::ostream& operator<<(std::ostream& out, const CaseName& n);

private:
    friend class CaseNameArena;
    explicit CaseName(const std::shared_ptr<const std::string>& owner);
    CaseName(std::shared_ptr<const char> text, std::size_t size)
        : text_(std::move(text)), size_(size) {}

    std::shared_ptr<const char> text_;  // shares its owner: the arena or its own string
    std::size_t size_ = 0;
};

// Where a reader keeps the names of its cases: blocks that only grow, and a
// name once written never moves or changes, so the names handed out stay
// valid while more are added and after the arena itself is gone. A name
// costs its bytes and no allocation of its own.
class CaseNameArena {
public:
    CaseNameArena();
    CaseName add(std::string_view text);

    // Blocks start small, so that a file of a few cases costs little, and
    // double up to kBlockLimit; a name longer than kOwnBlock takes a block of
    // its own, so that no block leaves more than that unused.
    static constexpr std::size_t kFirstBlock = std::size_t{4} << 10;
    static constexpr std::size_t kBlockLimit = std::size_t{1} << 20;
    static constexpr std::size_t kOwnBlock = kBlockLimit / 16;

private:
    struct Blocks;
    char* allocate(std::size_t size);

    std::shared_ptr<Blocks> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t blockSize_ = kFirstBlock / 2;
};

struct LoadCase {
    CaseName name;
    double Pu = 0;           // kN
    double Mu = 0;           // kN-m
    std::size_t number = 0;  // its place among the file's cases, from 1
};

// A case of a biaxial load file: two moments, never one. It is a type of its
// own, with no field Mu, so a four-field Mux can never be read as the moment
// about the stored axis that a three-field case carries.
struct BiaxialCase {
    CaseName name;
    double Pu = 0;           // kN
    double Mux = 0;          // kN-m about the profile's strong axis x, positive compresses +y
    double Muy = 0;          // kN-m about its weak axis y, positive compresses +x
    std::size_t number = 0;  // its place among the file's cases, from 1
};

// No column carries a load beyond this (kN or kN-m); a larger value is a typo
// or a unit slip, and values near the doubles' range would overflow the
// diagram's scales.
inline constexpr double kLoadLimit = 1e9;

// A load file larger than this (256 MiB) is refused before it is read.
inline constexpr std::size_t kLoadFileSizeLimit = std::size_t{256} << 20;

// At most this many bad rows are kept with their text; the rest are counted.
inline constexpr std::size_t kBadRowsKept = 50;

enum class LoadRowFault {
    FieldCount,      // not the three (or four) fields of the file's rows
    NotANumber,      // Pu or Mu is not a decimal number
    OutOfRange,      // Pu or Mu is beyond the doubles
    TooLarge,        // Pu or Mu is beyond kLoadLimit
    OpenQuote,       // the file ends inside a quoted field
    TextAfterQuote,  // something other than blanks follows a closing quote
};

// One field that cannot be read: the field and what it holds (cut short).
struct LoadFieldFault {
    LoadRowFault fault = LoadRowFault::NotANumber;
    std::string field;  // "nama", "Pu", "Mu", "Mux", "Muy"; empty for the whole row
    std::string text;   // the field's text, or the count of fields
};

// A row that cannot be read: its line and its first bad field; `second` is
// the other number field when it is bad too (the row counts once).
struct LoadRowProblem {
    int line = 0;
    LoadRowFault fault = LoadRowFault::NotANumber;
    std::string field;
    std::string text;
    std::optional<LoadFieldFault> second;
    bool biaxial = false;  // a row of a four-field file (the fields a FieldCount expected)
};

// The kind of a load file: its first row (header or case) decides it.
enum class LoadFileKind {
    Uniaxial,  // name, Pu, Mu: Mu about the stored design's own axis
    Biaxial,   // name, Pu, Mux, Muy
};

struct LoadCaseFile {
    LoadFileKind kind = LoadFileKind::Uniaxial;
    std::vector<LoadCase> cases;       // the rows of a three-field file
    std::vector<BiaxialCase> biaxial;  // the rows of a four-field file

    std::vector<LoadRowProblem> problems;  // the first kBadRowsKept bad rows
    std::size_t badRows = 0;               // every bad row, listed or not
    // Why the file as a whole cannot be read (not text, UTF-16, too large, the
    // decimal separator undecided or decided both ways), in the user's
    // language; the cases are then dropped.
    std::string refusal;
    char separator = ',';
    char decimalPoint = '.';
    bool header = false;  // the first line was a header and is not a case

    bool refused() const { return badRows > 0 || !refusal.empty(); }
    bool isBiaxial() const { return kind == LoadFileKind::Biaxial; }
    // The cases of the file's kind.
    std::size_t caseCount() const { return isBiaxial() ? biaxial.size() : cases.size(); }
};

// Reads a load file as it arrives, chunk by chunk, holding only the record
// being read and the cases: memory does not grow with the file's text.
//
// The first non-blank line is a header only when none of its number fields
// (Pu and Mu, or Pu, Mux and Muy) starts like a number (a sign, then a digit,
// "." or ",") and it has the three or four fields of a row, none of the
// number fields empty; otherwise it is a case and must read. The first line
// with three or four fields, header or case, decides the file's kind: every
// row after it must have as many, and a row with the other count refuses the
// whole file, naming a line of each. The separator
// is ";" when the first line has one outside quotes, else ",". With ",", "."
// is the decimal point. With ";" the file's numbers decide, once for all of
// them: a "," means a decimal comma (and "." groups thousands, only before
// groups of three digits: 12.500,5), a "." that cannot group thousands (1.5,
// 0.65) a decimal point; a file that shows both, or only numbers such as 9.000
// that read either way, is refused. Quotes as in RFC 4180: separators, doubled
// quotes and line breaks inside, blanks around ignored. A UTF-8 byte-order
// mark is skipped; blank lines are ignored.
class LoadCaseReader {
public:
    LoadCaseReader();
    ~LoadCaseReader();
    LoadCaseReader(const LoadCaseReader&) = delete;
    LoadCaseReader& operator=(const LoadCaseReader&) = delete;

    void feed(std::string_view bytes);
    // Reads what is left and gives the file; the reader is then spent.
    LoadCaseFile finish();

private:
    struct State;
    std::unique_ptr<State> s_;
};

// The whole text at once, as LoadCaseReader reads it.
LoadCaseFile parseLoadCases(std::string_view text);

// The problem as a message in the user's language: "line 5, Pu: ...".
std::string describe(const LoadRowProblem& p);

// A name as it may be shown on a terminal, in the window or in the PDF:
// control characters (C0, DEL, C1), the bidirectional controls, the line and
// paragraph separators, and bytes that are not UTF-8 become escapes (\t,
// \x1b, \u009b, \u202e), so a name can never move the cursor, change
// colours, break a line or show its characters in another order.
std::string printableText(std::string_view text);

// The number of characters (UTF-8 code points) of a printable text, for
// aligning columns.
std::size_t characterCount(std::string_view text);

}  // namespace kolom
