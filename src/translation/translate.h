#pragma once
// Every message this program adds (not the fixed texts of the window, the
// report or the data file) is written in Indonesian, the source language, and
// passes through tr(), which gives its English translation when the user's
// locale variables ask for English. Placeholders are %1, %2, ... so that a
// translation may put the values in another order.

#include <initializer_list>
#include <string>
#include <string_view>

#include "translation/message.h"
#include "translation/refusal.h"

namespace kolom {

// The message in the user's language.
std::string tr(std::string_view indonesian);

// The message with %1, %2, ... replaced by the arguments, in the user's language.
std::string tr(std::string_view indonesian, std::initializer_list<std::string_view> args);

// A message already in the user's language (tr() of a text kept for later)
// with %1, %2, ... replaced by the arguments.
std::string fillIn(std::string_view translated, std::initializer_list<std::string_view> args);

// The message in the user's language: its msgid translated, its arguments
// each in its own kind, verbatim texts as they stand.
std::string translated(const Message& m);

// The reason of a refusal in the user's language.
std::string translated(const Refusal& r);

}  // namespace kolom
