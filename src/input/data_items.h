#pragma once
// The item syntax of the data file, apart from what the items mean: items end
// at "," or a line end, may be quoted, and #TRUE#/#FALSE# are truth values.
// Each item keeps the line it starts on, so that a message can point at it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "translation/message.h"

namespace kolom {

enum class ItemKind { Unquoted, Quoted, Truth };

struct DataItem {
    ItemKind kind = ItemKind::Unquoted;
    std::string text;  // without quotes; trimmed of blanks when unquoted
    bool truth = false;
    int line = 1;  // 1-based; CR LF, a lone CR and a lone LF each end a line
};

// Why the items cannot be read, with the line of the fault.
struct ItemError {
    int line = 1;
    int item = 1;  // the item being read
    Message reason;
};

// What readItems gives: up to `count` items (fewer when the file ends), and
// the line of the last of them.
struct DataItems {
    std::vector<DataItem> items;
    int lastLine = 1;
};

// Reads the first `count` items. A UTF-8 byte-order mark at the start is
// skipped, since editors that save "UTF-8" often write one.
std::variant<DataItems, ItemError> readItems(std::string_view bytes, std::size_t count);

// True when the bytes are UTF-16 text: a byte-order mark of either order, or
// exactly one NUL among the first two bytes, which no 8-bit text holds (the
// first character of a UTF-16 file of ASCII text has a zero high byte). Two
// NULs are not text at all.
bool looksLikeUtf16(std::string_view bytes);

// A whole item that is a decimal number: sign, digits, ".", digits, and an
// exponent with E or D in either case.
std::optional<double> itemNumber(std::string_view text);

// An item's text as a message shows it: quoted, control and non-ASCII bytes
// as \xHH escapes, cut to a readable length.
std::string shownItem(std::string_view text);

}  // namespace kolom
