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

#include "model/load_case.h"
#include "model/printable_text.h"

namespace kolom {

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
// The first non-blank line is a header only when it has the three or four
// fields of a row, none of them starts like a number (a sign, then a digit,
// "." or ",") and at most one (the name's title) is empty; otherwise it is a
// case and must read. A header's
// titles place the columns, in any order and any case: Pu or P; Mu (three
// columns); Mux, Mx or M3 and Muy, My or M2 (four columns); a unit after the
// title only when it is the file's own, kN or kN-m ("Pu (kN)"); the one
// column left is the name. A title it cannot place, another unit, a quantity
// named twice or a moment of the other kind of file refuses the file. Without
// a header the fields are name, Pu, Mu (or Mux, Muy) in that order. The first line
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

}  // namespace kolom
