#pragma once
// Numbers as the window writes them for a person, in the form of the language
// its texts are in: Indonesian 3.510,1, English 3,510.1 (documentNumber). The
// results grid keeps its own pattern and the boxes the text of the box rule;
// every other number the window shows goes through here.

#include <string>

#include "translation/message_catalogue.h"

namespace kolom {

// A result with `decimals` decimals, thousands grouped; "∞" or "-∞" for an
// infinite value and "–" for one that is not a number.
std::string windowNumber(double v, int decimals, Language language = messageLanguage());

// An entered value as its box holds it (15 significant digits, plain), with
// the decimal sign of the language: 0,65 or 0.65.
std::string windowValue(double v, Language language = messageLanguage());

// A utilisation with three decimals; "∞" where it is not finite, also for a
// case that could not be checked (NaN), which never passes.
std::string windowRatio(double u, Language language = messageLanguage());

// A utilisation and its verdict ("0,963 OK", "1,204 TIDAK OK").
std::string windowUtilisation(double u, Language language = messageLanguage());

}  // namespace kolom
