#include "run/project_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"
#include "support/project_rewrite_check.h"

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
    ProjectSettings tieD16 = codeSettings();
    tieD16.detailing.sengkang = 16;
    const std::string tieD13 = "[detail]\nselimut = 40\nsengkang = 13  # D13\nagregat = 20\n";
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
        // the window's tie is the file's, as read: set, it is written; left
        // to follow the bars, the file's line goes
        {"a tie set", tieD13, tieD16,
         "[detail]\nselimut = 40\nsengkang = 16  # D13\nagregat = 20\nsrpmk = false\n"
         "spiral = 10\njarak_spiral = 50\nfyt = 420\n"
         "\n[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"sengkang\"\n"},
        {"a tie that follows the bars", tieD13, codeSettings(),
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

// The reader takes `text` and reads the settings it was given back, and
// every value of `old` the window does not write is in `text` as it was.
void expectEveryValueKept(const std::string& old, const std::string& text, const ProjectSettings& s,
                          const std::vector<std::string>& dropped = {}) {
    const ProjectFile read = readProjectFile(text, "kolom.toml", codeNames());
    EXPECT_EQ(settingsOf(read), s) << text;
    const auto lost = testing::valuesNotKept(old, text, dropped);
    EXPECT_FALSE(lost) << *lost << text;
}

// The files a line-by-line rewrite used to break: each value goes where the
// file says its table is, the old values stay, and what is written reads back.
TEST(ProjectFileText, PlacesEveryKeyInItsOwnTable) {
    struct Case {
        const char* what;
        std::string old;
        std::string expected;  // the first part of the new text
    };
    ProjectSettings s = codeSettings();
    s.identification.nama = "Gedung B";
    const Case cases[] = {
        {"a one-line multi-line string", "[proyek]\nnama = \"\"\"Gedung A\"\"\"  # judul\n",
         "[proyek]\nnama = \"Gedung B\"  # judul\n\n[dasar]\n"},
        {"a one-line literal string", "[proyek]\nnama = '''Gedung 'A''''\n",
         "[proyek]\nnama = \"Gedung B\"\n\n[dasar]\n"},
        {"a multi-line string over lines",
         "[proyek]\nnama = \"\"\"\nGedung\nA\"\"\"\nlokasi = \"Bandung\"\n",
         "[proyek]\nnama = \"Gedung B\"\n\n[dasar]\n"},
        {"a table of its own after the table",
         "[dasar]\nkode = \"sistem\"\n[dasar.catatan]\nteks = \"x\"\n",
         "[dasar]\nkode = \"sni2847-2019\"\ntulangan_transversal = \"sengkang\"\n"
         "[dasar.catatan]\nteks = \"x\"\n"},
        {"an array over several lines",
         "[detail]\nselimut = 40\ndaftar = [\n  1, # satu\n  2,\n]\n[lain]\nx = 1\n",
         "[detail]\nselimut = 40\ndaftar = [\n  1, # satu\n  2,\n]\n"
         "agregat = 20\nsrpmk = false\nspiral = 10\njarak_spiral = 50\nfyt = 420\n"
         "[lain]\nx = 1\n"},
        {"a dotted key in the table and a quoted one elsewhere",
         "[detail]\nbatas.atas = 5\n[\"lain\"]\n\"kode\" = 1\n",
         "[detail]\nbatas.atas = 5\nselimut = 40\n"},
        {"a comment with quotes and a value without a line end",
         "[dasar] # \"x\"\nkode = 'sistem' # \"kode\" = 1",
         "[dasar] # \"x\"\nkode = \"sni2847-2019\" # \"kode\" = 1\ntulangan_transversal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectFileText text = projectFileText(s, c.old);
        EXPECT_FALSE(text.rewritten);
        EXPECT_EQ(text.text.substr(0, c.expected.size()), c.expected) << text.text;
        expectEveryValueKept(c.old, text.text, s);
    }
}

// What cannot be placed with certainty (a table written inline or made by
// dotted keys, a key of the window's written quoted or as a table of its
// own) is written anew from the file's values and the window's; a file the
// reader refuses for a value the window does not write loses that value
// (the backup keeps it) and says so; text that is not TOML leaves only the
// window's values.
TEST(ProjectFileText, WritesAnewWhatItCannotPlace) {
    struct Case {
        const char* what;
        std::string old;
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        {"an inline table", "dasar = { kode = \"sistem\", x = 1 }\n", {}},
        {"a table of dotted keys", "dasar.kode = \"sistem\"\ndasar.warna = \"biru\"\n", {}},
        {"only a subtable's header", "[dasar.catatan]\nteks = \"x\"\n", {}},
        {"a quoted key", "[dasar]\n\"kode\" = \"sistem\"\nx = 1\n", {}},
        {"the window's key as a table", "[detail]\nselimut.nilai = 40\n[lain]\ny = [1, 2]\n", {}},
        {"a value the reader refuses",
         "[proyek]\nnama = \"A\"\nnomor = 12\n[lain]\nz = 1\n",
         {"proyek.nomor"}},
        {"a table that is a number", "dasar = 1\n[lain]\nz = 1979-05-27\n", {"dasar"}},
        {"refused keys, one with a dot",
         "[proyek]\nnomor = 12\n\"tahap .2\" = 2\n",
         {"proyek.nomor", "proyek.tahap .2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectFileText text = projectFileText(codeSettings(), c.old);
        EXPECT_TRUE(text.rewritten);
        EXPECT_EQ(text.dropped, c.dropped);
        expectEveryValueKept(c.old, text.text, codeSettings(), c.dropped);
    }
    for (const char* old :
         {"[dasar\nkode = \"sistem\"\n", "a = \xCF\xB0\n", "[proyek]\na = 1\na = 2\n"}) {
        const ProjectFileText text = projectFileText(codeSettings(), std::string(old));
        EXPECT_TRUE(text.rewritten) << old;
        EXPECT_EQ(settingsOf(readProjectFile(text.text, "kolom.toml", codeNames())), codeSettings())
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
        // Process ids are reused, so a folder left by an earlier run that was cut short may still
        // be here; the tests count on an empty one.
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
    // 9 bytes of header, 42 of the kode line and 3 of the next key make 54. The refused file is
    // still edited in place: its comment and CR LF stay, and the missing key follows in the same
    // line ends.
    EXPECT_EQ(w.file.bytes.substr(0, 54),
              "[dasar]\r\nkode = \"sni2847-2019\" # dari proyek lama\r\ntul");

    writeBytes(dir_ / "kolom.toml.bak", "lama");
    // The first call only returned what to write, so the refused file is still on disk and needs a
    // copy again. With kolom.toml.bak taken, the copy gets the next free name.
    w = projectFileWrite(dir_, codeSettings());
    ASSERT_TRUE(w.backup);
    EXPECT_EQ(w.backup->name, "kolom.toml.bak.1");

    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"sistem\"\n");
    w = projectFileWrite(dir_, codeSettings());
    // The older .bak file still lies in the folder; whether a copy is needed depends on the
    // current kolom.toml alone.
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

// A kolom.toml that is there but cannot be read is never taken for no file,
// neither when it is read nor when the window saves over it: a link to
// nothing, a folder and a file the reader cannot read (here a fault put in
// the reader's place, since root reads any file) are unreadable; a file above
// 1 MiB is refused unread.
TEST_F(ProjectFolder, AFileThatCannotBeReadIsNeverTakenForNone) {
    struct Case {
        const char* what;
        bool unreadable;
        const char* message;
    };
    const Case cases[] = {
        {"a link to nothing", true,
         "kolom.toml adalah tautan simbolik ke hilang.toml, yang tidak ada"},
        {"a folder", true, "kolom.toml"},
        {"a file the reader cannot read", true, "Permission denied"},
        {"above 1 MiB", false, "kolom.toml lebih besar dari 1 MiB dan tidak dibaca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "kolom.toml");
        const std::string what = c.what;
        ProjectFileReader reader;
        if (what == "a link to nothing") {
            fs::create_symlink("hilang.toml", dir_ / "kolom.toml");
        } else if (what == "a folder") {
            fs::create_directory(dir_ / "kolom.toml");
        } else if (what == "above 1 MiB") {
            writeBytes(dir_ / "kolom.toml", "");
            fs::resize_file(dir_ / "kolom.toml", (std::uintmax_t{1} << 20) + 1);
        } else {
            writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"sni2847-2019\"\n");
            reader = [](const fs::path& path, std::size_t) -> std::optional<std::string> {
                throw std::runtime_error("tidak dapat membuka " + path.string() +
                                         ": Permission denied");
            };
        }
        const ProjectSettingsReading r = readProjectSettings(dir_, {}, reader);
        EXPECT_TRUE(r.exists);
        ASSERT_TRUE(r.problem);
        EXPECT_EQ(r.unreadable, c.unreadable);
        EXPECT_NE(r.problem->find(c.message), std::string::npos) << *r.problem;
        const ProjectFileWrite w = projectFileWrite(dir_, codeSettings(), reader);
        ASSERT_TRUE(w.error);
        EXPECT_NE(w.error->find(c.message), std::string::npos) << *w.error;
        EXPECT_FALSE(w.backup);
        EXPECT_TRUE(w.file.name.empty());
    }
}

// A save tells what became of the old file: kept as its backup, written anew
// or only set, and which refused values only the backup holds.
TEST_F(ProjectFolder, ASaveWithABackupSaysWhatItDid) {
    writeBytes(dir_ / "kolom.toml", "[dasar]\nkode = \"aci318\"\n");
    ProjectFileWrite w = projectFileWrite(dir_, codeSettings());
    ASSERT_TRUE(w.backup);
    EXPECT_FALSE(w.rewritten);
    EXPECT_EQ(projectBackupMessage(w),
              "kolom.toml ditulis dengan pengaturan jendela; berkas lama, yang ditolak saat "
              "dibaca, disimpan sebagai kolom.toml.bak.");
    writeBytes(dir_ / "kolom.toml", "dasar = { kode = \"sistem\" }\n[proyek]\nnomor = 7\n");
    w = projectFileWrite(dir_, codeSettings());
    ASSERT_TRUE(w.backup);
    EXPECT_TRUE(w.rewritten);
    EXPECT_EQ(w.dropped, std::vector<std::string>{"proyek.nomor"});
    EXPECT_EQ(projectBackupMessage(w),
              "kolom.toml tidak dapat diubah baris demi baris dengan pasti, sehingga ditulis baru "
              "dari nilai-nilainya dan pengaturan jendela (komentar dan susunan barisnya tidak "
              "terbawa); berkas lama disimpan sebagai kolom.toml.bak. Nilai yang ditolak tidak "
              "disalin ke berkas baru dan hanya ada di kolom.toml.bak: proyek.nomor.");
    std::string many = "dasar = { kode = \"sistem\" }\n[proyek]\n";
    for (int k = 10; k < 22; ++k) many += "n" + std::to_string(k) + " = 1\n";
    writeBytes(dir_ / "kolom.toml", many);
    w = projectFileWrite(dir_, codeSettings());
    EXPECT_EQ(w.dropped.size(), 12u);
    const std::string said = projectBackupMessage(w);
    EXPECT_NE(said.find("kolom.toml.bak: proyek.n10, proyek.n11, proyek.n12, proyek.n13, "
                        "proyek.n14, proyek.n15, proyek.n16, proyek.n17, proyek.n18, proyek.n19 "
                        "dan 2 lainnya."),
              std::string::npos)
        << said;
    writeBytes(dir_ / "kolom.toml", "[dasar\n");
    w = projectFileWrite(dir_, codeSettings());
    EXPECT_TRUE(w.valuesAlone);
    EXPECT_EQ(projectBackupMessage(w),
              "kolom.toml bukan TOML yang dapat dibaca, sehingga ditulis baru dengan pengaturan "
              "jendela saja; berkas lama disimpan sebagai kolom.toml.bak.");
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
