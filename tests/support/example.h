#pragma once
// The worked example shared by the tests: its data file as the data-file
// format defines it (65 bytes), and the fixtures of tests/fixtures/.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kolom::testing {

inline const std::string kExampleFile =
    "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";

// The exit status of kolom on the example under the default basis: its face
// bars stand 30.5 mm from the WH 300 flanges where SNI 1729:2020 I2.1e asks
// 38 mm, so the column does not pass (3); its files are written all the same.
// Under --code sistem the rule is a warning and the run exits 0.
inline constexpr int kExampleStatus = 3;

// The bytes of tests/fixtures/<name>: default.txt and Kolom.out of the example.
inline std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(KOLOM_FIXTURES) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace kolom::testing
