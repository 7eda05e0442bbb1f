#pragma once
// The data file default.txt: fifteen items that hold the whole design record.
// Reading follows the lenient item syntax of the file (items end at "," or a
// line end, quotes, #TRUE#/#FALSE#); writing gives the nine-line form.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/data_kolom.h"
#include "translation/refusal.h"

namespace kolom {

inline constexpr std::string_view kDataFileName = "default.txt";

// One of items 1 to 11 as the file holds it: a number, or any other text,
// which the box rule turns into a number once the box shows it.
struct FieldItem {
    bool isNumber = false;
    double number = 0;
    std::string text;
};

// What bacaData takes from the file, before the boxes are filled.
struct DataFileContent {
    std::array<FieldItem, kFieldCount> fields;  // in box order: h, d1, nbar, ... phi_balok
    Bentuk bentuk = Bentuk::Persegi;
    int idx_profil = -1;
    int idx_mutu = -1;
    Sumbu sumbu = Sumbu::Kuat;
};

// The content, or the refusal of a file that cannot be read: which item
// ("item 13") is wrong, what it holds, and the form the file needs.
using DataFileResult = std::variant<DataFileContent, Refusal>;

// bacaData: parses the bytes of default.txt.
DataFileResult bacaData(std::string_view bytes);

// The text the start-up step puts into the item's box: a number in the box's
// plain form (15 significant digits), a text item as it stands.
std::string boxTextOf(const FieldItem& item);

// The record after the start-up box-filling step: each field is the box rule
// applied to the text its box receives.
DataKolom recordFromContent(const DataFileContent& content);

// saveData: the nine CR LF lines of the data file.
std::string saveData(const DataKolom& d);

}  // namespace kolom
