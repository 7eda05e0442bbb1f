#pragma once
// Load cases read from a CSV file: rows of name, Pu (kN), Mu (kN-m). The file
// is what a spreadsheet saves: an optional header line, "," or ";" between the
// fields (with ";" a decimal comma), any line end, quoted fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolom {

struct LoadCase {
    std::string name;
    double Pu = 0;           // kN
    double Mu = 0;           // kN-m
    std::size_t number = 0;  // its place among the file's cases, from 1
};

enum class LoadRowFault {
    FieldCount,      // not three fields
    NotANumber,      // Pu or Mu is not a decimal number
    OutOfRange,      // Pu or Mu is beyond the doubles
    OpenQuote,       // the file ends inside a quoted field
    TextAfterQuote,  // something other than blanks follows a closing quote
};

// A row that cannot be read: its line, the field and what that field holds.
struct LoadRowProblem {
    int line = 0;
    LoadRowFault fault = LoadRowFault::NotANumber;
    std::string field;  // "nama", "Pu", "Mu"; empty for the whole row
    std::string text;   // the field's text, or the count of fields
};

struct LoadCaseFile {
    std::vector<LoadCase> cases;
    std::vector<LoadRowProblem> problems;  // every row that cannot be read
    char separator = ',';
    bool header = false;  // the first line was a header and is not a case
};

// Reads the whole text in one pass. The first non-blank line is a case when its
// Pu and Mu fields read as numbers, else a header. The separator is ";" when
// the first line has one outside quotes, else ",". Quotes as in RFC 4180:
// separators, doubled quotes and line breaks inside, blanks around ignored. A
// UTF-8 byte-order mark is skipped; blank lines are ignored.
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
