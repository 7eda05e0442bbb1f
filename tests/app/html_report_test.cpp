// kolom --html as a user runs it: Kolom.html holds what Kolom.pdf says (the
// verdict, every table cell), escapes what a name or title brings, and is
// written without Qt.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/files.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::commandOutput;
using testing::readBytes;
using testing::writeBytes;

// All white space removed, so that a cell wrapped over lines reads whole.
std::string glued(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f') out += c;
    }
    return out;
}

// pdftotext writes the "fi" of the report's font as its ligature.
std::string unligated(const std::string& s) {
    return std::regex_replace(s, std::regex("\xEF\xAC\x81"), "fi");
}

std::string unescaped(std::string s) {
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
        for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at))
            s.replace(at, entity.size(), c), at += c.size();
    }
    return s;
}

// The texts of every element `tag` (<td ...>text</td>), unescaped.
std::vector<std::string> elements(const std::string& html, const std::string& tag) {
    std::vector<std::string> out;
    const std::regex element("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), element);
         it != std::sregex_iterator(); ++it)
        out.push_back(unescaped((*it)[1].str()));
    return out;
}

// kolom in `dir` with `environment` and `args`; its exit status.
int runIn(const std::filesystem::path& dir, const std::string& environment,
          const std::string& args) {
    return std::system(("cd '" + dir.string() + "' && env -u LC_ALL -u LC_MESSAGES LANG=C " +
                        environment + " '" KOLOM_BINARY "' " + args + " >/dev/null 2>&1")
                           .c_str()) /
           256;
}

class HtmlReport : public ::testing::Test {
protected:
    testing::TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path();
};

// The same document in both: the verdict and every cell of every table of
// the HTML page are in the PDF's text, in Indonesian and English, for a run
// of three-field cases on three curves and one of biaxial cases.
TEST_F(HtmlReport, HoldsTheVerdictAndEveryTableCellOfThePdf) {
    writeBytes(dir_ / "beban.csv", "K1 <b>,1500,150\nK2 & K3,2500,80\nK4,800,220\n");
    writeBytes(dir_ / "biaksial.csv", "B1,1500,100,60\nB2 <i>,2000,40,120\n");
    struct Case {
        const char* language;
        const char* args;
    } cases[] = {{"id", "--exact --loads beban.csv"},
                 {"en", "--exact --loads beban.csv"},
                 {"id", "--loads biaksial.csv"},
                 {"en", "--code sistem --loads biaksial.csv"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.args);
        std::filesystem::remove(dir_ / "default.txt");
        runIn(dir_, std::string("SOURCE_DATE_EPOCH=1700000000 LANGUAGE=") + c.language,
              std::string("-q --pdf --html ") + c.args);
        const std::string html = readBytes(dir_ / "Kolom.html");
        ASSERT_FALSE(html.empty());
        EXPECT_NE(html.find(std::string("<html lang=\"") + c.language + "\">"), std::string::npos);
        const std::string pdf = glued(unligated(
            commandOutput("pdftotext -raw '" + (dir_ / "Kolom.pdf").string() + "' - 2>&1")));
        const std::vector<std::string> verdict = elements(html, "h2");
        ASSERT_FALSE(verdict.empty());
        EXPECT_NE(
            verdict.front().find(c.language == std::string("en") ? "CONCLUSION" : "KESIMPULAN"),
            std::string::npos);
        EXPECT_NE(pdf.find(glued(verdict.front())), std::string::npos) << verdict.front();
        std::size_t cells = 0;
        for (const char* tag : {"td", "th"}) {
            for (const std::string& cell : elements(html, tag)) {
                if (glued(cell).empty()) continue;
                ++cells;
                EXPECT_NE(pdf.find(glued(cell)), std::string::npos) << tag << ": " << cell;
            }
        }
        EXPECT_GT(cells, 150U);
        // The figures are inline SVG, not files: the section, the strains of
        // the worked point, and a diagram.
        EXPECT_EQ(html.find("<?xml"), std::string::npos);
        std::size_t figures = 0;
        for (std::size_t at = html.find("<svg"); at != std::string::npos;
             at = html.find("<svg", at + 1))
            ++figures;
        EXPECT_GE(figures, 3U);
        EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
    }
}

// What a title, a mark or a case's name brings is text on the page, never markup.
TEST_F(HtmlReport, ATitleOrNameWithMarkupIsEscaped) {
    writeBytes(dir_ / "beban.csv", "<script>alert(1)</script>,1500,150\nA & B,800,220\n");
    runIn(dir_, "", "-q --html --loads beban.csv --title '<script>x</script> & \"Co\"'");
    const std::string html = readBytes(dir_ / "Kolom.html");
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("<title>&lt;script&gt;x&lt;/script&gt; &amp; &quot;Co&quot;</title>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>A &amp; B</td>"), std::string::npos);
}

// kolom writes the page without opening Qt: where Qt cannot start, --pdf
// fails and --html still gives its whole file.
TEST_F(HtmlReport, IsWrittenWhereQtCannotStart) {
    const std::string noQt = "QT_QPA_PLATFORM=kein-platform";
    EXPECT_EQ(runIn(dir_, noQt, "-q --pdf"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Kolom.pdf"));
    EXPECT_EQ(runIn(dir_, noQt, "-q --html"), testing::kExampleStatus);
    const std::string html = readBytes(dir_ / "Kolom.html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

}  // namespace
}  // namespace kolom
