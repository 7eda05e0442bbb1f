#pragma once
// Text from outside (a case's name, a path, a title) made safe to show.

#include <cstddef>
#include <string>
#include <string_view>

namespace kolom {

// A name as it may be shown on a terminal, in the window or in the PDF:
// control characters (C0, DEL, C1), the bidirectional controls, the line and
// paragraph separators, and bytes that are not UTF-8 become escapes (\t,
// \x1b, \u009b, \u202e), so a name can never move the cursor, change
// colours, break a line or show its characters in another order.
std::string printableText(std::string_view text);

// The number of characters (UTF-8 code points) of a printable text, for
// aligning columns.
std::size_t characterCount(std::string_view text);

}  // namespace kolom
