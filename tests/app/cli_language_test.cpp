// The messages kolom adds (refusals, warnings, the summary, --help, usage
// errors) in the language the locale variables choose, through the real
// program: English only where they name it, Indonesian otherwise, the C
// locale included. The files it writes never change with the language.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::KolomFolder;
using testing::readBytes;
using testing::writeBytes;

// The locale variables of one run; the others are unset. Restored afterwards.
class LocaleVariables {
public:
    static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                          "LANG"};
    explicit LocaleVariables(const std::vector<std::pair<const char*, const char*>>& set) {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (const char* v = std::getenv(kNames[k])) saved_[k] = v;
            unsetenv(kNames[k]);
        }
        for (const auto& [name, value] : set) setenv(name, value, 1);
    }
    ~LocaleVariables() {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (saved_[k])
                setenv(kNames[k], saved_[k]->c_str(), 1);
            else
                unsetenv(kNames[k]);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    std::array<std::optional<std::string>, 4> saved_;
};

struct Environment {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
    bool english;
};

const Environment kEnvironments[] = {
    {"LANG=C", {{"LANG", "C"}}, false},
    {"nothing set", {}, false},
    {"LANG=id_ID.UTF-8", {{"LANG", "id_ID.UTF-8"}}, false},
    {"LANGUAGE=en with LANG=C", {{"LANGUAGE", "en"}, {"LANG", "C"}}, true},
    {"LC_ALL=en_GB.UTF-8", {{"LC_ALL", "en_GB.UTF-8"}}, true},
    {"LANGUAGE=de:en", {{"LANGUAGE", "de:en"}, {"LANG", "id_ID.UTF-8"}}, true},
    {"LC_MESSAGES=fr_FR.UTF-8 over LANG=en",
     {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "en_US"}},
     false},
};

constexpr const char* kSmallColumn = "120,25,4,19,400,30,.65,.8,0,0,0,#TRUE#,0,1,#TRUE#";
constexpr const char* kOneBarCircle = "500,60,1,19,400,30,.65,.8,0,1500,150,#FALSE#,-1,1,#TRUE#";

struct MessageCase {
    const char* what;
    const char* design;  // default.txt; nullptr: none
    const char* loads;   // loads.csv; nullptr: none
    const char* args;
    int status;
    bool onStandardOutput;
    std::vector<std::string> indonesian, english;
};

const MessageCase kCases[] = {
    {"a refused design",
     "0,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#",
     nullptr,
     "",
     2,
     false,
     {"kolom: ditolak: h - kolom (mm) = 0: ukuran kolom harus lebih besar dari 0; tidak ada yang "
      "ditulis\n"},
     {"kolom: refused: h - kolom (mm) = 0: the column size must be greater than 0; nothing was "
      "written\n"}},
    // (the small column breaks rules of the code as well: exit 3)
    {"warnings on one line, without the dialogs' double blanks",
     kSmallColumn,
     nullptr,
     "-q",
     3,
     false,
     {"kolom: peringatan: Evaluasi ukuran kolom: Ukuran kolom terlalu kecil sebaiknya >= 125 mm "
      "(usulan: h - kolom (mm) = 125; nilai yang tersimpan tetap dipakai)\n",
      "kolom: peringatan: Evaluasi ukuran profil terhadap kolom: Profil terlalu besar (WH 100 pada "
      "h = 120 mm)\n"},
     {"kolom: warning: Evaluasi ukuran kolom: Ukuran kolom terlalu kecil sebaiknya >= 125 mm "
      "(suggested h - kolom (mm) = 125; the stored value is kept)\n",
      "kolom: warning: Evaluasi ukuran profil terhadap kolom: Profil terlalu besar (WH 100 in h = "
      "120 mm)\n"}},
    {"a balanced point in tension",
     "300,60,4,19,500,20,.65,.8,3,130,60,#FALSE#,0,2,#FALSE#",
     nullptr,
     "-q --exact",
     3,  // (fc 20 with a profile breaks SNI 1729:2020 I1.3)
     false,
     {"kolom: peringatan: titik balans kurva standar berada di daerah tarik (Pnb = -161.9 kN): "
      "lentur murni dan tarik sampai Pnb masih dikendalikan tekan\n",
      "kolom: peringatan: titik balans kurva penampang eksak berada di daerah tarik (Pnb = "
      "-171.5 kN)"},
     {"kolom: warning: the balanced point of the standard curve lies in tension (Pnb = -161.9 "
      "kN): pure bending and tension down to Pnb are still compression-controlled\n",
      "kolom: warning: the balanced point of the exact-section curve lies in tension (Pnb = "
      "-171.5 kN)"}},
    {"a bare circle's load point in its weakest direction",
     "600,50,5,25,400,20,.65,.8,2,0,150,#FALSE#,-1,-1,#TRUE#",
     "name,Pu,Mu\nA,0,-150\n",
     "--loads loads.csv",
     3,  // (0.68 % of bars breaks SNI 2847:2019 10.6.1.1)
     true,
     {"Titik beban Pu = 0 kN, Mu = 150 kN-m: utilisasi 0.857 OK (arah terlemah: 36.0 derajat "
      "dari arah Mu)\n",
      "Lingkaran tanpa profil: setiap kasus diperiksa pada arah terlemah penampang, dicari di "
      "antara semua arah momen\n",
      "Kasus penentu: A, utilisasi 0.857 OK (arah terlemah: 36.0 derajat dari arah Mu)\n"},
     {"Load point Pu = 0 kN, Mu = 150 kN-m: utilisation 0.857 OK (weakest direction: 36.0 "
      "degrees from the direction of Mu)\n",
      "Circle without a profile: every case is checked in the weakest direction of the section, "
      "searched over every moment direction\n"}},
    {"the summary of the example",
     testing::kExampleFile.c_str(),
     nullptr,
     "",
     testing::kExampleStatus,
     true,
     {"Rancangan: Persegi, h = 500 mm, 12 tulangan D19 pada d1 = 60 mm, fy 400 MPa, fc 30 MPa, "
      "WH 300 BJ 37, Sumbu Kuat\n",
      "Kurva interaksi (11 titik; nominal dan dengan faktor reduksi)\n",
      "  No  Keterangan              Pn (kN)", "   6  Kondisi Balans ", "  10  Balok Murni ",
      "Titik beban Pu = 1500 kN, Mu = 150 kN-m: utilisasi 0.362 OK\n",
      "Titik beban terhadap kurva SNI 2847:2019: utilisasi 0.376 OK\n",
      "Kesimpulan: TIDAK OK: tidak ada kasus beban (--loads) yang diperiksa; aturan peraturan yang "
      "dilanggar: jarak bersih profil ke tulangan (SNI 1729:2020 I2.1e)\n",
      "Ditulis: ./", "Kolom.out\n"},
     {"Design: Persegi (square), h = 500 mm, 12 bars D19 at d1 = 60 mm, fy 400 MPa, fc 30 MPa, "
      "WH 300 BJ 37, Sumbu Kuat (strong axis)\n",
      "Interaction curve (11 points; nominal and with reduction factors)\n",
      "  No  Label                   Pn (kN)", "   6  Balanced point ", "  10  Pure bending ",
      "Load point Pu = 1500 kN, Mu = 150 kN-m: utilisation 0.362 OK\n",
      "Conclusion: NOT OK: no load case (--loads) checked; rules of the code broken: clear gap "
      "between the profile and the bars (SNI 1729:2020 I2.1e)\n",
      "Wrote ./", "Kolom.out\n"}},
    // (one bar breaks rules of the code: exit 3)
    {"one bar and no profile: no plural, no grade of a missing profile",
     kOneBarCircle,
     nullptr,
     "",
     3,
     true,
     {"Rancangan: Lingkaran, h = 500 mm, 1 tulangan D19 pada d1 = 60 mm, fy 400 MPa, fc 30 MPa, "
      "tanpa profil, Sumbu Kuat\n"},
     {"Design: Lingkaran (circular), h = 500 mm, 1 bar D19 at d1 = 60 mm, fy 400 MPa, fc 30 MPa, "
      "no profile, Sumbu Kuat (strong axis)\n"}},
    {"load cases over the standard curve alone, which is not the code in force",
     testing::kExampleFile.c_str(),
     "name,Pu,Mu\nbig,9000,300\n",
     "--loads loads.csv --code sistem",
     3,
     true,
     {"Kasus beban (utilisasi terhadap kurva rencana)\n",
      "  No  Nama                    Pu (kN)   Mu (kN-m)  utilisasi\n", "1.704 TIDAK OK\n",
      "Kasus penentu: big, utilisasi 1.704 TIDAK OK\n",
      "Kesimpulan: TIDAK OK: 1 dari 1 kasus beban melampaui kurva rencana\n",
      "Catatan: kurva standar (--code sistem) bukan peraturan yang berlaku; kurva SNI 2847:2019 "
      "tidak diperiksa dan aturan detail hanya peringatan.\n"},
     {"Load cases (utilisation against the design curve)\n",
      "  No  Name                    Pu (kN)   Mu (kN-m)  utilisation\n", "1.704 NOT OK\n",
      "Governing case: big, utilisation 1.704 NOT OK\n",
      "Conclusion: NOT OK: 1 of 1 load cases beyond a design curve\n",
      "Note: the standard curve (--code sistem) is not the code in force; the SNI 2847:2019 curve "
      "is not checked and the detailing rules are warnings only.\n"}},
    {"every curve on: a blank parts each curve's column from the next",
     testing::kExampleFile.c_str(),
     "name,Pu,Mu\nsmall,1000,100\n",
     "--loads loads.csv --exact --code sni2847-2019",
     testing::kExampleStatus,
     true,
     {"Mu (kN-m)  utilisasi       utilisasi eksak utilisasi SNI\n",
      "0.241 OK        0.250 OK        0.251 OK\n"},
     {"Mu (kN-m)  utilisation       exact utilisation SNI utilisation\n",
      "0.241 OK          0.250 OK          0.251 OK\n"}},
    {"a load file with one unreadable row",
     testing::kExampleFile.c_str(),
     "name,Pu,Mu\nsolo\n",
     "--loads loads.csv",
     2,
     false,
     {"baris 2: diharapkan nama, Pu, Mu, tetapi hanya ada satu kolom\n",
      ": satu baris tidak dapat dibaca; berkas ditolak seluruhnya"},
     {"line 2: expected name, Pu, Mu but found 1 field\n",
      ": 1 row cannot be read; the whole file is refused"}},
    {"a load file with two unreadable rows",
     testing::kExampleFile.c_str(),
     "name,Pu,Mu\nsolo\n1,2,3,4,5\n",
     "--loads loads.csv",
     2,
     false,
     {"baris 3: diharapkan nama, Pu, Mu, tetapi ada 5 kolom\n", ": 2 baris tidak dapat dibaca;"},
     {"line 3: expected name, Pu, Mu but found 5 fields\n", ": 2 rows cannot be read;"}},
    {"no data file: the example, and the rule of the code it breaks",
     nullptr,
     nullptr,
     "-q",
     testing::kExampleStatus,
     false,
     {"kolom: ./default.txt tidak ada; dimulai dari contoh rancangan bawaan\n",
      "kolom: TIDAK OK: jarak bersih profil ke tulangan tidak memenuhi SNI 1729:2020 I2.1e: jarak "
      "bersih = 30,5 mm, syarat >= 38,0 mm\n"},
     {"kolom: ./default.txt does not exist; starting from the built-in example design\n",
      "kolom: NOT OK: clear gap between the profile and the bars does not meet SNI 1729:2020 "
      "I2.1e: "}},
    {"--help",
     nullptr,
     nullptr,
     "--help",
     0,
     true,
     {"Pemakaian: kolom [OPSI]\n", "\nOpsi:\n", "Tampilkan bantuan ini lalu keluar\n",
      "--scale FAKTOR", "--loads BERKAS", "Jangan cetak apa pun ke keluaran standar\n",
      "\nStatus keluar: 0 selesai,"},
     {"Usage: kolom [OPTIONS]\n", "\nOptions:\n", "Print this help message and exit\n",
      "--scale FACTOR", "--loads FILE", "Print nothing on standard output\n",
      "\nExit status: 0 done,"}},
    {"an unknown option",
     nullptr,
     nullptr,
     "--no-such-option",
     2,
     false,
     {"kolom: argumen tidak dikenal: --no-such-option\nCoba 'kolom --help'.\n"},
     {"kolom: the following argument was not expected: --no-such-option\nTry 'kolom --help'.\n"}},
    {"two unknown words, in the order given",
     nullptr,
     nullptr,
     "--bogus extra",
     2,
     false,
     {"kolom: argumen-argumen tidak dikenal: --bogus extra\nCoba 'kolom --help'.\n"},
     {"kolom: the following arguments were not expected: --bogus extra\nTry 'kolom --help'.\n"}},
    {"an option without its value",
     nullptr,
     nullptr,
     "--title",
     2,
     false,
     {"kolom: --title: nilainya tidak diberikan\nCoba 'kolom --help'.\n"},
     {"kolom: --title: its value is missing\nTry 'kolom --help'.\n"}},
    {"a flag given a value",
     nullptr,
     nullptr,
     "--quiet=x",
     2,
     false,
     {"kolom: --quiet tidak menerima nilai \"x\"\n"},
     {"kolom: --quiet takes no value \"x\"\n"}},
    {"a picture scale out of range",
     nullptr,
     nullptr,
     "--svg --scale 11",
     2,
     false,
     {"kolom: --scale: 11 bukan faktor dari 0.1 sampai 10\nCoba 'kolom --help'.\n"},
     {"kolom: --scale: 11 is not a factor from 0.1 to 10\nTry 'kolom --help'.\n"}},
};

class Language : public KolomFolder {};

TEST_F(Language, EachAddedMessageInTheLanguageTheLocaleNames) {
    for (const MessageCase& c : kCases) {
        for (const Environment& e : kEnvironments) {
            SCOPED_TRACE(std::string(c.what) + ", " + e.name);
            std::filesystem::remove(dir_ / "default.txt");
            if (c.design) writeBytes(dir_ / "default.txt", c.design);
            if (c.loads) writeBytes(dir_ / "loads.csv", c.loads);
            testing::KolomRun r;
            {
                const LocaleVariables locale(e.variables);
                r = run(c.args);
            }
            EXPECT_EQ(r.status, c.status) << r.err;
            const std::string& text = c.onStandardOutput ? r.out : r.err;
            for (const std::string& part : e.english ? c.english : c.indonesian)
                EXPECT_NE(text.find(part), std::string::npos) << "no \"" << part << "\" in:\n"
                                                              << text;
            // and nothing of the other language's version of the same message
            for (const std::string& part : e.english ? c.indonesian : c.english) {
                if (part.find("Kolom.out") == std::string::npos) {  // shared by both
                    EXPECT_EQ(text.find(part), std::string::npos) << part;
                }
            }
        }
    }
}

// --help fits a terminal of 100 columns in either language: the translated
// texts are wrapped by hand, CLI11 does not wrap them.
TEST_F(Language, HelpLinesFitOneHundredColumns) {
    for (const Environment& e : kEnvironments) {
        SCOPED_TRACE(e.name);
        testing::KolomRun r;
        {
            const LocaleVariables locale(e.variables);
            r = run("--help");
        }
        ASSERT_EQ(r.status, 0);
        std::size_t start = 0;
        for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(end - start, 100u) << r.out.substr(start, end - start);
        }
    }
}

// The report, the data file and the curve file are the same bytes in every
// language; only the messages around them change.
TEST_F(Language, WrittenFilesDoNotDependOnIt) {
    std::optional<std::array<std::string, 3>> first;
    for (const Environment& e : kEnvironments) {
        SCOPED_TRACE(e.name);
        writeBytes(dir_ / "default.txt", kSmallColumn);
        {
            const LocaleVariables locale(e.variables);
            ASSERT_EQ(run("-q --csv").status, 3);  // the small column breaks rules of the code
        }
        const std::array<std::string, 3> files = {readBytes(dir_ / "Kolom.out"),
                                                  readBytes(dir_ / "default.txt"),
                                                  readBytes(dir_ / "Kolom-kurva.csv")};
        if (!first)
            first = files;
        else
            EXPECT_TRUE(files == *first);
    }
}

}  // namespace
}  // namespace kolom
