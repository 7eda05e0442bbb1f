#include "input/project_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/locale_support.h"

namespace kolom {
namespace {

// the code names the registered bases give today
constexpr std::array<std::string_view, 2> kCodes = {"sni2847-2019", "aci318m-19"};

ProjectFile read(const std::string& text) { return readProjectFile(text, "kolom.toml", kCodes); }

TEST(ProjectFile, EveryKeyAsASpreadsheetUserWritesIt) {
    // a byte-order mark, CR LF, comments, an integer and a float
    const ProjectFile p = read(
        "\xEF\xBB\xBF[dasar]\r\nkode = \"sni2847-2019\"  # or \"sistem\"\r\n"
        "tulangan_transversal = \"spiral\"\r\n[detail]\r\nselimut = 37.5\r\nsengkang = 13\r\n"
        "agregat = 25\r\nsrpmk = true\r\nspiral = 13\r\njarak_spiral = 62.5\r\nfyt = 280\r\n"
        "[proyek]\r\nnama = \"Gedung A\"\r\nlokasi = \"\"\r\n");
    EXPECT_EQ(p.kode, std::vector<std::string>{"sni2847-2019"});
    EXPECT_EQ(p.transverse, Transverse::Spiral);
    EXPECT_EQ(p.detailing.selimut, 37.5);
    EXPECT_EQ(p.detailing.sengkang, 13);
    EXPECT_EQ(p.detailing.agregat, 25);
    EXPECT_TRUE(p.detailing.srpmk);
    EXPECT_EQ(p.detailing.transverse, Transverse::Spiral);
    EXPECT_EQ(p.detailing.spiral, 13);
    EXPECT_EQ(p.detailing.jarak_spiral, 62.5);
    EXPECT_EQ(p.detailing.fyt, 280);
    ASSERT_EQ(p.proyek.size(), 2u);
    EXPECT_EQ(p.proyek[0], (std::pair<std::string, std::string>{"nama", "Gedung A"}));
    EXPECT_EQ(p.proyek[1], (std::pair<std::string, std::string>{"lokasi", ""}));
    EXPECT_TRUE(p.warnings.empty());
}

TEST(ProjectFile, AnEmptyFileKeepsTheDefaults) {
    const ProjectFile p = read("");
    EXPECT_FALSE(p.kode);
    EXPECT_FALSE(p.transverse);
    EXPECT_EQ(p.detailing.selimut, 40);
    EXPECT_FALSE(p.detailing.sengkang);  // the tie follows the bars
    EXPECT_EQ(p.detailing.agregat, 20);
    EXPECT_FALSE(p.detailing.srpmk);
    EXPECT_EQ(p.detailing.transverse, Transverse::Tied);
    EXPECT_EQ(p.detailing.spiral, 10);
    EXPECT_EQ(p.detailing.jarak_spiral, 50);
    EXPECT_EQ(p.detailing.fyt, 420);
}

constexpr const char* kKodeRefused =
    "kolom.toml baris 2: nilai dasar.kode tidak dapat dipakai; yang diterima: "
    "\"sni2847-2019\", \"aci318m-19\", \"sistem\", atau daftar kode seperti "
    "[\"sni2847-2019\"]";

// One code as a text, several as a list (each once, in the file's order),
// "sistem" alone as a text or a list of its own.
TEST(ProjectFile, KodeIsOneCodeOrAListOfThem) {
    struct Case {
        const char* kode;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"\"aci318m-19\"", {"aci318m-19"}},
        {"[\"sni2847-2019\", \"aci318m-19\"]", {"sni2847-2019", "aci318m-19"}},
        {"[\"aci318m-19\", \"sni2847-2019\", \"aci318m-19\"]", {"aci318m-19", "sni2847-2019"}},
        {"[\"sistem\"]", {}},
        {"\"sistem\"", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kode);
        EXPECT_EQ(read(std::string("[dasar]\nkode = ") + k.kode + "\n").kode, k.codes);
    }
}

TEST(ProjectFile, RefusalsNameTheLineAndTheAcceptedValues) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[dasar]\nkode = \"aci318\"\n", kKodeRefused},
        {"[dasar]\nkode = [\"sni2847-2019\", \"aci318\"]\n", kKodeRefused},
        {"[dasar]\nkode = [\"sistem\", \"aci318m-19\"]\n", kKodeRefused},
        {"[dasar]\nkode = []\n", kKodeRefused},
        {"[dasar]\nkode = [\"sni2847-2019\", 1]\n", kKodeRefused},
        {"[dasar]\n\ntulangan_transversal = \"sengkang spiral\"\n",
         "kolom.toml baris 3: nilai dasar.tulangan_transversal tidak dapat dipakai; yang "
         "diterima: \"sengkang\", \"spiral\""},
        {"[detail]\nselimut = \"40\"\n",
         "kolom.toml baris 2: nilai detail.selimut tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
        {"[detail]\nsengkang = 0\n",
         "kolom.toml baris 2: nilai detail.sengkang tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
        {"[detail]\nagregat = -20\n",
         "kolom.toml baris 2: nilai detail.agregat tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
        {"[detail]\nagregat = nan\n",
         "kolom.toml baris 2: nilai detail.agregat tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
        // a metre is the longest detailing length; beyond it is a slip of the unit
        {"[detail]\nselimut = 40\njarak_spiral = 1000.001\n",
         "kolom.toml baris 3: nilai detail.jarak_spiral tidak dapat dipakai; yang diterima: "
         "bilangan lebih besar dari 0 sampai 1000 (mm)"},
        {"[detail]\nspiral = 1e4\n",
         "kolom.toml baris 2: nilai detail.spiral tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 sampai 1000 (mm)"},
        {"[detail]\nfyt = 0\n",
         "kolom.toml baris 2: nilai detail.fyt tidak dapat dipakai; yang diterima: bilangan "
         "lebih besar dari 0 (MPa)"},
        {"[detail]\nsrpmk = \"ya\"\n",
         "kolom.toml baris 2: nilai detail.srpmk tidak dapat dipakai; yang diterima: true, false"},
        {"[proyek]\nnama = 12\n",
         "kolom.toml baris 2: nilai proyek.nama tidak dapat dipakai; yang diterima: teks dalam "
         "tanda kutip"},
        {"dasar = 1\n",
         "kolom.toml baris 1: nilai dasar tidak dapat dipakai; yang diterima: tabel [dasar]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        try {
            read(k.text);
            ADD_FAILURE() << "not refused";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
    // a metre itself is taken
    EXPECT_EQ(read("[detail]\njarak_spiral = 1000\n").detailing.jarak_spiral, 1000);
}

TEST(ProjectFile, ASyntaxErrorNamesItsLine) {
    try {
        read("[detail]\nselimut = 40\nsengkang = 10,5\n");
        ADD_FAILURE() << "not refused";
    } catch (const ProjectFileError& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind("kolom.toml baris 3: bukan TOML yang sah (", 0), 0u) << m;
    }
}

// Text the TOML library would run into undefined behaviour on never reaches
// it: it is refused with the line and what is wrong, as other text that is
// not TOML is; so is a text above 1 MiB.
TEST(ProjectFile, TextTheLibraryCannotReadIsRefusedBeforeIt) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"[dasar]\nkode = \xCF\xB0\n",
         "kolom.toml baris 2: bukan TOML yang sah (karakter di luar ASCII di luar tanda kutip; "
         "tulis teks dalam tanda kutip)"},
        {"[?\n", "kolom.toml baris 1: bukan TOML yang sah (diharapkan kunci"},
        {"[proyek]\nnama = \"\"\"\\\n  \xCF\xB0\"\"\"\n",
         "kolom.toml baris 3: tidak dapat dibaca dengan aman (karakter di luar ASCII langsung "
         "sesudah garis miring terbalik di akhir baris dalam teks multi-baris; gabungkan baris "
         "itu atau tulis karakter itu sebagai \\uXXXX)"},
        {"# " + std::string(kProjectFileSizeLimit, 'x') + "\n",
         "kolom.toml lebih besar dari 1 MiB dan tidak dibaca"},
    };
    for (const auto& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "not refused: " << c.text.substr(0, 40);
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
    }
}

TEST(ProjectFile, UnknownKeysAndTablesAreWarnings) {
    const ProjectFile p = read("[dasar]\nkode = \"sistem\"\nmutu = 1\n[lain]\nx = 1\n");
    EXPECT_EQ(p.kode, std::vector<std::string>{});
    ASSERT_EQ(p.warnings.size(), 2u);
    EXPECT_EQ(p.warnings[0], "kolom.toml baris 3: dasar.mutu tidak dikenal dan diabaikan");
    EXPECT_EQ(p.warnings[1], "kolom.toml baris 4: lain tidak dikenal dan diabaikan");
}

TEST(ProjectFile, NumbersDoNotDependOnTheLocale) {
    const testing::CommaDecimalLocale comma("id_ID.UTF-8");
    ASSERT_TRUE(testing::CommaDecimalLocale::active());
    const ProjectFile p = read("[detail]\nselimut = 37.5\nagregat = 1.25e1\n");
    EXPECT_EQ(p.detailing.selimut, 37.5);
    EXPECT_EQ(p.detailing.agregat, 12.5);
}

}  // namespace
}  // namespace kolom
