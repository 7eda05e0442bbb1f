/*
 * Checks how parseLoadCases turns the text of a load file into numbered cases and a list of
 * problems, and how text is prepared for display. The accepted forms run as a parameterised suite
 * in which every expected row must come back in order without a problem. The bad rows share a
 * single text, which shows that reading goes on after a fault and that line numbers stay right.
 * The display tests feed raw UTF-8 bytes to printableText and characterCount.
 */
#include "model/load_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolom {
namespace {

struct Row {
    std::string name;
    double Pu, Mu;
};

struct ReadCase {
    // Also becomes the suffix of the test name, so it must be unique and consist of letters,
    // digits or underscores, as GoogleTest demands.
    const char* what;
    std::string text;
    std::vector<Row> rows;
};

// GoogleTest finds this overload through the namespace of ReadCase and then prints the short name
// instead of the contents of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class LoadFileForms : public ::testing::TestWithParam<ReadCase> {};

// Every form a spreadsheet or an editor saves reads every case, none lost.
TEST_P(LoadFileForms, ReadEveryCase) {
    const ReadCase& c = GetParam();
    const LoadCaseFile f = parseLoadCases(c.text);
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // problem.
    EXPECT_TRUE(f.problems.empty()) << describe(f.problems.front());
    ASSERT_EQ(f.cases.size(), c.rows.size());
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        EXPECT_EQ(f.cases[k].name, c.rows[k].name) << k;
        EXPECT_EQ(f.cases[k].Pu, c.rows[k].Pu) << k;
        EXPECT_EQ(f.cases[k].Mu, c.rows[k].Mu) << k;
        EXPECT_EQ(f.cases[k].number, k + 1);
    }
}

// With semicolons as separators a comma can serve as the decimal point, so "1500,5" is 1500.5.
// Quoted fields may contain separators, doubled quotes and line breaks, and blanks outside the
// quotes are dropped. Empty columns at the end of a row do not count as extra fields.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoadFileForms,
    ::testing::Values(
        ReadCase{"HeaderAndCrLf",
                 "name,Pu (kN),Mu (kN-m)\r\nLC1, 1500, 150\r\n\r\nLC2,2e3,-1.5e2\r\n",
                 {{"LC1", 1500, 150}, {"LC2", 2000, -150}}},
        ReadCase{"NoHeaderKeepsTheFirstCase",
                 "LC1,1500,150\nLC2,-200,80.5",
                 {{"LC1", 1500, 150}, {"LC2", -200, 80.5}}},
        ReadCase{"CrOnly", "name,Pu,Mu\rA,1,2\rB,3,4\r", {{"A", 1, 2}, {"B", 3, 4}}},
        ReadCase{"SemicolonWithDecimalComma",
                 "Nama;Pu;Mu\r\nA;1500,5;150,25\r\nB;-2.5;0\r\n",
                 {{"A", 1500.5, 150.25}, {"B", -2.5, 0}}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBFname,Pu,Mu\nA,1,2\n", {{"A", 1, 2}}},
        ReadCase{"ByteOrderMarkBeforeACase",
                 "\xEF\xBB\xBF"
                 "A,1,2\n",
                 {{"A", 1, 2}}},
        ReadCase{"QuotedFields",
                 "name,Pu,Mu\n\"wind, left\",-200,80.5\n  \"say \"\"hi\"\"\"  , \"10\" ,3\n"
                 "\"two\nlines\",1,2\n",
                 {{"wind, left", -200, 80.5}, {"say \"hi\"", 10, 3}, {"two\nlines", 1, 2}}},
        ReadCase{"QuotedSemicolonInASemicolonFile", "\"a;b\";1;2\n", {{"a;b", 1, 2}}},
        ReadCase{"EmptyColumnsOfTheSheet", "name,Pu,Mu,,\nA,1,2,,\n", {{"A", 1, 2}}}),
    [](const ::testing::TestParamInfo<ReadCase>& test) { return test.param.what; });

TEST(LoadFile, EveryBadRowIsListedWithItsLineFieldAndText) {
    const LoadCaseFile f = parseLoadCases(
        "name,Pu,Mu\n"
        "LC1,1500,150\n"
        "\"long\nname\",abc,10\n"  // lines 3-4: Pu is a typo
        "LC4,10\n"
        "LC5,1e400,0\n"
        "\"LC6\"x,1,2\n"
        "LC7,1,1,5\n"
        "LC8,1,2\n"
        "\"LC9,1,2\n");
    EXPECT_EQ(f.cases.size(), 2u);  // the good rows are read, but the file is refused
    struct Expected {
        int line;
        LoadRowFault fault;
        // Empty when the fault concerns the whole row instead of one field; for a wrong field
        // count, the text is the number of fields found.
        const char* field;
        const char* text;
    };
    const std::vector<Expected> expected = {
        {3, LoadRowFault::NotANumber, "Pu", "abc"},
        {5, LoadRowFault::FieldCount, "", "2"},
        {6, LoadRowFault::OutOfRange, "Pu", "1e400"},
        {7, LoadRowFault::TextAfterQuote, "nama", "x"},
        {8, LoadRowFault::FieldCount, "", "4"},
        {10, LoadRowFault::OpenQuote, "", ""},
    };
    ASSERT_EQ(f.problems.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(f.problems[k].line, expected[k].line) << k;
        EXPECT_EQ(f.problems[k].fault, expected[k].fault) << k;
        EXPECT_EQ(f.problems[k].field, expected[k].field) << k;
        EXPECT_EQ(f.problems[k].text, expected[k].text) << k;
    }
    EXPECT_EQ(describe(f.problems[0]), "baris 3, Pu: \"abc\" bukan angka");
}

TEST(LoadFile, DecimalCommaOnlyWithSemicolons) {
    // In a comma file "1,5" is two fields, never one and a half.
    const LoadCaseFile f = parseLoadCases("A,\"1,5\",2\n");
    // The quotes keep 1,5 together as one field, which is no number where the comma separates
    // fields. Being on the first line, the row is taken as a header and raises no problem.
    ASSERT_EQ(f.problems.size(), 0u);
    EXPECT_TRUE(f.header);  // the first line does not read as a case
    EXPECT_TRUE(f.cases.empty());
}

TEST(LoadFile, EmptyOrHeaderOnlyHasNoCases) {
    // Blank lines, a lone byte order mark and a lone header are all valid input that gives neither
    // cases nor problems.
    for (const char* text : {"", "\r\n\n", "\xEF\xBB\xBF", "name,Pu,Mu\r\n"}) {
        const LoadCaseFile f = parseLoadCases(text);
        EXPECT_TRUE(f.cases.empty()) << text;
        EXPECT_TRUE(f.problems.empty()) << text;
    }
}

TEST(PrintableText, ControlCharactersBecomeEscapesAndTextKeepsItsCharacters) {
    EXPECT_EQ(printableText("a\x1b[31mred\tb\r\n"), "a\\x1b[31mred\\tb\\r\\n");
    // The literal is split because the digit 2 would otherwise be read as part of the hexadecimal
    // escape.
    EXPECT_EQ(printableText("\xC2\x9B"
                            "2J"),
              "\\u009b2J");  // the C1 introducer
    // FF cannot occur in UTF-8 and C3 lacks its second byte, so both are shown as single bytes.
    EXPECT_EQ(printableText("bad\xFF\xC3"), "bad\\xff\\xc3");
    EXPECT_EQ(printableText("\x7f"), "\\x7f");
    EXPECT_EQ(printableText("Kolom Lt.2 \xE2\x80\x93 \xC3\xA9"),
              "Kolom Lt.2 \xE2\x80\x93 \xC3\xA9");
    // Characters are counted, not bytes: three bytes, two bytes and one byte make three
    // characters.
    EXPECT_EQ(characterCount("\xE2\x80\x93\xC3\xA9x"), 3u);
}

TEST(PrintableText, ControlsThatReorderOrBreakTheLineBecomeEscapes) {
    // The escaped ranges are U+2028 to U+202E and U+2066 to U+2069. U+2027, U+202F, U+2065 and
    // U+206A lie just outside them and must pass unchanged.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a\xE2\x80\xAE"
         "cba",
         "a\\u202ecba"},  // right-to-left override
        {"\xE2\x80\xAA"
         "x\xE2\x80\xAC",
         "\\u202ax\\u202c"},  // embedding and pop, both ends
        {"\xE2\x81\xA6"
         "x\xE2\x81\xA9",
         "\\u2066x\\u2069"},  // isolate and pop
        {"1\xE2\x80\xA8"
         "2\xE2\x80\xA9"
         "3",
         "1\\u20282\\u20293"},  // line, paragraph separators
        // the neighbours of those ranges are ordinary text
        {"\xE2\x80\xA7\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\xA7\\u2029\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
        {"\xE2\x80\x8F", "\xE2\x80\x8F"},  // a right-to-left mark reorders nothing after it
    };
    for (const auto& c : cases) EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace kolom
