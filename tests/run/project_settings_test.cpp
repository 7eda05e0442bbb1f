#include "run/project_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using kolom::testing::writeBytes;

ProjectSettings codeSettings() {
    ProjectSettings s;
    s.codes = {CurveBasis::Sni2847};
    return s;
}

// The standard curve alone: kode = "sistem".
ProjectSettings standardOnly() {
    ProjectSettings s;
    s.codes.clear();
    return s;
}

// A rewrite changes the values and nothing else: comments, unknown keys and
// tables, indents and line ends stay; missing keys go below their table,
// missing tables at the end; a cleared report field loses its line.
TEST(ProjectFileText, KeepsEveryLineItDoesNotSet) {
    struct Case {
        const char* what;
        std::string old;
        ProjectSettings settings;
        std::string expected;
    };
    ProjectSettings named = codeSettings();
    named.identification.nama = "Gedung \"A\"";
    ProjectSettings moved = standardOnly();
    moved.identification.lokasi = "Jakarta";
    const Case cases[] = {
        {"CR LF, a comment after a value, an unknown key and table",
         "# proyek gedung A\r\n[dasar]\r\nkode = \"sistem\"  # sementara\r\nwarna = \"biru\"\r\n"
         "\r\n[lain]\r\nx = 1\r\n",
         named,
         "# proyek gedung A\r\n[dasar]\r\nkode = \"sni2847-2019\"  # sementara\r\nwarna = "
         "\"biru\"\r\ntulangan_transversal = \"sengkang\"\r\n\r\n[lain]\r\nx = 1\r\n"
         "\r\n[detail]\r\nselimut = 40\r\nagregat = 20\r\nsrpmk = false\r\n"
         "spiral = 10\r\njarak_spiral = 50\r\nfyt = 420\r\n"
         "\r\n[proyek]\r\nnama = \"Gedung \\\"A\\\"\"\r\n"},
        {"an indented key, a literal string, a cleared field",
         "[proyek]\n  nama = 'Lama' # judul\n  lokasi = \"Bandung\"\n", moved,
         "[proyek]\n  lokasi = \"Jakarta\"\n"
         "\n[dasar]\nkode = \"sistem\"\ntulangan_transversal = \"sengkang\"\n"
         "\n[detail]\nselimut = 40\nagregat = 20\nsrpmk = false\n"
         "spiral = 10\njarak_spiral = 50\nfyt = 420\n"},
        // the defaults hold the code in force
        {"no line end at the end of the file", "[detail]\nselimut = 50", ProjectSettings{},
         "[detail]\nselimut = 40\nagregat = 20\nsrpmk = false\n"
         "spiral = 10\njarak_spiral = 50\nfyt = 420\n"
         "\n[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"sengkang\"\n"},
    };
    for (const Case& c : cases) {
        const ProjectFileText text = projectFileText(c.settings, c.old);
        EXPECT_EQ(text.text, c.expected) << c.what;
        EXPECT_FALSE(text.rewritten) << c.what;
    }
}

// Several codes are a TOML list on kode's own line, one a text as before; the
// line's comment stays either way, and what is written reads back.
TEST(ProjectFileText, SeveralCodesAreAListOnKodesLine) {
    ProjectSettings both;
    both.codes = {CurveBasis::Sni2847, CurveBasis::Aci318m19};
    ProjectSettings aci;
    aci.codes = {CurveBasis::Aci318m19};
    struct Case {
        std::string old;
        const ProjectSettings* settings;
        std::string kodeLine;
    };
    const Case cases[] = {
        {"[dasar]\nkode = \"sistem\"  # lama\n", &both,
         "kode = [\"sni2847-2019\", \"aci318m-19\"]  # lama\n"},
        {"[dasar]\nkode = [\"sni2847-2019\", \"aci318m-19\"]  # dua\n", &aci,
         "kode = \"aci318m-19\"  # dua\n"},
        {"[dasar]\nkode = [ \"aci318m-19\" ]\n", &both,
         "kode = [\"sni2847-2019\", \"aci318m-19\"]\n"},
    };
    for (const Case& c : cases) {
        const ProjectFileText text = projectFileText(*c.settings, c.old);
        EXPECT_FALSE(text.rewritten) << c.old;
        EXPECT_EQ(text.text.rfind("[dasar]\n" + c.kodeLine, 0), 0U) << text.text;
        EXPECT_EQ(settingsOf(readProjectFile(text.text, "kolom.toml", codeNames())).codes,
                  c.settings->codes)
            << text.text;
    }
}

// Text that cannot be edited line by line is replaced by a new file, and the
// caller is told so; the new file still holds every setting.
TEST(ProjectFileText, SaysWhenItMustWriteTheFileAnew) {
    for (const char* old :
         {"[dasar\nkode = \"sistem\"\n", "dasar = { kode = \"sistem\" }\n",
          "dasar.kode = \"sistem\"\n", "[dasar]\nkode = \"\"\"\nsistem\"\"\"\n"}) {
        const ProjectFileText text = projectFileText(codeSettings(), std::string(old));
        EXPECT_TRUE(text.rewritten) << old;
        EXPECT_EQ(settingsOf(readProjectFile(text.text, "kolom.toml", codeNames())).codes,
                  std::vector{CurveBasis::Sni2847})
            << old;
    }
    EXPECT_FALSE(projectFileText(codeSettings(), std::nullopt).rewritten);
}

// What is written reads back as the same settings, fractions of a millimetre
// and texts with quotes, backslashes and line ends included.
TEST(ProjectFileText, ReadsBackAsTheSameSettings) {
    ProjectSettings s;
    s.codes = {CurveBasis::Sni2847};
    s.basis.transverse = Transverse::Spiral;
    s.detailing = {37.5, 0.5, 25, true, Transverse::Spiral, 12.5, 62.5, 280};
    ReportIdentification& id = s.identification;
    id = {"Gedung \"A\"",
          "Jl. Merdeka\\5",
          "K1",
          "Lantai 2\nsisi timur",
          "PT Maju",
          "Ir. Budi",
          "Ir. Sari",
          "Ir. Dewi",
          "B",
          "2026-12-25"};
    for (const std::optional<std::string>& old :
         {std::optional<std::string>(),
          std::optional<std::string>("# catatan\n[proyek]\nnama = \"x\"\n")}) {
        const ProjectFileText text = projectFileText(s, old);
        EXPECT_EQ(settingsOf(readProjectFile(text.text, "kolom.toml", codeNames())), s)
            << text.text;
    }
    // the standard curve alone stays so: "sistem" is written, not left to the default
    const ProjectFileText standard = projectFileText(standardOnly(), std::nullopt);
    EXPECT_EQ(settingsOf(readProjectFile(standard.text, "kolom.toml", codeNames())).codes,
              std::vector<CurveBasis>{})
        << standard.text;
}

class ProjectFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kolom-project-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A refused file is kept byte for byte as its .bak copy (beside an older copy,
// not over it); a file the reader takes needs none; one that cannot be read
// is not replaced at all.
TEST_F(ProjectFolder, KeepsARefusedFileAsItsCopy) {
    const std::string refused = "[dasar]\r\nkode = \"aci318\" # dari proyek lama\r\n";
    writeBytes(dir_ / "kolom.toml", refused);
    ProjectFileWrite w = projectFileWrite(dir_, codeSettings());
    ASSERT_FALSE(w.error);
    ASSERT_TRUE(w.backup);
    EXPECT_EQ(w.backup->name, "kolom.toml.bak");
    EXPECT_EQ(w.backup->bytes, refused);
    EXPECT_EQ(w.file.name, "kolom.toml");
    EXPECT_EQ(w.file.bytes.substr(0, 54),
              "[dasar]\r\nkode = \"sni2847-2019\" # dari proyek lama\r\ntul");

    writeBytes(dir_ / "kolom.toml.bak", "lama");
    w = projectFileWrite(dir_, codeSettings());
    ASSERT_TRUE(w.backup);
    EXPECT_EQ(w.backup->name, "kolom.toml.bak.1");

    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    w = projectFileWrite(dir_, codeSettings());
    EXPECT_FALSE(w.backup);
    EXPECT_FALSE(w.error);

    fs::remove(dir_ / "kolom.toml");
    fs::create_directory(dir_ / "kolom.toml");
    w = projectFileWrite(dir_, codeSettings());
    EXPECT_TRUE(w.error);
}

TEST_F(ProjectFolder, ReadsTheSettingsOrSaysWhyNot) {
    ProjectSettingsReading r = readProjectSettings(dir_);
    EXPECT_FALSE(r.exists);
    EXPECT_EQ(r.settings, ProjectSettings{});

    writeBytes(dir_ / "kolom.toml",
               "\xEF\xBB\xBF[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"spiral\"\n"
               "[detail]\nselimut = 50\n[proyek]\nelemen = \"K2\"\nwarna = \"biru\"\n");
    r = readProjectSettings(dir_);
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.settings.codes, std::vector{CurveBasis::Sni2847});
    EXPECT_EQ(r.settings.basis.transverse, Transverse::Spiral);
    EXPECT_EQ(r.settings.detailing.transverse, Transverse::Spiral);
    EXPECT_EQ(r.settings.detailing.selimut, 50);
    EXPECT_EQ(r.settings.identification.elemen, "K2");

    // without kode the code in force; "sistem" is the standard curve alone
    writeBytes(dir_ / "kolom.toml", "[detail]\nselimut = 50\n");
    EXPECT_EQ(readProjectSettings(dir_).settings.codes, std::vector{CurveBasis::Sni2847});
    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    EXPECT_EQ(readProjectSettings(dir_).settings.codes, std::vector<CurveBasis>{});

    writeBytes(dir_ / "kolom.toml", "[detail]\nselimut = -5\n");
    r = readProjectSettings(dir_);
    ASSERT_TRUE(r.problem);
    EXPECT_NE(r.problem->find("detail.selimut"), std::string::npos) << *r.problem;
    EXPECT_EQ(r.settings, ProjectSettings{});
}

TEST(RunBases, FollowTheSettings) {
    using B = CurveBasis;
    // the code in force by default, the standard curve alone with "sistem"
    EXPECT_EQ(runBases(ProjectSettings{}, false), (std::vector<B>{B::Standard, B::Sni2847}));
    EXPECT_EQ(runBases(standardOnly(), false), (std::vector<B>{B::Standard}));
    EXPECT_EQ(runBases(standardOnly(), true), (std::vector<B>{B::Standard, B::Exact}));
    EXPECT_EQ(runBases(codeSettings(), false), (std::vector<B>{B::Standard, B::Sni2847}));
    EXPECT_EQ(runBases(codeSettings(), true), (std::vector<B>{B::Standard, B::Exact, B::Sni2847}));
}

}  // namespace
}  // namespace kolom
