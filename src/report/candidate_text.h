#pragma once
// The rules of the design search as a reader is told them.

#include <string>

#include "analysis/design_search.h"
#include "translation/message_catalogue.h"

namespace kolom {

// The rule a candidate breaks, in the user's language.
std::string candidateFailureText(CandidateFailure f);
// The rule a candidate breaks, a further rule of the code named by its clause.
std::string candidateFailureText(const Candidate& c);

// A computed candidate's utilisation and verdict: "0.412 OK", or for one that
// breaks a rule "0.412 TIDAK OK (rule)" whatever its utilisation; a load case
// above 1 is "1.250 TIDAK OK". "-" when its curve was not computed.
std::string candidateVerdict(const Candidate& c);
// The same with the utilisation in the separators of `language` ("0,412 OK").
std::string candidateVerdict(const Candidate& c, Language language);

}  // namespace kolom
