#include "input/toml_syntax.h"

#include <gtest/gtest.h>

#include <string>

#include "translation/translate.h"

namespace kolom {
namespace {

// Every form TOML 1.0 writes passes: the check refuses no file the library
// would read (but the one form it cannot read safely, below).
TEST(TomlSyntax, EveryFormOfTheLanguagePasses) {
    const std::string text =
        "\xEF\xBB\xBF# comment \xC3\xA9\r\n"
        "title = \"TOML\"\n"
        "\"quoted key\" = 'literal'\n"
        "'k' = \"esc \\\" \\\\ \\b \\t \\n \\f \\r \\u00E9 \\U0001F600\"\n"
        "a.b . c = 1\n"
        "site.\"google.com\" = true\n"
        "[owner] # the owner\n"
        "dob = 1979-05-27T07:32:00-08:00\n"
        "d = 1979-05-27\n"
        "t = 07:32:00.999\n"
        "ldt = 1979-05-27 07:32:00\n"
        "z = 1979-05-27t07:32:00z\n"
        "[ servers . alpha ]\n"
        "ports = [ 8000, 8001, ]\n"
        "data = [ [\"delta\", 'phi'], [3.14], {} ]\n"
        "inline = { cpu = 79.5, case = { x = 1 } }\n"
        "numbers = [\n  1, # one\n  -2, +3, 0xDEAD_beef, 0o755, 0b1101, 1_000, 5e+22, 1e06,\n"
        "  -2E-2, 6.626e-34, 224_617.445_991_228, inf, +inf, -nan, nan, -0.0, +0.0, 0,\n]\n"
        "[[fruits]]\n"
        "s1 = \"\"\"\nRoses \"are\" red\nViolets\"\"\"\n"
        "s2 = \"\"\"\\\n       The quick \\  \n\n   fox\\\n   \"\"\"\n"
        "s3 = \"\"\"\"This,\" she said, \"is pointless.\"\"\"\"\"\n"
        "s4 = '''I [dw]on't need \\d{2} apples'''\n"
        "s5 = ''''That,' she said.'''''\n"
        "s6 = '''\n\xCF\xB0 \xE2\x80\x83'''\n"
        "s7 = \"\xCF\xB0\"\n"
        "\"\xCF\xB0\" = 1";
    const TomlSyntax s = scanToml(text);
    ASSERT_FALSE(s.error) << "line " << s.error->line << ": " << translated(s.error->what);
    EXPECT_EQ(s.statements.size(), 25u);
}

// Text that is not TOML is refused at its line, with what is wrong; the
// faults the TOML library reaches undefined behaviour on are among them: a
// character beyond ASCII where a key or a value starts (U+03F0 and every
// other), a table header or a date cut short, arrays closed by a brace.
TEST(TomlSyntax, TextThatIsNotTomlIsRefusedAtItsLine) {
    const struct {
        std::string text;
        int line;
        const char* what;
        bool valid = false;
    } cases[] = {
        {"[dasar]\nkode = \xCF\xB0\n", 2, "karakter di luar ASCII di luar tanda kutip"},
        {"a = 1 \xC3\xA9\n", 1, "karakter di luar ASCII di luar tanda kutip"},
        {"\xC2\xA0"
         "a = 1\n",
         1, "kunci memuat karakter di luar ASCII"},
        {"[\xCF\xB0]\n", 1, "kunci memuat karakter di luar ASCII"},
        {"a = [1, \xCF\xB0]\n", 1, "karakter di luar ASCII di luar tanda kutip"},
        {"[?\n", 1, "diharapkan kunci"},
        {"\n[\n]\n", 2, "diharapkan kunci"},
        {"[[a]\n", 1, "diharapkan \"]]\""},
        {"[a\n", 1, "diharapkan \"]\""},
        {"d = 1979-05-27Tx\n", 1, "\"1979-05-27Tx\" bukan angka"},
        {"d = 1979-05-27T07:32\n", 1, "bukan angka, true, false atau tanggal"},
        {"d = 1979-13-01\n", 1, "bukan angka"},
        {"x = [[[[}\n", 1, "diharapkan nilai"},
        {"x = 01\n", 1, "\"01\" bukan angka"},
        {"x = 1__0\n", 1, "bukan angka"},
        {"x = .5\n", 1, "\".5\" bukan angka"},
        {"x = 0x\n", 1, "bukan angka"},
        {"x = yes\n", 1, "\"yes\" bukan angka"},
        {"x = \"a\nb\"\n", 1, "teks tidak ditutup"},
        {"x = \"\\x\"\n", 1, "escape sesudah garis miring terbalik tidak dikenal"},
        {"x = \"\\uD800\"\n", 1, "bukan karakter Unicode yang sah"},
        {"x = \"\\u12\"\n", 1, "memerlukan 4 digit"},
        {"x = \"a\x01\"\n", 1, "karakter kendali (kode 1)"},
        {"# a\x7F\n", 1, "karakter kendali (kode 127)"},
        {"x = \"\xC3\"\n", 1, "bukan UTF-8"},
        {"x = \"\xED\xA0\x80\"\n", 1, "bukan UTF-8"},  // a surrogate
        {"x = \"\xC0\xAF\"\n", 1, "bukan UTF-8"},      // overlong
        {"x = \"\"\"a\n\n", 1, "tidak ditutup dengan tiga tanda kutip"},
        {"x = '''a'''''' \n", 1, "terlalu banyak tanda kutip"},
        {"x = { a = 1,\n b = 2 }\n", 1, "diharapkan kunci"},
        {"x = { a = 1, }\n", 1, "diharapkan kunci"},
        {"x = [1 2]\n", 1, "diharapkan koma atau ]"},
        {"x = [1,\n2\n", 1, "larik tidak ditutup"},
        {"\"\"\"k\"\"\" = 1\n", 1, "kunci tidak boleh berupa teks multi-baris"},
        {"x = 1 y = 2\n", 1, "diharapkan akhir baris"},
        {"x = 1\ry = 2\n", 1, "diharapkan akhir baris"},
        {"a\n", 1, "diharapkan \"=\""},
        {"x = " + std::string(129, '1') + "\n", 1, "nilai terlalu panjang", true},
        // TOML, but the library tests the character after a line-ending
        // backslash for Unicode white space and trips on it
        {"x = \"\"\"\\\n  \xCF\xB0\"\"\"\n", 2, "langsung sesudah garis miring terbalik", true},
        {"x = \"\"\"a\\   \n\n\xC3\xA9\"\"\"\n", 3, "langsung sesudah garis miring terbalik", true},
        {"x = \"\"\"\\  \xC3\xA9\"\"\"\n", 1, "escape sesudah garis miring terbalik tidak dikenal"},
    };
    for (const auto& c : cases) {
        const TomlSyntax s = scanToml(c.text);
        ASSERT_TRUE(s.error) << c.text;
        EXPECT_EQ(s.error->line, c.line) << c.text;
        EXPECT_EQ(s.error->valid, c.valid) << c.text;
        const std::string what = translated(s.error->what);
        EXPECT_NE(what.find(c.what), std::string::npos) << c.text << "\n" << what;
        EXPECT_TRUE(s.statements.empty());
    }
}

// The library walks nested tables by recursion: a dotted key of 400000 parts
// overflows its stack. Table names, dotted keys, arrays and inline tables
// together nest up to 128 levels.
TEST(TomlSyntax, NestingIsBoundedAt128Levels) {
    const auto parts = [](std::size_t n) {
        std::string key = "a";
        for (std::size_t k = 1; k < n; ++k) key += ".a";
        return key;
    };
    const auto arrays = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {"[" + parts(128) + "]\n", false},
        {"[" + parts(129) + "]\n", true},
        {"[[" + parts(129) + "]]\n", true},
        {parts(128) + " = 1\n", false},
        {parts(129) + " = 1\n", true},
        {"[a]\n" + parts(128) + " = 1\n", true},
        {"x = " + arrays(128) + "\n", false},
        {"x = " + arrays(129) + "\n", true},
        {"x = { " + parts(126) + " = [1] }\n", false},
        {"x = { " + parts(127) + " = [1] }\n", true},
        {parts(400000) + " = 1\n", true},
    };
    for (const auto& c : cases) {
        const TomlSyntax s = scanToml(c.text);
        EXPECT_EQ(s.error.has_value(), c.refused) << c.text.substr(0, 60);
        if (s.error) {
            EXPECT_NE(translated(s.error->what).find("lebih dari 128 tingkat"), std::string::npos);
            EXPECT_TRUE(s.error->valid);  // TOML, but not given to the library
        }
    }
}

// Where each statement stands, for a change in place: the key's parts as
// written, the value's bytes (over several lines when it runs over them).
TEST(TomlSyntax, StatementsSayWhereTheyStand) {
    const std::string text = "# x\n[dasar]\n  kode = \"sistem\" # c\n\"q\".k = [\n 1,\n]\n[[t]]\n";
    const TomlSyntax s = scanToml(text);
    ASSERT_FALSE(s.error);
    ASSERT_EQ(s.statements.size(), 4u);
    const TomlStatement& header = s.statements[0];
    EXPECT_EQ(header.kind, TomlStatement::Kind::Table);
    EXPECT_EQ(header.key, (std::vector<TomlKeyPart>{{"dasar", true}}));
    EXPECT_EQ(header.line, 2);
    const TomlStatement& kode = s.statements[1];
    EXPECT_EQ(kode.kind, TomlStatement::Kind::KeyValue);
    EXPECT_EQ(text.substr(kode.begin, 4), "kode");
    EXPECT_EQ(text.substr(kode.valueBegin, kode.valueEnd - kode.valueBegin), "\"sistem\"");
    const TomlStatement& array = s.statements[2];
    EXPECT_EQ(array.key, (std::vector<TomlKeyPart>{{"q", false}, {"k", true}}));
    EXPECT_EQ(text.substr(array.valueBegin, array.valueEnd - array.valueBegin), "[\n 1,\n]");
    EXPECT_EQ(array.line, 4);
    EXPECT_EQ(array.lastLine, 6);
    EXPECT_EQ(s.statements[3].kind, TomlStatement::Kind::ArrayTable);
}

}  // namespace
}  // namespace kolom
