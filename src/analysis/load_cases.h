#pragma once
// Load cases read from a CSV file (a header line, then name, Pu in kN, Mu in
// kN-m) and checked against the design curve.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/kurva.h"

namespace kolom {

struct LoadCase {
    std::string name;
    double Pu = 0;  // kN
    double Mu = 0;  // kN-m
};

struct LoadCaseFile {
    std::vector<LoadCase> cases;
    std::vector<std::string>
        problems;  // one message per row that was skipped, with its line number
};

// Parses the CSV text. Blank lines are ignored; a row that is not a name and
// two finite numbers is skipped and reported.
LoadCaseFile parseLoadCases(std::string_view text);

struct CheckedCase {
    LoadCase load;
    double utilisation = 0;
    bool ok() const { return utilisation <= 1; }
};

std::vector<CheckedCase> checkLoadCases(const HasilKurva& r, const std::vector<LoadCase>& cases);

}  // namespace kolom
