#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "input/load_cases.h"

namespace kolom {
namespace {

// Text that differs for every name and every place in it, so that a name
// pointing at another name's bytes, or one byte off, shows.
std::string pattern(std::size_t k, std::size_t length) {
    std::string s(length, ' ');
    for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<char>('a' + (k * 7 + i) % 26);
    return s;
}

// The names a case may carry: empty, short enough to sit inside a string
// object, just past that, long, with a zero byte and with UTF-8.
const std::vector<std::string>& sampleNames() {
    static const std::vector<std::string> names = {
        "",
        "K1",
        std::string(15, 'q'),
        std::string(16, 'r'),
        pattern(3, 100),
        std::string("a\0b", 3),
        "Kombinasi \xc3\xa9 1,2D+1,6L",
    };
    return names;
}

// The same name made from a string of its own and given by an arena.
std::vector<LoadCase> bothKinds(const std::string& name, CaseNameArena& arena) {
    return {{name, 1500, 150, 1}, {arena.add(name), 1500, 150, 2}};
}

TEST(CaseName, CopiesAndMovesKeepTheName) {
    for (const std::string& name : sampleNames()) {
        SCOPED_TRACE(testing::PrintToString(name));
        std::vector<LoadCase> copies;
        {
            CaseNameArena arena;
            for (LoadCase& original : bothKinds(name, arena)) {
                const LoadCase copy =
                    original;  // NOLINT(performance-unnecessary-copy-initialization)
                EXPECT_EQ(copy.name, name);
                EXPECT_EQ(original.name, name);
                EXPECT_EQ(copy.name.size(), name.size());
                // a copy shares the text: a million copies cost no name twice
                EXPECT_EQ(copy.name.data(), original.name.data());

                LoadCase assigned{"other name, longer than a string keeps inside", 0, 0, 9};
                assigned = original;
                EXPECT_EQ(assigned.name, name);
                EXPECT_EQ(assigned.Pu, 1500);

                LoadCase moved = std::move(original);
                EXPECT_EQ(moved.name, name);
                // what is moved from is empty, never a length without its text
                EXPECT_TRUE(original.name.empty());   // NOLINT(bugprone-use-after-move)
                EXPECT_EQ(original.name.view(), "");  // NOLINT(bugprone-use-after-move)

                LoadCase moveAssigned{"x", 0, 0, 0};
                moveAssigned = std::move(moved);
                EXPECT_EQ(moveAssigned.name, name);
                EXPECT_TRUE(moved.name.empty());  // NOLINT(bugprone-use-after-move)
                copies.push_back(moveAssigned);
            }
        }
        // the arena and every case the names came from are gone; the copies,
        // moved about as the vector grew, still hold their names
        for (int k = 0; k < 100; ++k) copies.push_back(copies[static_cast<std::size_t>(k) % 2]);
        for (const LoadCase& c : copies) {
            EXPECT_EQ(c.name, name);
            EXPECT_EQ(std::string(c.name), name);
        }
    }
}

std::string temporaryName(int k) {
    return "Titik beban " + pattern(static_cast<std::size_t>(k), 40);
}

TEST(CaseName, ACaseFromATemporaryNameKeepsItsOwnCopy) {
    std::vector<LoadCase> cases;
    for (int k = 0; k < 50; ++k) cases.push_back(LoadCase{temporaryName(k), 1, 2});
    // text the name was made from, changed afterwards, does not change it
    char buffer[] = "Kombinasi 1";
    const CaseName fromChars = buffer;
    const CaseName fromView = std::string_view(buffer);
    std::string text = "Kombinasi 2, a name longer than a string object holds";
    const CaseName fromString = text;
    std::memset(buffer, 'x', std::strlen(buffer));
    text.assign(text.size(), 'y');
    EXPECT_EQ(fromChars, "Kombinasi 1");
    EXPECT_EQ(fromView, "Kombinasi 1");
    EXPECT_EQ(fromString, "Kombinasi 2, a name longer than a string object holds");
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(cases[static_cast<std::size_t>(k)].name, temporaryName(k));
    // and the name reads as text wherever text is asked for
    EXPECT_EQ("[" + cases[0].name + "]", "[" + temporaryName(0) + "]");
    EXPECT_EQ(printableText(fromChars), "Kombinasi 1");
    EXPECT_EQ(fromChars.substr(10), "1");
    EXPECT_TRUE(fromChars == fromView);
    EXPECT_FALSE(fromChars == fromString);
}

// Names of every length, across the ends of blocks, a name that takes a
// block of its own and one larger than any block, then short names again in
// the block left open: each name is its own text after all were added and
// after the arena is gone.
TEST(CaseNameArena, EveryNameIsRightAfterTheArenaGrows) {
    // first a name as long as a block of its own, while the blocks are small
    std::vector<std::size_t> lengths = {CaseNameArena::kOwnBlock, CaseNameArena::kFirstBlock + 1};
    for (std::size_t n = 0; n <= 700; ++n) lengths.push_back(n);
    for (const std::size_t n : {CaseNameArena::kOwnBlock - 1, CaseNameArena::kOwnBlock,
                                CaseNameArena::kOwnBlock + 1, CaseNameArena::kBlockLimit,
                                CaseNameArena::kBlockLimit + 1, std::size_t{5}, std::size_t{3000}})
        lengths.push_back(n);
    for (std::size_t n = 1; n <= 300; ++n) lengths.push_back(n);
    std::vector<CaseName> names;
    {
        CaseNameArena arena;
        for (std::size_t k = 0; k < lengths.size(); ++k)
            names.push_back(arena.add(pattern(k, lengths[k])));
        for (std::size_t k = 0; k < lengths.size(); ++k)
            ASSERT_EQ(names[k], pattern(k, lengths[k])) << k << ", " << lengths[k] << " bytes";
    }
    for (std::size_t k = 0; k < lengths.size(); ++k)
        ASSERT_EQ(names[k], pattern(k, lengths[k])) << k << ", " << lengths[k] << " bytes";
}

// A file of many cases with names of every length up to 300 bytes and a few
// far longer ones (quoted, with separators and doubled quotes), read in
// pieces: every case keeps its own name and numbers, also once the reader
// and the file are gone.
TEST(CaseNameArena, TheReadersNamesAreRightAfterTheArenaGrows) {
    constexpr std::size_t kCases = 30000;
    const auto nameOf = [](std::size_t k) {
        if (k % 5000 == 17) return "long, \"quoted\" " + pattern(k, CaseNameArena::kOwnBlock + 9);
        return pattern(k, 1 + k % 300);
    };
    std::string text = "name,Pu,Mu\r\n";
    for (std::size_t k = 0; k < kCases; ++k) {
        std::string field = nameOf(k);
        if (field.find('"') != std::string::npos) {
            std::string quoted = "\"";
            for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            field = quoted + "\"";
        }
        text += field + "," + std::to_string(k) + "," + std::to_string(k % 7) + "\r\n";
    }
    std::vector<LoadCase> cases;
    {
        LoadCaseReader reader;
        for (std::size_t at = 0; at < text.size(); at += 997)
            reader.feed(std::string_view(text).substr(at, 997));
        LoadCaseFile file = reader.finish();
        ASSERT_FALSE(file.refused());
        cases = file.cases;
    }
    ASSERT_EQ(cases.size(), kCases);
    for (std::size_t k = 0; k < kCases; ++k) {
        ASSERT_EQ(cases[k].name, nameOf(k)) << k;
        ASSERT_EQ(cases[k].Pu, static_cast<double>(k)) << k;
        ASSERT_EQ(cases[k].Mu, static_cast<double>(k % 7)) << k;
        ASSERT_EQ(cases[k].number, k + 1);
    }
}

}  // namespace
}  // namespace kolom
