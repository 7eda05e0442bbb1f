#pragma once
// The utilisation as the summary, the window and the load-case table print it.

#include <optional>
#include <string>

namespace kolom {

// The verdicts in the user's language ("OK" and "TIDAK OK" in Indonesian).
struct UtilisationWords {
    std::string ok, notOk;
};
UtilisationWords utilisationWords();

// Three decimals and the verdict: "0.363 OK", "1.704 TIDAK OK", "inf TIDAK OK".
// The verdict compares the unrounded value (1.0000001 is "1.000 TIDAK OK").
std::string utilisationText(double u);
// The same with the verdicts looked up once, for long tables.
std::string utilisationText(double u, const UtilisationWords& words);

// " (arah terlemah: 36.0 derajat dari arah Mu)" after a utilisation found in
// a circle's weakest direction, `turn` radians from the design's own; empty
// without one.
std::string weakestDirectionText(std::optional<double> turn);

}  // namespace kolom
