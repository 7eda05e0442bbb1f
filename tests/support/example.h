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

// The bytes of tests/fixtures/<name>: default.txt and Kolom.out of the example.
inline std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(KOLOM_FIXTURES) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace kolom::testing
