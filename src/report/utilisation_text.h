#pragma once
// The utilisation as the summary, the window and the load-case table print it.

#include <string>

namespace kolom {

// Three decimals and the verdict: "0.363 OK", "1.704 NOT OK", "inf NOT OK".
// The verdict compares the unrounded value (1.0000001 is "1.000 NOT OK").
std::string utilisationText(double u);

}  // namespace kolom
