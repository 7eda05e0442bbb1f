#include "input/load_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kolom {
namespace {

struct Row {
    std::string name;
    double Pu, Mu;
};

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<Row> rows;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class LoadFileForms : public ::testing::TestWithParam<ReadCase> {};

// Every form a spreadsheet or an editor saves reads every case, none lost.
TEST_P(LoadFileForms, ReadEveryCase) {
    const ReadCase& c = GetParam();
    const LoadCaseFile f = parseLoadCases(c.text);
    EXPECT_TRUE(f.problems.empty()) << describe(f.problems.front());
    ASSERT_EQ(f.cases.size(), c.rows.size());
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        EXPECT_EQ(f.cases[k].name, c.rows[k].name) << k;
        EXPECT_EQ(f.cases[k].Pu, c.rows[k].Pu) << k;
        EXPECT_EQ(f.cases[k].Mu, c.rows[k].Mu) << k;
        EXPECT_EQ(f.cases[k].number, k + 1);
    }
}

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
                 "Nama;Pu;Mu\r\nA;1500,5;150,25\r\nB;-2,5;0\r\n",
                 {{"A", 1500.5, 150.25}, {"B", -2.5, 0}}},
        // A decimal comma makes "." a thousands separator, before groups of three.
        ReadCase{"SemicolonThousandsWithDecimalComma",
                 "Nama;Pu;Mu\r\nA;9.000;12.500,5\r\nB;1.000.000;-0,65\r\nC;+1,5E3;-,5\r\n",
                 {{"A", 9000, 12500.5}, {"B", 1e6, -0.65}, {"C", 1500, -0.5}}},
        // Two thousands points can only group: the file has a decimal comma.
        ReadCase{"SemicolonRepeatedThousandsDecide",
                 "A;1.000.000;100\nB;9.000;2\n",
                 {{"A", 1e6, 100}, {"B", 9000, 2}}},
        // A point before other than three digits is a decimal point; 9.000 is then nine.
        ReadCase{"SemicolonWithDecimalPoint",
                 "Nama;Pu;Mu\nA;9.000;0.65\nB;-12.345;1.5E3\nC;.5;9.000E2\n",
                 {{"A", 9, 0.65}, {"B", -12.345, 1500}, {"C", 0.5, 900}}},
        // Whole numbers and zero read the same either way and decide nothing.
        ReadCase{"SemicolonWholeNumbers",
                 "A;1500;-150\nB;0.000;2E3\n",
                 {{"A", 1500, -150}, {"B", 0, 2000}}},
        ReadCase{"SignedFirstLineIsACase", "LC1,-.5,+2\n", {{"LC1", -0.5, 2}}},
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
        "LC7,1,1,5,6\n"
        "LC8,1,2\n"
        "\"LC9,1,2\n");
    EXPECT_EQ(f.cases.size(), 2u);  // the good rows are read, but the file is refused
    struct Expected {
        int line;
        LoadRowFault fault;
        const char* field;
        const char* text;
    };
    const std::vector<Expected> expected = {
        {3, LoadRowFault::NotANumber, "Pu", "abc"},
        {5, LoadRowFault::FieldCount, "", "2"},
        {6, LoadRowFault::OutOfRange, "Pu", "1e400"},
        {7, LoadRowFault::TextAfterQuote, "nama", "x"},
        {8, LoadRowFault::FieldCount, "", "5"},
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
    // In a comma file "1,5" is never one and a half; the first line starts
    // like a number, so it is a case that does not read.
    const LoadCaseFile f = parseLoadCases("A,\"1,5\",2\n");
    EXPECT_FALSE(f.header);
    EXPECT_TRUE(f.cases.empty());
    ASSERT_EQ(f.problems.size(), 1u);
    EXPECT_EQ(describe(f.problems[0]), "baris 1, Pu: \"1,5\" bukan angka");
}

struct RefusedCase {
    const char* what;
    std::string text;
    int line;             // of the one bad row, or 0 for a refusal of the file
    const char* message;  // a part of the row's description or of the refusal
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedLoadFiles : public ::testing::TestWithParam<RefusedCase> {};

// A file that could turn a verdict is refused whole, with no case kept.
TEST_P(RefusedLoadFiles, KeepNoCaseAndSayWhy) {
    const RefusedCase& c = GetParam();
    const LoadCaseFile f = parseLoadCases(c.text);
    EXPECT_TRUE(f.refused());
    if (c.line == 0) {
        EXPECT_TRUE(f.cases.empty());
        EXPECT_EQ(f.badRows, 0u);
        EXPECT_NE(f.refusal.find(c.message), std::string::npos) << f.refusal;
        return;
    }
    EXPECT_TRUE(f.refusal.empty()) << f.refusal;
    ASSERT_EQ(f.badRows, 1u);
    ASSERT_EQ(f.problems.size(), 1u);
    EXPECT_EQ(f.problems[0].line, c.line);
    EXPECT_NE(describe(f.problems[0]).find(c.message), std::string::npos)
        << describe(f.problems[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedLoadFiles,
    ::testing::Values(
        // A typo on line 1 is a case that does not read, never a header.
        RefusedCase{"TypoOnLineOne", "Kolom C1,9000x,400\nK2,1,2\n", 1, "Pu: \"9000x\" bukan"},
        RefusedCase{"BlankInsideANumber", "Kolom C1;9 000;400\n", 1, "Pu: \"9 000\" bukan"},
        RefusedCase{"EmptyMuOnLineOne", "Kolom C1,9000,\n", 1, "Mu: \"\" bukan angka"},
        RefusedCase{"MissingMuOnLineOne", "Kolom C1,9000\nK2,1,2\n", 1, "tetapi ada 2 kolom"},
        RefusedCase{"HeaderWithoutItsFields", "Nama;Pu\nK2;1;2\n", 1, "tetapi ada 2 kolom"},
        RefusedCase{"NameWithoutLoadsOnLineOne", "Kolom C1;;\nK2;1;2\n", 1,
                    "Pu: \"\" bukan angka; Mu: \"\" bukan angka"},
        RefusedCase{"QuotedBlankBeforeTheNumber", "C1,\" 9000x\",\"y\"\n", 1,
                    "Pu: \" 9000x\" bukan angka"},
        RefusedCase{"LoadBeyondAnyColumn", "name,Pu,Mu\nA,1e307,5\n", 2,
                    "Pu: \"1e307\" melebihi 1e9 kN"},
        RefusedCase{"MomentBeyondAnyColumn", "A;1;-1.000.000.001,5\n", 1,
                    "Mu: \"-1.000.000.001,5\" melebihi 1e9 kN-m"},
        RefusedCase{"ThousandsPointAfterTheComma", "A;1,500.5;2\n", 1, "Pu: \"1,500.5\" bukan"},
        RefusedCase{"GroupOfTwoDigits", "A;12.50,5;2\n", 1, "Pu: \"12.50,5\" bukan"},
        RefusedCase{"TwoCommas", "A;1,5,0;2\n", 1, "Pu: \"1,5,0\" bukan"},
        // The file's numbers must decide the decimal separator one way.
        RefusedCase{"BothSeparators", "Nama;Pu;Mu\nA;1500,5;150\nB;-2.5;0\n", 0,
                    "koma desimal (baris 2: \"1500,5\") dan juga titik desimal (baris 3: "
                    "\"-2.5\")"},
        RefusedCase{"OnlyThousandsPoints", "Nama;Pu;Mu\r\nA;9.000;100\r\nB;12.500;-2.000\r\n", 0,
                    "baris 2: \"9.000\" dapat berarti ribuan"},
        RefusedCase{"Utf16", std::string("\xFF\xFEn\0,\0", 6), 0, "UTF-16"},
        RefusedCase{"Utf16WithoutMark",
                    std::string("A\0,\0"
                                "1\0,\0"
                                "2\0",
                                10),
                    0, "UTF-16"},
        RefusedCase{"ZeroBytes", std::string(64, '\0'), 0, "bukan berkas teks"},
        RefusedCase{"ZeroByteInARow", std::string("A,1,2\nB,3\0,4\n", 14), 0, "bukan berkas teks"}),
    [](const ::testing::TestParamInfo<RefusedCase>& test) { return test.param.what; });

// A file of bad rows is described by its first rows and a count, never held
// whole; a row with two bad fields is one bad row that names both.
TEST(LoadFile, BadRowsAreCountedOnceAndListedUpToFifty) {
    std::string text = "name,Pu,Mu\n";
    for (int k = 0; k < 60; ++k) text += "X,abc,def\n";
    const LoadCaseFile f = parseLoadCases(text);
    EXPECT_EQ(f.badRows, 60u);
    ASSERT_EQ(f.problems.size(), kBadRowsKept);
    EXPECT_EQ(f.problems.back().line, 51);
    EXPECT_EQ(describe(f.problems[0]), "baris 2, Pu: \"abc\" bukan angka; Mu: \"def\" bukan angka");
    // a field of megabytes is quoted short
    const LoadCaseFile big = parseLoadCases("A,1," + std::string(1 << 20, 'x') + "\n");
    ASSERT_EQ(big.problems.size(), 1u);
    EXPECT_EQ(big.problems[0].text, std::string(60, 'x') + "...");
}

// Read in pieces of any size, a file gives exactly what it gives whole: a
// line end, a quote, a byte-order mark or a number cut between two pieces
// changes nothing.
TEST(LoadFile, PiecesOfAnySizeReadAsTheWhole) {
    const std::string texts[] = {
        "\xEF\xBB\xBFname,Pu,Mu\r\nLC1, 1500, 150\r\n\r\n\"a\r\nb\"\"c\",2e3,-1.5e2\rX,1,2",
        "\r\n\nNama;Pu;Mu\r\nA;9.000;1,5\r\n\"q;\"\"\";-2;3\r\nbad;x;1\r\n\"open;1;2",
        "\xEF\xBB\xBFNama;Pu;Mux;Muy\r\nA;9.000;1,5;-2\r\n\"q\r\n\";1;2;3\r\nbad;1;x;2",
        "\xEF\xBB\xBFNama;Pu;Mux;Muy\r\nA;9.000;1,5;-2\r\n\"q\";1;2;3\r\nB;1;2\r\nC;1;2;3\r\n",
    };
    for (const std::string& text : texts) {
        const LoadCaseFile whole = parseLoadCases(text);
        for (std::size_t piece = 1; piece <= text.size(); ++piece) {
            LoadCaseReader reader;
            for (std::size_t at = 0; at < text.size(); at += piece)
                reader.feed(std::string_view(text).substr(at, piece));
            const LoadCaseFile f = reader.finish();
            ASSERT_EQ(f.cases.size(), whole.cases.size()) << piece;
            for (std::size_t k = 0; k < f.cases.size(); ++k) {
                EXPECT_EQ(f.cases[k].name, whole.cases[k].name) << piece;
                EXPECT_EQ(f.cases[k].Pu, whole.cases[k].Pu) << piece;
                EXPECT_EQ(f.cases[k].Mu, whole.cases[k].Mu) << piece;
            }
            ASSERT_EQ(f.biaxial.size(), whole.biaxial.size()) << piece;
            for (std::size_t k = 0; k < f.biaxial.size(); ++k) {
                EXPECT_EQ(f.biaxial[k].name, whole.biaxial[k].name) << piece;
                EXPECT_EQ(f.biaxial[k].Mux, whole.biaxial[k].Mux) << piece;
                EXPECT_EQ(f.biaxial[k].Muy, whole.biaxial[k].Muy) << piece;
            }
            EXPECT_EQ(f.refusal, whole.refusal) << piece;
            ASSERT_EQ(f.problems.size(), whole.problems.size()) << piece;
            for (std::size_t k = 0; k < f.problems.size(); ++k)
                EXPECT_EQ(describe(f.problems[k]), describe(whole.problems[k])) << piece;
            EXPECT_EQ(f.separator, whole.separator) << piece;
        }
    }
    // and what they give whole, worked out by hand
    const LoadCaseFile first = parseLoadCases(texts[0]);
    ASSERT_EQ(first.cases.size(), 3u);
    EXPECT_EQ(first.cases[1].name, "a\r\nb\"c");
    EXPECT_EQ(first.cases[2].Pu, 1);
    const LoadCaseFile second = parseLoadCases(texts[1]);
    EXPECT_EQ(second.separator, ';');
    ASSERT_EQ(second.cases.size(), 2u);
    EXPECT_EQ(second.cases[0].Pu, 9000);
    EXPECT_EQ(second.cases[0].Mu, 1.5);
    EXPECT_EQ(second.cases[1].name, "q;\"");
    ASSERT_EQ(second.problems.size(), 2u);
    EXPECT_EQ(second.problems[0].line, 6);
    EXPECT_EQ(second.problems[1].line, 7);
    EXPECT_EQ(second.problems[1].fault, LoadRowFault::OpenQuote);
    const LoadCaseFile third = parseLoadCases(texts[2]);
    EXPECT_TRUE(third.isBiaxial());
    ASSERT_EQ(third.biaxial.size(), 2u);
    EXPECT_EQ(third.biaxial[0].Pu, 9000);
    EXPECT_EQ(third.biaxial[0].Mux, 1.5);
    EXPECT_EQ(third.biaxial[1].name, "q\r\n");
    ASSERT_EQ(third.problems.size(), 1u);
    EXPECT_EQ(describe(third.problems[0]), "baris 5, Mux: \"x\" bukan angka");
    // the header decides four fields; line 4 has three
    const LoadCaseFile fourth = parseLoadCases(texts[3]);
    EXPECT_TRUE(fourth.biaxial.empty());
    EXPECT_NE(fourth.refusal.find("(nama, Pu, Mu; baris 4) dan baris empat kolom (nama, Pu, "
                                  "Mux, Muy; baris 1)"),
              std::string::npos)
        << fourth.refusal;
}

struct BiaxialRow {
    std::string name;
    double Pu, Mux, Muy;
};

struct BiaxialReadCase {
    const char* what;
    std::string text;
    bool header;
    std::vector<BiaxialRow> rows;
};

void PrintTo(const BiaxialReadCase& c, std::ostream* os) { *os << c.what; }

class BiaxialLoadFileForms : public ::testing::TestWithParam<BiaxialReadCase> {};

// Four fields make a biaxial file in every form a three-field file may take;
// its cases hold two moments and the file no three-field case.
TEST_P(BiaxialLoadFileForms, ReadEveryCaseWithBothMoments) {
    const BiaxialReadCase& c = GetParam();
    const LoadCaseFile f = parseLoadCases(c.text);
    EXPECT_TRUE(f.problems.empty()) << describe(f.problems.front());
    EXPECT_TRUE(f.refusal.empty()) << f.refusal;
    EXPECT_EQ(f.kind, LoadFileKind::Biaxial);
    EXPECT_EQ(f.header, c.header);
    EXPECT_TRUE(f.cases.empty());
    EXPECT_EQ(f.caseCount(), c.rows.size());
    ASSERT_EQ(f.biaxial.size(), c.rows.size());
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        EXPECT_EQ(f.biaxial[k].name, c.rows[k].name) << k;
        EXPECT_EQ(f.biaxial[k].Pu, c.rows[k].Pu) << k;
        EXPECT_EQ(f.biaxial[k].Mux, c.rows[k].Mux) << k;
        EXPECT_EQ(f.biaxial[k].Muy, c.rows[k].Muy) << k;
        EXPECT_EQ(f.biaxial[k].number, k + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BiaxialLoadFileForms,
    ::testing::Values(
        BiaxialReadCase{"HeaderAndCrLf",
                        "name,Pu (kN),Mux (kN-m),Muy (kN-m)\r\nLC1, 1500, 150,-80\r\n",
                        true,
                        {{"LC1", 1500, 150, -80}}},
        BiaxialReadCase{"NoHeaderKeepsTheFirstCase",
                        "LC1,1500,150,-80\nLC2,-200,0,80.5",
                        false,
                        {{"LC1", 1500, 150, -80}, {"LC2", -200, 0, 80.5}}},
        // as a spreadsheet in a comma locale saves it
        BiaxialReadCase{"SpreadsheetSemicolonsAndDecimalComma",
                        "\xEF\xBB\xBFNama;Pu;Mux;Muy\r\n\"C1; atap\";1.500,5;12,25;-0,5\r\n"
                        "C2;9.000;0;1,5\r\n",
                        true,
                        {{"C1; atap", 1500.5, 12.25, -0.5}, {"C2", 9000, 0, 1.5}}},
        // 9.000 is thousands until line 2 shows a decimal point: then nine
        BiaxialReadCase{"ThousandsUndoneInEveryField",
                        "A;9.000;9.000;9.000\nB;0.65;1;2\n",
                        false,
                        {{"A", 9, 9, 9}, {"B", 0.65, 1, 2}}},
        BiaxialReadCase{
            "EmptyColumnsOfTheSheet", "name,Pu,Mux,Muy,,\nA,1,2,3,,\n", true, {{"A", 1, 2, 3}}}),
    [](const ::testing::TestParamInfo<BiaxialReadCase>& test) { return test.param.what; });

// The first row of three or four fields decides the kind; a row of the other
// kind refuses the file whole, naming a line of each kind. Bad rows of a
// biaxial file name its fields.
TEST(LoadFile, BiaxialFilesRefuseMixedRowsAndNameTheirFields) {
    struct Case {
        const char* text;
        const char* message;  // of the refusal, or of the one bad row
    };
    const Case cases[] = {
        {"name,Pu,Mu\nA,1,2\nB,1,2,3\n",
         "berkas mencampur baris tiga kolom (nama, Pu, Mu; baris 1) dan baris empat kolom (nama, "
         "Pu, Mux, Muy; baris 3); satu berkas beban memuat satu jenis baris saja"},
        {"A;1;2;3\r\n\r\nB;1;2\r\nC;1;2\r\n",
         "(nama, Pu, Mu; baris 3) dan baris empat kolom (nama, Pu, Mux, Muy; baris 1)"},
        {"name,Pu,Mux,Muy\nA,1,2,3,4\n",
         "baris 2: diharapkan nama, Pu, Mux, Muy, tetapi ada 5 kolom"},
        {"name,Pu,Mux,Muy\nsolo\n",
         "baris 2: diharapkan nama, Pu, Mux, Muy, tetapi hanya ada satu kolom"},
        {"name,Pu,Mux,Muy\nA,1,2,\n", "baris 2, Muy: \"\" bukan angka"},
        {"A,1,2e9,3\n", "baris 1, Mux: \"2e9\" melebihi 1e9 kN-m"},
        {"A,x,2,y\n", "baris 1, Pu: \"x\" bukan angka; Muy: \"y\" bukan angka"},
        // a sheet with a shear column is not a biaxial file: Vu would be read as Muy
        {"Kasus;Pu;Mu;Vu\r\nK1;1500;150;80\r\n",
         "baris 1: kolom ke-4 berjudul \"Vu\" tidak dikenal (kolom ke-1, \"Kasus\", dibaca "
         "sebagai nama kasus)"},
        {"name,Pu,Vu,My\nA,1,2,3\n", "kolom ke-3 berjudul \"Vu\" tidak dikenal"},
    };
    for (const Case& c : cases) {
        const LoadCaseFile f = parseLoadCases(c.text);
        EXPECT_TRUE(f.refused()) << c.text;
        EXPECT_TRUE(f.cases.empty() && f.biaxial.empty()) << c.text;
        const std::string said =
            f.refusal.empty() && !f.problems.empty() ? describe(f.problems.front()) : f.refusal;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.text << "\n" << said;
    }
}

// A header's titles place the columns in whatever order the sheet has them,
// under any of their names, in any case, with the file's own units: every
// order of a three- and a four-column file, with "," and with ";" and a
// decimal comma, reads the same case.
TEST(LoadFileHeader, EveryOrderOfTheTitlesReadsTheSameCase) {
    const std::vector<std::vector<std::string>> uniaxialTitles = {
        {"nama", "Kombinasi", "name", "Kasus beban"},
        {"Pu", "P", "pu (kN)", "PU [kN]"},
        {"Mu", "mu", "Mu (kN-m)", "MU  kNm"},
    };
    const std::vector<std::vector<std::string>> biaxialTitles = {
        {"nama", "Kombinasi", "name", ""},
        {"Pu", "P", "pu (kN)", "P kN"},
        {"Mux", "Mx", "M3", "mx (KN-M)"},
        {"Muy", "My", "M2", "MUY [kN.m]"},
    };
    // name, Pu, Mu (or Mux, Muy): no two alike, so a swap shows
    const std::vector<std::string> point = {"K 1", "1500.5", "-12.25", "3.5"};
    const std::vector<std::string> comma = {"K 1", "1500,5", "-12,25", "3,5"};
    int files = 0;
    for (const auto* titles : {&uniaxialTitles, &biaxialTitles}) {
        const bool biaxial = titles->size() == 4;
        std::vector<std::size_t> order(titles->size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        int variant = 0;
        do {
            for (const char separator : {',', ';'}) {
                std::string text;
                for (std::size_t k = 0; k < order.size(); ++k) {
                    const auto& names = (*titles)[order[k]];
                    text += (k > 0 ? std::string(1, separator) : "") +
                            names[static_cast<std::size_t>(variant + static_cast<int>(k)) %
                                  names.size()];
                }
                text += "\r\n";
                for (std::size_t k = 0; k < order.size(); ++k)
                    text += (k > 0 ? std::string(1, separator) : "") +
                            (separator == ';' ? comma : point)[order[k]];
                text += "\r\n";
                SCOPED_TRACE(text);
                ++files;
                const LoadCaseFile f = parseLoadCases(text);
                ASSERT_FALSE(f.refused()) << f.refusal;
                EXPECT_TRUE(f.header);
                if (biaxial) {
                    ASSERT_EQ(f.biaxial.size(), 1u);
                    EXPECT_EQ(f.biaxial[0].name, "K 1");
                    EXPECT_EQ(f.biaxial[0].Pu, 1500.5);
                    EXPECT_EQ(f.biaxial[0].Mux, -12.25);
                    EXPECT_EQ(f.biaxial[0].Muy, 3.5);
                } else {
                    ASSERT_EQ(f.cases.size(), 1u);
                    EXPECT_EQ(f.cases[0].name, "K 1");
                    EXPECT_EQ(f.cases[0].Pu, 1500.5);
                    EXPECT_EQ(f.cases[0].Mu, -12.25);
                }
            }
            ++variant;
        } while (std::next_permutation(order.begin(), order.end()));
    }
    EXPECT_EQ(files, 2 * (6 + 24));
}

// The headers a sheet turned by position would misread: My before Mx, Mu
// before Pu. A bad field then names its own title, wherever its column is.
TEST(LoadFileHeader, TitlesNotPositionsDecide) {
    const LoadCaseFile turned = parseLoadCases("name,Pu,My,Mx\na,1500,500,0\n");
    ASSERT_EQ(turned.biaxial.size(), 1u);
    EXPECT_EQ(turned.biaxial[0].Mux, 0);
    EXPECT_EQ(turned.biaxial[0].Muy, 500);
    const LoadCaseFile swapped = parseLoadCases("name,Mu,Pu\na,150,1500\n");
    ASSERT_EQ(swapped.cases.size(), 1u);
    EXPECT_EQ(swapped.cases[0].Pu, 1500);
    EXPECT_EQ(swapped.cases[0].Mu, 150);
    // without a header the positions stay: name, Pu, Mu
    const LoadCaseFile bare = parseLoadCases("a,150,1500\n");
    ASSERT_EQ(bare.cases.size(), 1u);
    EXPECT_EQ(bare.cases[0].Pu, 150);
    const struct {
        const char* text;
        const char* problem;
    } bad[] = {
        {"name,Mu,Pu\nA,x,1\n", "baris 2, Mu: \"x\" bukan angka"},
        {"Mux;Muy;Pu;Kasus\n1;2;x;K1\n", "baris 2, Pu: \"x\" bukan angka"},
        {"Pu,Mu,name\n1,2,\"A\"x\n", "baris 2, nama: ada teks setelah tanda kutip penutup"},
    };
    for (const auto& c : bad) {
        const LoadCaseFile f = parseLoadCases(c.text);
        ASSERT_EQ(f.problems.size(), 1u) << c.text;
        EXPECT_NE(describe(f.problems[0]).find(c.problem), std::string::npos)
            << describe(f.problems[0]);
    }
}

// A header the reader cannot place refuses the file, naming the title on line
// 1: a title it does not know, a unit other than the file's own, a quantity
// twice, a moment of the other kind of file.
TEST(LoadFileHeader, TitlesItCannotPlaceRefuseTheFile) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"name,Pu,Mn\nA,1,2\n",
         "baris 1: kolom ke-3 berjudul \"Mn\" tidak dikenal (kolom ke-1, \"name\", dibaca "
         "sebagai nama kasus); judul yang dikenal: Pu atau P; Mu; Mux, Mx atau M3; Muy, My atau "
         "M2"},
        {"Kasus;Aksial;Momen\r\nK1;1500;150\r\n", "kolom ke-2 berjudul \"Aksial\" tidak dikenal"},
        {"name,Pu,Momen X,Momen Y\nA,1,2,3\n", "kolom ke-3 berjudul \"Momen X\" tidak dikenal"},
        {"name,Pu (ton),Mu\nA,1,2\n",
         "baris 1: kolom ke-2 berjudul \"Pu (ton)\" tidak dapat dibaca: setelah nama beban "
         "hanya satuannya boleh ditulis, kN untuk Pu dan kN-m untuk momen"},
        {"name;Pu;Mu (kN-mm)\nA;1;2\n", "kolom ke-3 berjudul \"Mu (kN-mm)\" tidak dapat dibaca"},
        {"name,Pu,Mu (kN)\nA,1,2\n", "kolom ke-3 berjudul \"Mu (kN)\" tidak dapat dibaca"},
        {"name,Pu max,Mu\nA,1,2\n", "kolom ke-2 berjudul \"Pu max\" tidak dapat dibaca"},
        {"name,P,Pu (kN)\nA,1,2\n",
         "baris 1: kolom ke-2 (\"P\") dan ke-3 (\"Pu (kN)\") sama-sama berjudul Pu; setiap "
         "beban hanya boleh satu kolom"},
        {"name,Pu,Mx,M3\nA,1,2,3\n",
         "kolom ke-3 (\"Mx\") dan ke-4 (\"M3\") sama-sama berjudul Mux"},
        {"name,Pu,Mx\nA,1,2\n",
         "baris 1: kolom ke-3 berjudul \"Mx\"; berkas beban tiga kolom memuat nama, Pu, Mu "
         "dengan Mu terhadap sumbu rancangan"},
        {"name,Pu,Mu,My\nA,1,2,3\n",
         "baris 1: kolom ke-3 berjudul \"Mu\", momen tanpa arah; berkas beban empat kolom "
         "memuat nama, Pu, Mux (terhadap sumbu x) dan Muy (terhadap sumbu y)"},
    };
    for (const auto& c : cases) {
        const LoadCaseFile f = parseLoadCases(c.text);
        EXPECT_TRUE(f.refused()) << c.text;
        EXPECT_TRUE(f.cases.empty() && f.biaxial.empty()) << c.text;
        EXPECT_NE(f.refusal.find(c.message), std::string::npos) << c.text << "\n" << f.refusal;
    }
}

TEST(LoadFile, EmptyOrHeaderOnlyHasNoCases) {
    for (const char* text : {"", "\r\n\n", "\xEF\xBB\xBF", "name,Pu,Mu\r\n", "name,Pu,Mux,Muy\n"}) {
        const LoadCaseFile f = parseLoadCases(text);
        EXPECT_TRUE(f.cases.empty()) << text;
        EXPECT_TRUE(f.problems.empty()) << text;
    }
}

TEST(PrintableText, ControlCharactersBecomeEscapesAndTextKeepsItsCharacters) {
    EXPECT_EQ(printableText("a\x1b[31mred\tb\r\n"), "a\\x1b[31mred\\tb\\r\\n");
    EXPECT_EQ(printableText("\xC2\x9B"
                            "2J"),
              "\\u009b2J");  // the C1 introducer
    EXPECT_EQ(printableText("bad\xFF\xC3"), "bad\\xff\\xc3");
    EXPECT_EQ(printableText("\x7f"), "\\x7f");
    EXPECT_EQ(printableText("Kolom Lt.2 \xE2\x80\x93 \xC3\xA9"),
              "Kolom Lt.2 \xE2\x80\x93 \xC3\xA9");
    EXPECT_EQ(characterCount("\xE2\x80\x93\xC3\xA9x"), 3u);
}

TEST(PrintableText, ControlsThatReorderOrBreakTheLineBecomeEscapes) {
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
