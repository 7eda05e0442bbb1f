#pragma once
// Numbers as the reader of a document in its language expects them: an
// Indonesian reader takes "10,158.8" for ten point one, so an Indonesian
// document groups thousands with "." and writes the decimal comma
// ("10.158,8"); an English one writes "10,158.8". Kolom.out, default.txt and
// the CSVs keep their own fixed formats and never use these.

#include <string>

#include "translation/message_catalogue.h"

namespace kolom {

// `v` with exactly `decimals` decimals, rounded as fixedNumber rounds (halves
// away from zero on the 15-digit decimal form), thousands grouped when
// `group`, in the separators of `language`.
std::string documentNumber(double v, int decimals, bool group, Language language);

// The same in the language of the run's messages.
std::string documentNumber(double v, int decimals, bool group = true);

// An entered value as its box shows it (15 significant digits, plain: 0.65,
// 500), with the decimal sign of `language`.
std::string documentValue(double v, Language language);
std::string documentValue(double v);

}  // namespace kolom
