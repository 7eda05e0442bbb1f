#pragma once
// The rules of the design search as a reader is told them.

#include <string>

#include "analysis/design_search.h"

namespace kolom {

// The rule a candidate breaks, in the user's language.
std::string candidateFailureText(CandidateFailure f);

}  // namespace kolom
