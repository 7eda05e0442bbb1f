// The real kolom binary against data files it must refuse or accept, and
// against folders where a file cannot be read or written. Every case runs in a
// fresh temporary folder. The faults hold for root too: a directory where a
// file should be, a regular file where a folder should be.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using kolom::testing::kExampleFile;
using kolom::testing::KolomRun;
using kolom::testing::readBytes;
using kolom::testing::runKolom;
using kolom::testing::TempFolder;
using kolom::testing::writeBytes;
// The example's fifteen items in file order.
const std::vector<std::string> kExampleItems = {"500", "60",     "12", "19", "400",
                                                "30",  ".65",    ".8", "3",  "1500",
                                                "150", "#TRUE#", "6",  "1",  "#TRUE#"};
// After which items of the nine-line form a line ends.
const std::set<int> kLineEnds = {4, 6, 8, 9, 11, 12, 13, 14, 15};
const std::string kOldReport = "an earlier report\r\n";

// The example in nine lines with some items replaced: {item number, text}.
std::string fileWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> items = kExampleItems;
    for (const auto& [k, text] : changes) items[static_cast<std::size_t>(k - 1)] = text;
    std::string out;
    for (int i = 1; i <= 15; ++i) {
        out += items[static_cast<std::size_t>(i - 1)];
        out += kLineEnds.count(i) != 0 ? "\r\n" : ",";
    }
    return out;
}

std::string fileWith(int k, const std::string& item) { return fileWith({{k, item}}); }

// The nine-line form cut short after its first k items.
std::string cutAfter(int k) {
    std::string out;
    for (int i = 1; i <= k; ++i) {
        out += kExampleItems[static_cast<std::size_t>(i - 1)];
        out += kLineEnds.count(i) != 0 || i == k ? "\r\n" : ",";
    }
    return k == 0 ? "\r\n" : out;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// No sanitizer report, no crash report: a fault that a build with sanitizers
// finds must fail the case even if the exit status happened to fit.
void expectCleanStandardError(const KolomRun& run) {
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
}

// ---------------------------------------------------------------------------
// Data files kolom refuses: exit 2, a message that names the item or field and
// what it holds, and both files exactly as they were.

struct RefusedCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> message;  // parts the message must hold
};

// The ASCII bytes as UTF-16 text of either byte order, with or without its mark.
std::string utf16(const std::string& ascii, bool bigEndian, bool mark) {
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

std::string hugeInteger() { return "1" + std::string(399, '0'); }

std::vector<RefusedCase> refusedCases() {
    std::vector<RefusedCase> cases = {
        {"EmptyFile", "", {"butir 1 (h) tidak ada", "15 butir"}},
        {"ShapeIsOtherText",
         fileWith(12, "Bulat"),
         {"baris 6, butir 12 (", "\"Bulat\"", "#TRUE# (persegi) atau #FALSE# (lingkaran)"}},
        {"AxisIsOtherText",
         fileWith(15, "ya"),
         {"baris 9, butir 15 (", "\"ya\"", "#TRUE# (sumbu kuat) atau #FALSE# (sumbu lemah)"}},
        {"ProfileIndexIsText",
         fileWith(13, "WH 300"),
         {"baris 7, butir 13 (", "\"WH 300\"", "bilangan bulat dari -1 sampai 10"}},
        {"ProfileIndexIsATruthValue", fileWith(13, "#TRUE#"), {"baris 7, butir 13 (", "#TRUE#"}},
        {"ProfileIndexIs11", fileWith(13, "11"), {"baris 7, butir 13 (", "\"11\"", "-1..10"}},
        {"ProfileIndexRoundsTo11",
         fileWith(13, "10.6"),
         {"baris 7, butir 13 (", "\"10.6\"", "-1..10"}},
        {"ProfileIndexRoundsToMinus2", fileWith(13, "-1.5"), {"baris 7, butir 13 (", "\"-1.5\""}},
        {"GradeIndexIsText", fileWith(14, "BJ 37"), {"baris 8, butir 14 (", "\"BJ 37\""}},
        {"GradeIndexIsATruthValue", fileWith(14, "#FALSE#"), {"baris 8, butir 14 (", "#FALSE#"}},
        {"GradeIndexIs3", fileWith(14, "3"), {"baris 8, butir 14 (", "\"3\"", "-1..2"}},
        {"GradeIndexRoundsTo3",
         fileWith(14, "\"2.6\""),
         {"baris 8, butir 14 (", "\"2.6\"", "-1..2"}},
        {"GradeIndexIsMinus2", fileWith(14, "-2"), {"baris 8, butir 14 (", "\"-2\""}},
        {"UnterminatedQuote",
         fileWith(15, "\"#TRUE#"),
         {"baris 9, butir 15 (", "\"#TRUE#", "petik penutup"}},
        {"TextAfterClosingQuote",
         fileWith(13, "\"6\" x"),
         {"baris 7, butir 13 (", "\"6\"", "\"x", "petik penutup"}},
        // Designs the computation cannot handle, named by field and value.
        {"ZeroColumnSize", fileWith(1, "0"), {"ditolak: h - kolom (mm) = 0: "}},
        {"ZeroColumnFactor",
         fileWith(7, "0"),
         {"ditolak: Faktor Reduksi (kolom) = 0: ", "faktor reduksi"}},
        {"ClearedColumnFactor", fileWith(7, ""), {"ditolak: Faktor Reduksi (kolom) = 0: "}},
        {"NegativeBeamFactor", fileWith(8, "-.8"), {"ditolak: Faktor Reduksi (balok) = -0,8: "}},
        {"BarsFillTheWholeSection",
         fileWith({{1, "100"}, {2, "20"}, {3, "396"}}),
         {"ditolak: As_tot = ", "Aprop = ", "Ag = 10.000 mm2", "tidak ada beton"}},
        {"DataFileAbove64KiB",
         fileWith(3, "1" + std::string(1 << 20, ' ') + "2"),
         {"default.txt: lebih besar dari 65536 byte"}},
        {"NegativeColumnSize", fileWith(1, "-500"), {"ditolak: h - kolom (mm) = -500: "}},
        {"NoBars", fileWith(3, "0"), {"Jumlah Tul. = 0"}},
        {"FractionalBarCount", fileWith(3, "2.5"), {"Jumlah Tul. = 2,5"}},
        {"SquareBarCountNotAMultipleOf4",
         fileWith(3, "6"),
         {"Jumlah Tul. = 6", "; usulan: Jumlah Tul. = 8)"}},
        {"SquareWithMoreLayersThanTheTableHolds", fileWith(3, "400"), {"Jumlah Tul. = 400"}},
        {"CircleWithTooManyBars", fileWith({{3, "201"}, {12, "#FALSE#"}}), {"Jumlah Tul. = 201"}},
        {"ZeroBarDiameter", fileWith(4, "0"), {"Dia. Tul. (mm) = 0"}},
        {"ZeroConcreteStrength", fileWith(6, "0"), {"fc (MPa) = 0"}},
        {"TooManyExtraPoints", fileWith(9, "23"), {"Titik tambahan = 23"}},
        {"FractionalExtraPoints", fileWith(9, "2.5"), {"Titik tambahan = 2,5"}},
        {"NegativeExtraPoints", fileWith(9, "-1"), {"Titik tambahan = -1"}},
        // Too large for a double: neither read as 0 nor computed with.
        {"CoverTooLargeForADouble",
         fileWith(2, "1e400"),
         {"d1 (mm) = Infinity", "bukan bilangan terhingga"}},
        {"MomentOf400Digits",
         fileWith(11, hugeInteger()),
         {"Plot Beban Luar (Mu) = Infinity", "bukan bilangan terhingga"}},
        // Far beyond any column, yet finite: the arithmetic underflows or
        // overflows (h x h is 0; a circle's h^3 is infinite) while every
        // search converges.
        {"ColumnSizeWhoseAreaUnderflows",
         fileWith({{1, "422D-222"}, {2, "0"}, {12, "#FALSE#"}}),
         {"ditolak: h - kolom (mm) = 0,000", "terlalu kecil atau terlalu besar"}},
        {"CircleWhoseMomentsOverflow",
         fileWith(
             {{1, "1e110"}, {4, ".001"}, {6, "1e-220"}, {12, "#FALSE#"}, {13, "-1"}, {14, "-1"}}),
         {"y0 titik 2 = -Infinity"}},
        // Saved as "Unicode" by an editor: every other byte is NUL.
        {"Utf16LittleEndianWithMark",
         utf16(kExampleFile, false, true),
         {"UTF-16", "ANSI atau UTF-8"}},
        {"Utf16BigEndianWithoutMark",
         utf16(kExampleFile, true, false),
         {"UTF-16", "ANSI atau UTF-8"}},
        // A file of zero bytes is no text, not UTF-16.
        {"ZeroBytesAreNotText", std::string(512, '\0'), {"bukan berkas teks"}},
        // Bars so strong that no depth up to 3 h carries 0.8 Pn0 of a circle.
        {"CircleWhoseSearchCannotConverge",
         fileWith({{5, "100000"}, {12, "#FALSE#"}}),
         {"titik 2 (Pn = ", "tidak konvergen"}},
    };
    for (int k = 0; k <= 14; ++k) {
        cases.push_back({"CutShortAfterItem" + std::to_string(k),
                         cutAfter(k),
                         {"berkas berakhir setelah " + std::to_string(k) + " dari 15 butirnya",
                          "butir " + std::to_string(k + 1) + " ("}});
    }
    return cases;
}

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, ExitsWith2AndLeavesBothFilesAsTheyWere) {
    const RefusedCase& c = GetParam();
    TempFolder work;
    TempFolder scratch;
    writeBytes(work.path() / "default.txt", c.bytes);
    writeBytes(work.path() / "Kolom.out", kOldReport);

    // --quiet silences standard output only: the refusal still goes to standard error.
    const KolomRun run = runKolom({"-C", work.path().string(), "--quiet"}, scratch.path());

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    for (const std::string& part : c.message) {
        EXPECT_NE(run.err.find(part), std::string::npos) << "no \"" << part << "\" in: " << run.err;
    }
    expectCleanStandardError(run);
    EXPECT_EQ(readBytes(work.path() / "default.txt"), c.bytes);
    EXPECT_EQ(readBytes(work.path() / "Kolom.out"), kOldReport);
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"Kolom.out", "default.txt"}));
}

INSTANTIATE_TEST_SUITE_P(DataFiles, Refused, testing::ValuesIn(refusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& test) {
                             return test.param.name;
                         });

// ---------------------------------------------------------------------------
// Data files kolom reads: exit 0, and default.txt rewritten in the nine-line
// form with the record that was read.

struct AcceptedCase {
    std::string name;
    std::string bytes;
    std::string rewritten;
};

std::vector<AcceptedCase> acceptedCases() {
    std::string oneLine;
    std::string crOnly;
    std::string lfOnly;
    std::string emptyLines = "\r\n\n\r";
    std::string blanks;
    std::string quoted;
    for (int i = 1; i <= 15; ++i) {
        const std::string& item = kExampleItems[static_cast<std::size_t>(i - 1)];
        const bool lineEnd = kLineEnds.count(i) != 0;
        oneLine += item + (i < 15 ? "," : "");
        crOnly += item + (lineEnd ? "\r" : ",");
        lfOnly += item + (lineEnd ? "\n" : ",");
        emptyLines += item + (lineEnd ? "\r\n\r\n\n\r\r" : ",");
        blanks += " \t " + item + "\t  " + (lineEnd ? "\r\n" : ",");
        quoted += (item[0] == '#' ? item : "\"" + item + "\"") + (lineEnd ? "\r\n" : ",");
    }
    const std::string zeros(10000, '0');
    return {
        {"AllItemsOnOneLine", oneLine, kExampleFile},
        // Editors that save "UTF-8" often start the file with a byte-order mark.
        {"ByteOrderMarkBeforeItem1", "\xEF\xBB\xBF" + kExampleFile, kExampleFile},
        {"QuotedNumbers", quoted, kExampleFile},
        {"FractionalIndexRoundsHalfToEven", fileWith({{13, "6.5"}, {14, "0.5"}}),
         "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n0\r\n#TRUE#\r\n"},
        {"NumbersAsTruthValues", fileWith({{12, "0"}, {15, "-2.5"}}),
         "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#FALSE#\r\n6\r\n1\r\n#TRUE#\r\n"},
        {"BlanksAroundItems", blanks, kExampleFile},
        {"CarriageReturnLineEnds", crOnly, kExampleFile},
        {"LineFeedLineEnds", lfOnly, kExampleFile},
        {"EmptyLinesBetweenItems", emptyLines, kExampleFile},
        {"TextInNumberItems", fileWith({{3, "12abc"}, {10, "abc"}, {2, "\"6 0\""}}),
         "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n0,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n"},
        {"ItemsAfterTheFifteenth", kExampleFile + "7,\"eight\",#FALSE#\r\nnine\r\n", kExampleFile},
        // 500.000... and 0.000...15E10003 (= 150), read to the last digit
        {"TenThousandZerosAfterThePoint",
         fileWith({{1, "500." + zeros}, {11, "0." + zeros + "15E10003"}}), kExampleFile},
        // The box rule stops at the NUL after 19.
        {"NulByteAfterTheDigits", fileWith(4, std::string("19\0x7", 4)), kExampleFile},
    };
}

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class Accepted : public testing::TestWithParam<AcceptedCase> {};

// The reading of the file, on the standard curve alone: the example's broken
// rule of the code is then a warning and the run passes.
TEST_P(Accepted, ExitsWith0AndRewritesTheNineLineForm) {
    const AcceptedCase& c = GetParam();
    TempFolder work;
    TempFolder scratch;
    writeBytes(work.path() / "default.txt", c.bytes);

    const KolomRun run =
        runKolom({"-C", work.path().string(), "--quiet", "--code", "sistem"}, scratch.path());

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    expectCleanStandardError(run);
    EXPECT_EQ(readBytes(work.path() / "default.txt"), c.rewritten);
    EXPECT_EQ(readBytes(work.path() / "Kolom.out").substr(0, 60), std::string(60, '*'));
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"Kolom.out", "default.txt"}));
}

INSTANTIATE_TEST_SUITE_P(DataFiles, Accepted, testing::ValuesIn(acceptedCases()),
                         [](const testing::TestParamInfo<AcceptedCase>& test) {
                             return test.param.name;
                         });

// ---------------------------------------------------------------------------
// Files that cannot be read or written, and folders that are not folders.

// The data file in a form kolom would rewrite, so that a rewrite shows.
const std::string kOneLineFile = "500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#\r\n";

TEST(FileFaults, ReportNameHeldByADirectory) {
    TempFolder work;
    TempFolder scratch;
    writeBytes(work.path() / "default.txt", kOneLineFile);
    fs::create_directory(work.path() / "Kolom.out");
    writeBytes(work.path() / "Kolom.out" / "inside", "kept");

    const KolomRun run = runKolom({"-C", work.path().string()}, scratch.path());

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("Kolom.out adalah direktori"), std::string::npos) << run.err;
    expectCleanStandardError(run);
    EXPECT_EQ(readBytes(work.path() / "default.txt"), kOneLineFile);
    EXPECT_EQ(readBytes(work.path() / "Kolom.out" / "inside"), "kept");
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"Kolom.out", "default.txt"}));
}

TEST(FileFaults, DataFileNameHeldByADirectory) {
    TempFolder work;
    TempFolder scratch;
    fs::create_directory(work.path() / "default.txt");
    writeBytes(work.path() / "Kolom.out", kOldReport);

    const KolomRun run = runKolom({"-C", work.path().string()}, scratch.path());

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("default.txt"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Is a directory"), std::string::npos) << run.err;
    expectCleanStandardError(run);
    EXPECT_TRUE(fs::is_directory(work.path() / "default.txt"));
    EXPECT_EQ(readBytes(work.path() / "Kolom.out"), kOldReport);
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"Kolom.out", "default.txt"}));
}

// A FIFO without a writer would block a plain open, and a device may never
// end (/dev/zero): neither is read as a data file. /dev/null stands for the
// devices, since it shows the fault without filling the memory.
TEST(FileFaults, DataFileNameHeldByAFifoOrADevice) {
    TempFolder work;
    TempFolder scratch;
    writeBytes(work.path() / "Kolom.out", kOldReport);
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "/dev/null");
        fs::remove(work.path() / "default.txt");
        if (fifo) {
            ASSERT_EQ(::mkfifo((work.path() / "default.txt").c_str(), 0644), 0);
        } else {
            fs::create_symlink("/dev/null", work.path() / "default.txt");
        }
        const KolomRun run = runKolom({"-C", work.path().string()}, scratch.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("default.txt: bukan berkas biasa"), std::string::npos) << run.err;
        expectCleanStandardError(run);
        EXPECT_EQ(readBytes(work.path() / "Kolom.out"), kOldReport);
        EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"Kolom.out", "default.txt"}));
    }
}

TEST(FileFaults, FolderThatIsARegularFileOrMissing) {
    TempFolder work;
    TempFolder scratch;
    const fs::path file = work.path() / "plain-file";
    writeBytes(file, kOneLineFile);
    const fs::path missing = work.path() / "no-such-folder";
    const struct {
        fs::path folder;
        std::string message;
    } cases[] = {{file, "bukan direktori"}, {missing, "direktori tidak ada"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        const KolomRun run = runKolom({"-C", c.folder.string()}, scratch.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(c.folder.string() + ": " + c.message), std::string::npos) << run.err;
        expectCleanStandardError(run);
    }
    EXPECT_EQ(readBytes(file), kOneLineFile);
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{"plain-file"}));
}

}  // namespace
